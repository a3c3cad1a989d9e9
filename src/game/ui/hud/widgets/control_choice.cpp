/*
 * Two panels write the same saved flag, and one helper turns that flag into the marks on screen
 * and the touch scheme of the car settings. A choice is put into the save data first, applied from
 * there, and then written by Save().
 */
#include "game/ui/hud/widgets/control_choice.hpp"

#include "game/core/save/save_data_manager.hpp"
#include "game/modes/levels/timer.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/car_settings.hpp"
#include "kits/car/vehicle_registry.hpp"
#include "kits/online/analytics.hpp"

namespace {

constexpr float kDrivingSpeed = 5.0f;  ///< km/h.

void ApplySavedScheme(SceneObject& wheelMark, SceneObject& arrowsMark) {
    const bool wheel = SaveDataManager::SaveData().isUsingSteeringWheel;
    wheelMark.SetActive(wheel);
    arrowsMark.SetActive(!wheel);
    CarSettings::Get().touchScheme = wheel ? TouchScheme::SteeringWheel : TouchScheme::TouchScreen;
}

void HoldLevelClock(bool held) {
    // A level without a timer has no clock to hold, so the call then does nothing.
    if (const Ref<Timer> timer = Timer::Instance()) timer->stopTimer = held;
}

}  // namespace

void GamePlayControllerChoice::Check() const { ApplySavedScheme(*driftMarkSteeringWheels, *driftMarkArrows); }

void GamePlayControllerChoice::Choose(bool wheel) const {
    SaveDataManager::SaveData().isUsingSteeringWheel = wheel;
    Check();
    SaveDataManager::Save();
}

void FirstTimeChocePanel::OnEnable() { HoldLevelClock(true); }

void FirstTimeChocePanel::Update() {
    const Ref<CarController> car = VehicleRegistry::Get().activePlayerVehicle;
    // Only time above 5 km/h counts, and it adds up across stops: with a patience of 6, two drives
    // of 3.5 seconds are enough.
    if (car && car->speed > kDrivingSpeed) drivenTime += Time::Delta();
    // Leaving this way keeps the saved choice as it was.
    if (drivenTime > patience) Owner().SetActive(false);
}

void FirstTimeChocePanel::OnDisable() { HoldLevelClock(false); }

void FirstTimeChocePanel::Choose(bool wheel) const {
    SaveData& save = SaveDataManager::SaveData();
    save.isUsingSteeringWheel = wheel;
    save.firstTimeControlChoice = true;
    ApplySavedScheme(*SteeringWheels, *MarkArrows);
    Owner().SetActive(false);
    SaveDataManager::Save();
    online::analytics::DesignEvent(wheel ? "ControllChoice:SteeringWheel" : "ControllChoice:ArrowsControl");
}
