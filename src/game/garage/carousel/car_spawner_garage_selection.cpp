/*
 * Keeps one car on the turntable and tells the rest of the game which one it is. Each spawn
 * removes the old car, picks a template (the one given, else the saved one, else the first player
 * car), hangs the new car under the turntable and then raises the spawn events. The pump and turn
 * requests act on whatever stands there at that moment.
 */
#include "game/garage/carousel/car_spawner_garage_selection.hpp"

#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/garage/carousel/main_menu_ui_garage_panel_handler.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/cars/car_info.hpp"
#include "game/garage/upgrades/game_play_store_manager.hpp"
#include "game/ui/framework/navigation/ui_menus_manager.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/tween/transform_tweens.hpp"

namespace {

const std::string& IdOf(const CarController& car) { return car.Get<CarInfo>()->carData->carIDgUID; }

}  // namespace

void CarSpawnerGarageSelection::OnEnable() {
    // The event's car is turned back into a template by its object's name. A null car gives an
    // empty template, for which `SpawnCar` falls back to the saved car.
    Listen(UIMenusManager::OnGarageSpawnCar,
           [this](const Ref<CarController>& car) { SpawnCar(car ? Template::Named(car->Owner().name) : Template()); });
    Listen(MainMenu_UIGaragePanelHandler::OnCarChangeSelection, &CarSpawnerGarageSelection::SpawnCar);
    Listen(GamePlayStoreManager::PumpTheCar, &CarSpawnerGarageSelection::PumpTheCarMethod);
}

void CarSpawnerGarageSelection::Start() {
    // Spawns first, because the index below is looked up from the car on show; with no car it is
    // -1.
    SpawnCar({});
    SaveData& save = SaveDataManager::SaveData();
    save.currentSelectedCarIndex = garageCar ? save.cars.IndexBy(&CarData::GUIDID, IdOf(*garageCar)) : -1;
}

void CarSpawnerGarageSelection::SpawnCar(const Template& car) {
    // Without a catalogue and a turntable there is nothing to show, nor anywhere to show it.
    if (!garageContanier || !locationToSpawn) return;
    RotateTheCarsLocationSpwan(kRestingAngle);
    if (garageCar) {
        // Out of the world at once, so that the next car never meets it.
        garageCar->Owner().SetActive(false);
        Destroy(garageCar->Owner());
    }
    garageCar = nullptr;

    SaveData& save = SaveDataManager::SaveData();
    // Fills only an empty choice. A car passed in is not written to the save here, so showing a
    // car does not by itself select it.
    if (save.currentCarGUID.empty()) save.currentCarGUID = CarInfo::DataOf(garageContanier->firstPlayerCar).carIDgUID;
    Template shown = car;
    if (!shown) {
        const Template* saved = garageContanier->garageCarsCollection.Find(
            [&](const Template& each) { return CarInfo::DataOf(each).carIDgUID == save.currentCarGUID; });
        shown = saved != nullptr ? *saved : garageContanier->firstPlayerCar;
    }

    // Cars are built nose along +z, and the turntable's angles count from a car that faces the camera.
    const Quat facing = locationToSpawn->Rotation() * FromYaw(kFacingCamera);
    // As a child of the turntable the car turns with it, though the turn to 30 degrees has only
    // just begun. It stays 180 degrees from the turntable's yaw, so it ends at 210.
    SceneObject& object = shown.Instantiate(locationToSpawn->Position(), facing, locationToSpawn);
    CarController& controller = *object.Get<CarController>();
    // Set before the events, so that a listener asking for `garageCar` or `CurrentCar` gets the
    // new car.
    garageCar = controller;
    OnCarSpawn.Raise(IdOf(controller), Owner().name);
    OnCarSpawnObject.Raise(object);
    GameManager& game = *GameManager::Instance();
    game.playerCurrentCar = controller;
    game.currentGUID = IdOf(controller);
    OnCarSpawnRcc.Raise(controller);
    controller.canControl = false;
}

CarData* CarSpawnerGarageSelection::CurrentCar() const {
    if (!garageCar) return nullptr;
    // The raw pointer shares no ownership: use it at once rather than storing it.
    return SaveDataManager::SaveData().FindCar(IdOf(*garageCar)).Get();
}

void CarSpawnerGarageSelection::PumpTheCarMethod() {
    if (!garageCar) return;
    Transform& car = garageCar->GetTransform();
    // Adds to the present height, so a second call before the car has sunk lifts it another 0.05
    // m.
    car.SetPosition(car.Position() + kUp * kPumpHeight);
}

void CarSpawnerGarageSelection::RotateTheCarsLocationSpwan(float yAngle) {
    if (!locationToSpawn) return;
    tween::Rotate(locationToSpawn, FromYaw(yAngle), kTurnTime);
}
