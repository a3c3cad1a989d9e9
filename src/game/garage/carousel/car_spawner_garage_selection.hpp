#pragma once

#include "game/core/singletons/component_singleton.hpp"

class CarController;

/// Puts the chosen car on the turntable.
class CarSpawnerGarageSelection final : public ComponentSingleton<CarSpawnerGarageSelection> {
public:
    static inline Event<const std::string&, const std::string&> OnCarSpawn;  ///< The car's id and the spawner's name.
    static inline Event<SceneObject&> OnCarSpawnObject;
    static inline Event<CarController&> OnCarSpawnRcc;

    Ref<CarController> garageCar;  ///< The car on show.
};
