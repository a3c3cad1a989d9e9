/*
 * Sets the touch steering scheme along with the button that leads back from it, and writes the
 * player car's gear to a label when it changes.
 */
#include "game/vehicle/player/dashboard.hpp"

#include "engine/canvas/label.hpp"
#include "game/core/state/player_manager.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/car_settings.hpp"
#include "kits/car/vehicle_registry.hpp"

void SwitcherBetweenControllers::Choose(bool wheel) {
    CarSettings::Get().touchScheme = wheel ? TouchScheme::SteeringWheel : TouchScheme::TouchScreen;
    streeingSwitchButton->SetActive(!wheel);
    arrowSwitchButton->SetActive(wheel);
}

void GearTextChanger::Update() {
    const Ref<CarController> car = VehicleRegistry::Get().activePlayerVehicle;
    if (!car) return;
    const int gear = car->direction < 0 ? -1 : car->currentGear;
    if (std::exchange(currentGrear, gear) == gear) return;
    // Entries sit one past their gear, so gear 1 reads entry 2.
    gearTextValue->text = gear < 0 ? "R" : PlayerManager::Instance()->numberTextArray[gear + 1];
}
