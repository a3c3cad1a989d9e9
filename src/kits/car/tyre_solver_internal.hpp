#pragma once

#include "kits/car/wheel_collider.hpp"

#include <span>

/// A car's body for the length of one step, in world space.
struct BodyMotion {
    Vec3 velocity;
    Vec3 spin;  ///< Radians a second.
    float mass = 1.0f;
    glm::mat3 inverseInertia{1.0f};

    /// An arm leads from the centre of mass.
    Vec3 VelocityAt(const Vec3& arm) const { return velocity + Cross(spin, arm); }
    void Push(const Vec3& impulse, const Vec3& arm);
    /// The mass that a push along that unit vector meets.
    float MassAlong(const Vec3& direction, const Vec3& arm) const;
};

/// One wheel for the length of one step. Forces are newtons at the rim.
struct Tyre {
    WheelCollider* wheel = nullptr;
    Vec3 arm;      ///< To where spring and tyre push.
    Vec3 forward;  ///< Along the ground.
    Vec3 right;

    float drive = 0.0f;
    float driveSlip = kInfinity;  ///< The drive is held back so as not to spin the tyre by more.
    float brake = 0.0f;
    float brakeSlip = kInfinity;  ///< The same for the brake.
    float lock = 0.0f;            ///< A brake that may stop the wheel dead.
    float sidewaysGrip = 1.0f;
};

/// Advances the body's velocities and the wheels by one step of springs and tyres, and leaves the slips in each wheel's
/// ground hit. `gravity` is counted in what the tyres have to hold, and is not left in the velocity.
void SolveTyres(BodyMotion& body, std::span<const Tyre> tyres, const Vec3& gravity, float seconds);
