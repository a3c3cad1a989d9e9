#pragma once

#include "engine/scene/template.hpp"
#include "game/core/singletons/component_singleton.hpp"
#include "game/modes/onfoot/on_foot.hpp"

class CarController;
class EnterableVehicle;
class EnterExitCharacter;

/// Makes the walking driver: on foot with its camera and controls in a valet level, and seated in every other mode.
class PlayerSpawnerTemplate final : public ComponentSingleton<PlayerSpawnerTemplate> {
public:
    static inline Event<> postSpawn;  ///< The driver is wired up, at a valet level's start or reset.

    Ref<Transform> m_SpawnPoint;      ///< Each level announces its own.
    Ref<Transform> m_SpawnContainer;  ///< The driver's parent.
    Template m_PlayerTemplate;
    Template m_PlayerCameraTemplate;
    Ref<onfoot::UIMobileControlsManager> m_UIMobileInputs;  ///< Without it only keys move the driver.

    Ref<onfoot::PlayerController> playerInstance;
    Ref<onfoot::CameraControllerBase> playerCameraInstance;
    int vehicleCounter = 0;  ///< Cars that the driver has been put into since the last parking reset.

    static void SetPlayerVehicle(CarController& car);

private:
    void OnEnable() override;

    void SetPlayerPostion(Transform& place) { m_SpawnPoint = place; }
    void OnStartForValet();
    void OnResetValet();
    void OnResetParking();
    void FreeRoamingOnStart();
    void OnStartParking(EnterableVehicle& vehicle);
    Routine StartInVehicle();
    void ParkSpot_ChangeCar();

    void CreateDriver();
    void RemoveDriver();
    EnterExitCharacter& Seat() const;

    Ref<EnterableVehicle> inVehicle;
};
