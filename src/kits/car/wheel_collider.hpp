#pragma once

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

#include <optional>

class Collider;

/// A tyre's grip over its slip in one direction: it rises to the extremum, and falls from there to the asymptote.
struct WheelFrictionCurve {
    float extremumSlip = 0.12f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.85f;
    float stiffness = 1.0f;

    /// Without the stiffness.
    float Evaluate(float slip) const;
    /// What the stiffness does to the grip. It is the cube root, so that the range that callers use stays drivable:
    /// a quarter leaves 63 % and 5 gives 171 %.
    float GripScale() const { return std::cbrt(std::max(stiffness, 0.0f)); }
};

/// Where a wheel stands. Slips are near 0 while it rolls, and reach 1 or -1 when it spins, locks or goes sideways.
struct WheelHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal = kUp;
    float force = 0.0f;         ///< Newtons that the suspension carries.
    float forwardSlip = 0.0f;   ///< Positive when the rim outruns the road.
    float sidewaysSlip = 0.0f;  ///< Positive when the wheel slides to its right.
};

/// The simulated side of a wheel: a ray on a spring, with a spinning tyre at its end.
struct WheelCollider {
    float radius = 0.32f;              ///< Metres.
    float suspensionDistance = 0.24f;  ///< Metres of travel, down from the wheel's object.
    float springRate = 26'000.0f;      ///< Newtons a metre.
    float damperRate = 2'800.0f;       ///< Newton seconds a metre.
    float inertia = 1.8f;              ///< kg m², with its share of the driveline.
    float grip = 1.2f;                 ///< The friction coefficient at a curve value of 1.
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction;

    float steerAngle = 0.0f;  ///< Degrees.
    float rpm = 0.0f;
    float extension = 0.12f;            ///< Metres of the travel in use.
    std::optional<WheelHit> groundHit;  ///< Empty in the air.

    /// Metres a second.
    float RimSpeed() const { return rpm * RimSpeedPerRpm(); }
    void SetRimSpeed(float speed) { rpm = speed / RimSpeedPerRpm(); }
    float RimSpeedPerRpm() const { return radius * 2.0f * kPi / 60.0f; }
};
