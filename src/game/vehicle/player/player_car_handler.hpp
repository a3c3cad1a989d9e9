#pragma once

#include "engine/scene/component.hpp"
#include "game/core/pause/pausable.hpp"
#include "kits/car/driver_inputs.hpp"

class CarController;

/// Holds the player's car through a pause, whether or not time runs, with the motion and the controls that it had.
class PlayerCarHandler final : public Component, public IPlayerVehiclePause {
public:
    bool stopMoving = false;

    void Pause() override;
    void Resume() override;
    void PauseControls() override { Pause(); }
    void ResumeControls() override { Resume(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Ref<CarController> rCC_Car;

    // As they were at the pause.
    Vec3 tmpOldPos;
    Quat rotation;
    Vec3 velocity;
    Vec3 angularVelocity;
    float oldSpeed = 0.0f;
    float throttleInput = 0.0f;
    float brakeInput = 0.0f;
    float handBreakInput = 0.0f;
    float reverseInput = 0.0f;
    DriverInputs driverInputs;
};
