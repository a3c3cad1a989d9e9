#pragma once

#include "engine/scene/component.hpp"
#include "kits/car/wheel_collider.hpp"

class CarController;

/// One wheel of a car. Its object is a direct child of the car, at the top of the suspension's travel.
class CarWheel : public Component {
public:
    Ref<CarController> carController;
    Ref<Transform> hub;  ///< Rises, steers and spins with the wheel; the wheel's model goes below it.
    WheelCollider wheelCollider;

    /// Frictions hands these to the wheel collider.
    WheelFrictionCurve forwardFrictionCurve;
    WheelFrictionCurve sidewaysFrictionCurve{.extremumSlip = 0.11f};
    bool canHandbrake = false;

    int groundIndex = 0;          ///< Into the ground table.
    float wheelRPM2Speed = 0.0f;  ///< The rim's speed in km/h; negative backwards.
    float totalSlip = 0.0f;       ///< 0 while the tyre grips, and up to 1 as it scrubs: what can be heard and seen.

    // For a subclass that models the tyre's heat.
    float TireTemperature = 1.0f;
    float m_TemperatureFwdMultiplier = 1.0f;
    float m_TemperatureSideMultiplier = 1.0f;
    float WheelToCarSpeedRatio = 0.0f;

    /// Once in each physics step while the car is awake, before its tyres are solved. This one gives the wheel collider
    /// both curves with their stiffness scaled by the ground's, unless the car's `overrideWheelAll` is set.
    virtual void Frictions();

private:
    friend class CarDynamics;

    void OnEnable() override;
    void LateUpdate() override;

    float previousExtension = 0.0f;
    float spinAngle = 0.0f;
    Ref<Collider> lastGround;
};
