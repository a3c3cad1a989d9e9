/*
 * Creates and removes the single walking driver in answer to mode events, and moves him between
 * cars. A valet start makes the driver and camera where they are missing and connects them to the
 * controls. In parking, each car announced by the spawner brings a new driver, who is seated one
 * physics step later. From then on vehicleCounter is the index of the next car in the spawner's
 * list, which is how a car change finds its target. The spawn point arrives by event and has to be
 * known before a driver is placed.
 */
#include "game/modes/spawning/player_spawner_template.hpp"

#include "game/modes/modes.hpp"
#include "game/modes/onfoot/cameras/camera_controller_base.hpp"
#include "game/modes/onfoot/controls/player_input_controller.hpp"
#include "game/modes/onfoot/controls/ui_mobile_controls_manager.hpp"
#include "game/modes/onfoot/player_controller.hpp"
#include "game/modes/parking/park_spot.hpp"
#include "game/modes/spawning/car_spawner.hpp"
#include "game/modes/spawning/postions_cars_players.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/enter_exit.hpp"
#include "kits/car/vehicle_registry.hpp"

void PlayerSpawnerTemplate::SetPlayerVehicle(CarController& car) { VehicleRegistry::Get().activePlayerVehicle = car; }

void PlayerSpawnerTemplate::OnEnable() {
    Listen(PostionsCarsPlayers::playerPostion, &PlayerSpawnerTemplate::SetPlayerPostion);
    Listen(QuaystrideMode::OnModeStart, &PlayerSpawnerTemplate::OnStartForValet);
    Listen(QuaystrideMode::OnModeReset, &PlayerSpawnerTemplate::OnResetValet);
    Listen(ParkingMode::OnModeReset, &PlayerSpawnerTemplate::OnResetParking);
    Listen(FreeRoamingMode::OnModeStart, &PlayerSpawnerTemplate::FreeRoamingOnStart);
    Listen(FreeRoamingMode::OnModeReset, &PlayerSpawnerTemplate::FreeRoamingOnStart);
    Listen(CarSpawner::SpawnedCar, &PlayerSpawnerTemplate::OnStartParking);
    Listen(ParkSpot::ChangeCar, &PlayerSpawnerTemplate::ParkSpot_ChangeCar);
}

// Runs for a first start and again at the end of a reset, so a driver and camera that exist are
// kept and only connected again.
void PlayerSpawnerTemplate::OnStartForValet() {
    if (!playerInstance) CreateDriver();
    if (!playerCameraInstance) {
        playerCameraInstance = m_PlayerCameraTemplate.Instantiate().Get<onfoot::CameraControllerBase>();
    }
    onfoot::PlayerInputController& playerInput = *playerInstance->Get<onfoot::PlayerInputController>();
    playerInput.SetCamera(*playerCameraInstance);
    if (m_UIMobileInputs) m_UIMobileInputs->SetPlayerInput(playerInput);
    playerInstance->TransitionToState(playerInstance->States.Idle());
    postSpawn.Raise();
}

// Reuses the driver instead of making a new one, so a valet start must have come before. He leaves
// his car before he is moved to the spawn point.
void PlayerSpawnerTemplate::OnResetValet() {
    Seat().GetOut();
    Seat().playerStartsAsInVehicle = false;
    playerInstance->Motor->SetPosition(m_SpawnPoint->Position());
    playerInstance->Motor->SetRotation(m_SpawnPoint->Rotation());
    for (Component* component : playerInstance->Owner().Components()) component->SetEnabled(true);
    OnStartForValet();
}

void PlayerSpawnerTemplate::OnResetParking() {
    // The reset takes the level's cars away; the next car spawned brings its own driver.
    if (playerInstance) Seat().GetOut();
    RemoveDriver();
    // The next car to be seated is at index 0 again. StartInVehicle then raises the counter to 1,
    // so the first change of car takes cars[1].
    vehicleCounter = 0;
}

void PlayerSpawnerTemplate::FreeRoamingOnStart() {
    if (!playerInstance) CreateDriver();
}

void PlayerSpawnerTemplate::OnStartParking(EnterableVehicle& vehicle) {
    // One driver at a time: the last one's car is gone after a reset, and he would be left standing where it was.
    RemoveDriver();
    CreateDriver();
    Seat().playerStartsAsInVehicle = true;
    // Set before the routine starts, because the routine reads it only after its wait.
    inVehicle = vehicle;
    StartRoutine(StartInVehicle());
    SetPlayerVehicle(vehicle.Car());
}

// Waits for a physics step before seating the new driver. The car is counted only once he is in
// it, so a routine that is stopped during the wait leaves vehicleCounter as it was.
Routine PlayerSpawnerTemplate::StartInVehicle() {
    co_await NextPhysicsStep();
    Seat().GetIn(*inVehicle);
    ++vehicleCounter;
}

void PlayerSpawnerTemplate::ParkSpot_ChangeCar() {
    // The spawner's list, since the registry's also holds the AI's cars. Getting out leaves the parked car held.
    const List<Ref<CarController>>& cars = CarSpawner::Instance()->allCarsInLevel;
    // With two cars and a counter of 1, this seats him in cars[1] and leaves the counter at 2. The
    // next call finds no index 2 and does nothing, so he stays out of any further car.
    if (cars.HasIndex(vehicleCounter)) Seat().GetIn(*cars[vehicleCounter++]->Get<EnterableVehicle>());
}

void PlayerSpawnerTemplate::CreateDriver() {
    // Until a spawn point has been announced, the driver is made at the default position and
    // rotation.
    const Vec3 position = m_SpawnPoint ? m_SpawnPoint->Position() : Vec3();
    const Quat rotation = m_SpawnPoint ? m_SpawnPoint->Rotation() : Quat();
    playerInstance = m_PlayerTemplate.Instantiate(position, rotation, m_SpawnContainer).Get<onfoot::PlayerController>();
}

void PlayerSpawnerTemplate::RemoveDriver() {
    // Comes before the null check so that a waiting StartInVehicle is stopped in every case. It
    // would otherwise go on to seat a driver who has been removed.
    StopAllRoutines();
    if (!playerInstance) return;
    playerInstance->Owner().SetActive(false);
    // The field is already null when Destroy runs, so the next valet or free-roaming start makes a
    // new driver.
    Destroy(std::exchange(playerInstance, nullptr)->Owner());
}

// Needs a live driver: callers create one first or check playerInstance.
EnterExitCharacter& PlayerSpawnerTemplate::Seat() const { return *playerInstance->Get<EnterExitCharacter>(); }
