#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

class CarController;
class CarWheel;
class Label;
class Slider;

/// The player's car in figures, each physics step: every wheel's speed, revolutions, suspension and slip, and the
/// car's power, pedals, steering and g-force.
class UI_telemetry final : public Component {
public:
    struct WheelReadout {
        Ref<Label> kmh;
        Ref<Label> rpm;
        Ref<Slider> suspDistance;
        Ref<Slider> skidVector;
    };

    Ref<CarController> _carController;
    float circumFerence = 0.0f;  ///< Metres, of the first wheel.
    // Front left, front right, rear left, rear right.
    WheelReadout fl, fr, rl, rr;
    Ref<Label> currPower;
    Ref<Slider> currAcceleration;
    Ref<Slider> currBrake;
    Ref<Transform> currSteering;
    Ref<Transform> gForceVector;
    Ref<Slider> markerGforce;
    Ref<Label> gForce;
    Vec3 lastVelocity{0.0f};
    float lastFrameVelocity = 0.0f;
    float prevKalmanValue = 0.0f;
    bool KalmanIsOn = false;  ///< Smooths the g-force.
    float kalmCoeff = 0.5f;   ///< The weight of the newest reading when smoothing.

    /// The slider shows how far the spring is compressed: 0 in the air or fully out, 1 fully in.
    void SuspensionDistance(const CarWheel& wheel, Slider& slider) const;
    /// The slider points the way the tyre slips and grows red beyond full slip; in the air it stays as it was.
    static void WheelForces(const CarWheel& wheel, Slider& slider);
    /// The g-force of a step in which the speed went from `lastFrameVelocity` to `speed`, smoothed if asked.
    float GForce(float speed, float stepSeconds);

private:
    void OnEnable() override;
    void PhysicsUpdate() override;
    void HandleVehicleChanged();
    void ShowWheel(const CarWheel& wheel, const WheelReadout& readout) const;
    void ShowGForce(float g) const;
};
