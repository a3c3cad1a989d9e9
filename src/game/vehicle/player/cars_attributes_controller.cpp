/*
 * Works out the car's stats once, at Start, and writes them to its controller before the event
 * tells listeners. Calculating has to come before applying: applying reads the fields that it
 * fills, and then sets the save flag that it tests.
 */
#include "game/vehicle/player/cars_attributes_controller.hpp"

#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/garage/upgrades/car_upgrades.hpp"
#include "kits/car/car_controller.hpp"

namespace {

constexpr int kGearCount = 6;

}  // namespace

void CarsAttributesController::CalculateCarAttributes() {
    if (!carUpgrades) carUpgrades = GameManager::Instance()->orgCarUpgrades;
    // Assigned, not added, so that calculating again does not stack the gains.
    CarSpeed = carUpgrades->carBaseSpeed;
    CarPower = carUpgrades->carBasePower;
    CarAccleration = carUpgrades->carBaseAcceleration;
    CarHandling = carUpgrades->carBaseHandling;

    SaveData& save = SaveDataManager::SaveData();
    // Without the flag, or without a record at the selected index, the bare base figures stand.
    if (!save.hasPlayedHisFirstLevel || !save.cars.HasIndex(save.currentSelectedCarIndex)) return;
    CarData& record = *save.cars[save.currentSelectedCarIndex];
    // The leading colons pick the upgrade type, which the field of the same name hides inside this
    // class.
    CarSpeed += carUpgrades->Gain<::CarSpeed>(record);
    CarPower += carUpgrades->Gain<::CarPower>(record);
    CarAccleration += carUpgrades->Gain<CarAcceleration>(record);
    CarHandling += carUpgrades->Gain<::CarHandling>(record);
}

void CarsAttributesController::HandleApplyingCarData() {
    CarController& car = *m_carController;
    car.wheelTypeChoise = WheelDrive::All;
    car.maxspeed = CarSpeed;
    car.totalGears = kGearCount;
    car.InitGears();
    car.maxEngineTorque = CarPower;
    car.maxEngineTorqueAtRPM = RPMAtPower;
    SaveDataManager::SaveData().hasPlayedHisFirstLevel = true;
}

void CarsAttributesController::OnCreate() { m_carController = Get<CarController>(); }

void CarsAttributesController::Start() {
    CalculateCarAttributes();
    HandleApplyingCarData();
    OnAttributesAdded.Raise();
}
