#pragma once

#include "kits/car/car_controller.hpp"
#include "kits/car/tyre_solver_internal.hpp"

/// Lets a drift be held with keys, which cannot balance a car as a wheel and a pedal can.
///
/// The handbrake with steering begins a slide. Steering into it with the throttle down keeps it, and tightens it into a
/// donut; letting go of either eases it off, and steering against it ends it quickly. Meanwhile the rear tyres are
/// loosened, and the assist holds the angle and the bend of the path to what the driver asks.
class SlideAssist {
public:
    explicit SlideAssist(const CarController& owner) : car(owner) {}

    void Reset() { side = 0.0f; }
    /// Begins, deepens, eases or ends the slide.
    void Follow(float seconds);
    void Steady(BodyMotion& body, const Vec3& up, float seconds);

    bool IsSliding() const { return side != 0.0f; }
    /// 0..1.
    float Depth() const { return IsSliding() ? depth : 0.0f; }
    /// Metres a second that the engine may keep up; infinite outside a slide.
    float SpeedLimit() const { return IsSliding() && !car.IsBoosting() ? heldSpeed : kInfinity; }

private:
    void Begin(float newSide);

    const CarController& car;
    float side = 0.0f;  ///< 1 in a right-hand slide.
    float depth = 0.0f;
    float heldSpeed = 0.0f;
    float pull = 0.0f;      ///< Radians a second that the assist adds to the bend of the path.
    float pathRate = 0.0f;  ///< The bend as measured.
    Vec3 lastVelocity;
};
