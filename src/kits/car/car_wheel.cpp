/*
 * Keeps one wheel's friction in step with its ground, and each frame places its hub between the
 * suspension's previous and current extension.
 */
#include "kits/car/car_wheel.hpp"

#include "kits/car/car_controller.hpp"
#include "kits/car/car_settings.hpp"

void CarWheel::Frictions() {
    if (carController->overrideWheelAll) return;
    const GroundFriction& ground = CarSettings::Get().frictions[groundIndex];
    // Copying the curve afresh before scaling it keeps the ground's factor from piling up call
    // after call.
    wheelCollider.forwardFriction = forwardFrictionCurve;
    wheelCollider.forwardFriction.stiffness *= ground.forwardStiffness;
    wheelCollider.sidewaysFriction = sidewaysFrictionCurve;
    wheelCollider.sidewaysFriction.stiffness *= ground.sidewaysStiffness;
}

void CarWheel::OnEnable() {
    wheelCollider.rpm = 0.0f;
    wheelCollider.groundHit.reset();
    previousExtension = wheelCollider.extension;
    wheelRPM2Speed = 0.0f;
    totalSlip = 0.0f;
}

void CarWheel::LateUpdate() {
    if (!hub) return;
    constexpr float kDegreesPerSecondPerRpm = 6.0f;
    // One rpm is 360 degrees in 60 seconds, so 600 rpm over 0.01 s adds 36 degrees.
    spinAngle = Repeat(spinAngle + wheelCollider.rpm * kDegreesPerSecondPerRpm * Time::Delta(), 360.0f);
    const Vec3 position = -kUp * Lerp(previousExtension, wheelCollider.extension, Time::PhysicsBlend());
    const Quat rotation = FromEuler(spinAngle, wheelCollider.steerAngle, 0.0f);
    if (position != hub->LocalPosition() || rotation != hub->LocalRotation()) hub->SetLocalPose(position, rotation);
}
