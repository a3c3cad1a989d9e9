#pragma once

#include "game/core/singletons/component_singleton.hpp"

class EnterableVehicle;

/// Makes the cars that the player drives.
class CarSpawner final : public ComponentSingleton<CarSpawner> {
public:
    static inline Event<const std::string&, int> NameOfTheCar;
    static inline Event<const std::string&, int> OldInfoOfTheCar;  ///< The name and id of the last car, on request.
    static inline Event<EnterableVehicle&> SpawnedCar;
    static inline Event<Transform&> OnSpawnFinished;  ///< The last step of a spawn, with the car.
};
