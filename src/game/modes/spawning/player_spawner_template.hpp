#pragma once

#include "engine/scene/template.hpp"
#include "game/core/singletons/component_singleton.hpp"

class CarController;
class EnterableVehicle;
class EnterExitCharacter;

/// Makes the walking driver, and seats it where a mode starts in a car.
class PlayerSpawnerTemplate final : public ComponentSingleton<PlayerSpawnerTemplate> {
public:
    static inline Event<> postSpawn;  ///< The driver is wired up, at a valet level's start or reset.

    Ref<Transform> m_SpawnPoint;      ///< Each level announces its own.
    Ref<Transform> m_SpawnContainer;  ///< The driver's parent.
    Template m_PlayerTemplate;

    Ref<EnterExitCharacter> playerInstance;
    int vehicleCounter = 0;  ///< Cars that the driver has been put into since the last parking reset.

    static void SetPlayerVehicle(CarController& car);

private:
    void OnEnable() override;

    void SetPlayerPostion(Transform& place) { m_SpawnPoint = place; }
    void OnStartParking(EnterableVehicle& vehicle);
    Routine StartInVehicle();

    void CreateDriver();
    void RemoveDriver();

    Ref<EnterableVehicle> inVehicle;
};
