/*
 * Creates the objects that run the modes and place the player, and hands back references to the
 * placer and the two spawners. Their start markers are made without a pose; StartAt and
 * StartLevelsAt pose them once a place in the city is known, so BuildModesAndSpawners has to run
 * first. The driving camera is built separately and needs nothing from PlayerSetup.
 */
#include "scenes/gameplay/player_setup.hpp"

#include "art/city/plan/city_layout.hpp"
#include "engine/render/camera.hpp"
#include "game/core/layers.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/modes/highway/long_distance_mode.hpp"
#include "game/modes/levels/levels_manager.hpp"
#include "game/modes/mode_handler.hpp"
#include "game/modes/mode_managers.hpp"
#include "game/modes/modes.hpp"
#include "game/modes/spawning/car_spawner.hpp"
#include "game/modes/spawning/player_spawner_template.hpp"
#include "game/modes/spawning/postions_cars_players.hpp"
#include "game/vehicle/camera/car_camera_tweening.hpp"
#include "kits/car/chassis.hpp"
#include "kits/car/driving_camera.hpp"
#include "scenes/cars/car_effects.hpp"
#include "scenes/cars/drivable_cars.hpp"
#include "scenes/driver/driver_templates.hpp"

namespace {

template <class... Components>
void CreateWith(const char* name) {
    // The fold over the comma adds the components from left to right, so the order of the template
    // arguments is the order on the object.
    SceneObject& object = SceneObject::Create(name);
    (object.Add<Components>(), ...);
}

Transform& CreatePlace(const char* name) { return SceneObject::Create(name).GetTransform(); }

void Put(Transform& marker, const CityPlace& place, float height = 0.0f) {
    marker.SetPose(place.position + kUp * height, FromYaw(place.yaw));
}

void BuildLevelsManager() {
    auto& levels = SceneObject::Create("LevelsManager").Add<LevelsManager>();
    levels.Levels = assets::LoadFirst<LevelsContainerScriptableObject>()->levelsTemplates;
    levels.freeRoaming = assets::Load<LevelsScriptableObjects>(LevelsScriptableObjects::kFreeRoaming);
}

PostionsCarsPlayers& BuildPlacer() {
    auto& placer = SceneObject::Create("PostionsCarsPlayers").Add<PostionsCarsPlayers>();
    placer.playerFrontOfHotel = CreatePlace("ValetStart");
    placer.carFrontOfHotel = CreatePlace("GuestCarStart");
    return placer;
}

CarSpawner& BuildCarSpawner() {
    auto& spawner = SceneObject::Create("CarSpawner").Add<CarSpawner>();
    spawner.carsContainer = assets::LoadFirst<CarContainerScriptableObject>();
    spawner.defaulPosition = CreatePlace("CarStart");
    for (const Template& car : spawner.carsContainer->gamePlayCarsCollection) {
        // Guest cars are looked up by name, the car's own name followed by kGuestCarSuffix, so a
        // new car in the collection needs a template named that way too.
        spawner.guestCars.Add(Template::Named(car.Name() + kGuestCarSuffix));
    }
    return spawner;
}

PlayerSpawnerTemplate& BuildDriverSpawner() {
    auto& spawner = SceneObject::Create("PlayerSpawnerTemplate").Add<PlayerSpawnerTemplate>();
    spawner.m_SpawnContainer = spawner.GetTransform();
    spawner.m_SpawnPoint = CreatePlace("DriverStart");
    spawner.m_PlayerTemplate = DriverTemplate();
    spawner.m_PlayerCameraTemplate = DriverCameraTemplate();
    return spawner;
}

}  // namespace

void PlayerSetup::StartAt(const CityPlace& place) const {
    Put(*carSpawner.defaulPosition, place, Chassis::kRootHeight);
}

void PlayerSetup::StartLevelsAt(const HotelLayout& hotel) const {
    Put(*placer.playerFrontOfHotel, hotel.entrance);
    Put(*placer.carFrontOfHotel, hotel.guestCar);
    // The default car marker shares the guest car's spot and yaw, but sits Chassis::kRootHeight
    // higher.
    StartAt(hotel.guestCar);
}

PlayerSetup BuildModesAndSpawners() {
    CreateWith<ModeManager, QuaystrideMode, ParkingMode, LongDistanceMode, FreeRoamingMode>("ModeManager");
    CreateWith<GamePlayMenuManager, ValetGamePlayUI, ParkingModeUI, LongDistanceGamePlayUI, FreeRoamingModeUI>(
        "GamePlayMenuManager");
    BuildLevelsManager();
    // Braces evaluate their elements from left to right, so the placer is created first, then the
    // car spawner, then the driver spawner; a call with parentheses would not promise that order.
    const PlayerSetup setup{BuildPlacer(), BuildCarSpawner(), BuildDriverSpawner()};
    CreateWith<ModeHandler>("ModeHandler");
    return setup;
}

DrivingCamera& BuildDrivingCamera() {
    DrivingCamera& rig = DrivingCamera::AddTo(SceneObject::Create("DrivingCamera"));
    // Far enough back for the car to stand clear above the dial.
    rig.TPSDistance = 7.0f;
    rig.obstacles = layers::kScenery;
    // Inverting the mask leaves every layer visible to this camera except the UI.
    rig.camera->cullingMask = ~LayerMask{layers::kUI};
    rig.camera->Owner().Add<CarCameraTweening>();
    AddSpeedLines(rig);
    return rig;
}
