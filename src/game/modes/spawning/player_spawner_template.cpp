#include "game/modes/spawning/player_spawner_template.hpp"

#include "game/modes/spawning/car_spawner.hpp"
#include "game/modes/spawning/postions_cars_players.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/enter_exit.hpp"
#include "kits/car/vehicle_registry.hpp"

void PlayerSpawnerTemplate::SetPlayerVehicle(CarController& car) { VehicleRegistry::Get().activePlayerVehicle = car; }

void PlayerSpawnerTemplate::OnEnable() {
    Listen(PostionsCarsPlayers::playerPostion, &PlayerSpawnerTemplate::SetPlayerPostion);
    Listen(CarSpawner::SpawnedCar, &PlayerSpawnerTemplate::OnStartParking);
}

void PlayerSpawnerTemplate::OnStartParking(EnterableVehicle& vehicle) {
    RemoveDriver();
    CreateDriver();
    playerInstance->playerStartsAsInVehicle = true;
    inVehicle = vehicle;
    StartRoutine(StartInVehicle());
    SetPlayerVehicle(vehicle.Car());
}

Routine PlayerSpawnerTemplate::StartInVehicle() {
    co_await NextPhysicsStep();
    // A reset may have come in between.
    if (!playerInstance || !inVehicle) co_return;
    playerInstance->GetIn(*inVehicle);
    ++vehicleCounter;
}

void PlayerSpawnerTemplate::CreateDriver() {
    const Vec3 position = m_SpawnPoint ? m_SpawnPoint->Position() : Vec3();
    const Quat rotation = m_SpawnPoint ? m_SpawnPoint->Rotation() : Quat();
    playerInstance = m_PlayerTemplate.Instantiate(position, rotation, m_SpawnContainer).Get<EnterExitCharacter>();
}

void PlayerSpawnerTemplate::RemoveDriver() {
    if (!playerInstance) return;
    playerInstance->Owner().SetActive(false);
    Destroy(std::exchange(playerInstance, nullptr)->Owner());
}
