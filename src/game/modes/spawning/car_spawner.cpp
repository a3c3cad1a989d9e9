/*
 * Brings cars into the level, either the player's selected one or the next guest car, and keeps
 * them in one list. The list's length picks the guest car, its default start and its id, so it has
 * to be emptied when a mode begins afresh. Mode events do that, commands ask for cars, and
 * outgoing events announce the new ones.
 */
#include "game/modes/spawning/car_spawner.hpp"

#include "game/core/save/save_data_manager.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/cars/car_info.hpp"
#include "game/modes/highway/long_distance_mode.hpp"
#include "game/modes/levels/levels_manager.hpp"
#include "game/modes/mode_managers.hpp"
#include "game/modes/modes.hpp"
#include "game/modes/parking/car_id.hpp"
#include "game/modes/spawning/postions_cars_players.hpp"
#include "kits/car/chassis.hpp"
#include "kits/car/enter_exit.hpp"
#include "kits/car/vehicle_registry.hpp"

void CarSpawner::FreeRoamingOnSpawnCar(Ref<Transform> place) {
    if (!place) place = defaulPosition;
    CarController& car = Enlist(SelectedCar().Instantiate(place->Position(), place->LocalRotation(), place));
    VehicleRegistry::Get().RegisterPlayer(car);
    car.canControl = true;
    car.StartEngineAtOnce();

    // Listeners get a car that is already registered and under control. OnSpawnFinished comes
    // last, once the mode knows its player.
    SpawnedCar.Raise(*car.Get<EnterableVehicle>());
    ModeManager::Instance()->CurruntMode()->SetPlayer(car.GetTransform());
    OnSpawnFinished.Raise(car.GetTransform());
}

void CarSpawner::SpawnCar(Ref<Transform> place) {
    // Cars that outnumber the starts arrive one after another at the same ones.
    if (!place) place = multiPos[allCarsInLevel.Count() % std::max(multiPos.Count(), 1)];
    const Vec3 position = place->Position() + kUp * Chassis::kRootHeight;
    // NextGuestCar reads the list's length before Enlist adds to it, so the choice of car and its
    // id come from the same number.
    CarController& car = Enlist(NextGuestCar().Instantiate(position, place->Rotation()));
    oldName = car.Get<CarInfo>()->carData->carName;
    oldID = car.Get<CarId>()->carID;

    NameOfTheCar.Raise(oldName, oldID);
    // In other modes a guest car is announced by name and id alone.
    if (ModeManager::Instance()->currentGameMode == GameModeEnum::Parking) {
        SpawnedCar.Raise(*car.Get<EnterableVehicle>());
    }
}

void CarSpawner::RemoveCarsFromScene() {
    for (const Ref<CarController>& car : allCarsInLevel) {
        if (!car) continue;
        // It lasts until the end of the frame, and its successor may start in the same spot.
        car->Owner().SetActive(false);
        Destroy(car->Owner());
    }
}

void CarSpawner::OnEnable() {
    for (Event<>* event : {&QuaystrideMode::OnModeInit, &ParkingMode::OnModeInit, &LongDistanceMode::OnModeInit,
                           &FreeRoamingMode::OnModeInit}) {
        Listen(*event, &CarSpawner::HandleModeInit);
    }
    for (Event<>* event : {&QuaystrideMode::OnModeReset, &ParkingMode::OnModeReset, &LongDistanceMode::OnModeReset,
                           &FreeRoamingMode::OnModeReset}) {
        Listen(*event, &CarSpawner::HandleModeReset);
    }
    Listen(FreeRoamingMode::OnModeStart, &CarSpawner::FreeRoamingOnStart);
    Listen(LongDistanceMode::OnModeStart, &CarSpawner::FreeRoamingOnStart);
    Listen(PostionsCarsPlayers::carPostion, &CarSpawner::SetCarSpawnPoint);
    Listen(GetInTheCarCommand::SpawnCar, &CarSpawner::SpawnCar);
    Listen(GetInTheCarCommand::GetOldName, &CarSpawner::OldCarInfo);
}

void CarSpawner::HandleModeInit() {
    RemoveCarsFromScene();
    // Emptying the list also restarts the ids and the order of guest cars at 0.
    allCarsInLevel.Clear();
    oldName.clear();
    oldID = 0;
}

void CarSpawner::HandleModeReset() {
    HandleModeInit();
    // A reset forgets the starts as well, while an init keeps them.
    multiPos.Clear();
}

const Template& CarSpawner::SelectedCar() const {
    // A reference into the save data: an unknown id is overwritten there with the first car's, and
    // the second search then looks for that one. The first car must therefore be in the
    // collection.
    std::string& id = SaveDataManager::SaveData().currentCarGUID;
    const List<Template>& cars = carsContainer->gamePlayCarsCollection;
    const auto isSelected = [&id](const Template& car) { return CarInfo::DataOf(car).carIDgUID == id; };
    if (!cars.Find(isSelected)) id = CarInfo::DataOf(carsContainer->firstPlayerCar).carIDgUID;
    return cars[cars.FindIndex(isSelected)];
}

const Template& CarSpawner::NextGuestCar() const {
    const int number = allCarsInLevel.Count();
    const List<int>& chosen = LevelsManager::Instance()->GetCurrentLevel().indexOfCars;
    if (chosen.HasIndex(number)) return guestCars[chosen[number]];
    // Past the level's own choices the guests rotate: at level index 4, the third car (number 2)
    // of five is (4 + 2) % 5 = 1.
    return guestCars[(SaveDataManager::SaveData().levelIndex + number) % guestCars.Count()];
}

CarController& CarSpawner::Enlist(SceneObject& car) {
    InstantiatedCar = car.Get<CarController>();
    InstantiatedCar->canEnter = true;
    // Taken before the car is added, so the first car gets 0 and belongs to the bay whose parkId
    // is 0.
    car.Get<CarId>()->carID = allCarsInLevel.Count();
    return *allCarsInLevel.Add(InstantiatedCar);
}
