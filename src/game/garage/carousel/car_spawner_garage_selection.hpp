#pragma once

#include "game/core/singletons/component_singleton.hpp"

class CarContainerScriptableObject;
class CarController;
class Template;
struct CarData;

/// Puts the chosen car on the turntable: a real car, at rest on its springs, that nobody can drive.
class CarSpawnerGarageSelection final : public ComponentSingleton<CarSpawnerGarageSelection> {
public:
    static inline Event<const std::string&, const std::string&> OnCarSpawn;  ///< The car's id and the spawner's name.
    static inline Event<SceneObject&> OnCarSpawnObject;
    static inline Event<CarController&> OnCarSpawnRcc;

    static constexpr float kPumpHeight = 0.05f;     ///< Metres that each upgrade lifts the car by.
    static constexpr float kRestingAngle = 30.0f;   ///< Degrees of the turntable when a car arrives.
    static constexpr float kTurnTime = 0.5f;        ///< Seconds.
    static constexpr float kFacingCamera = 180.0f;  ///< Degrees of a car on the turntable, at the turntable's 0.

    Ref<CarContainerScriptableObject> garageContanier;
    Ref<Transform> locationToSpawn;  ///< The turntable.
    Ref<CarController> garageCar;    ///< The car on show.

    /// Shows that car, or the player's current one when none is given.
    void SpawnCar(const Template& car);
    /// The save record of the car on show; null when it has none.
    CarData* CurrentCar() const;
    /// Lifts the car at once; its springs bring it down again.
    void PumpTheCarMethod();
    /// Turns the turntable to that angle, over half a second.
    void RotateTheCarsLocationSpwan(float yAngle);

private:
    void OnEnable() override;
    void Start() override;
};
