#pragma once

#include "kits/car/chassis.hpp"
#include "support/engine_test.hpp"

/// A wide flat road, and a car on it that is driven by real keys.
class CarRig : public EngineTest {
protected:
    CarRig();

    static BoxCollider& Block(const Vec3& position, const Vec3& size, const Quat& rotation = {});
    /// A running car that stands on the road at that place.
    static CarController& Park(const CarTuning& tuning, const Vec3& place = {}, const Quat& rotation = {},
                               const ChassisOptions& options = {});

    /// Replaces the player's car with a new one at rest, with all keys up.
    void TakeCar(const CarTuning& tuning = {}, const ChassisOptions& options = {});
    /// Holds exactly those keys from now on, and runs for that long.
    void Hold(std::initializer_list<const char*> keys, float seconds = 0.0f);
    /// With the throttle, which stays down. Returns the seconds that it took.
    float AccelerateTo(float speed);
    /// Calls `watch` after each frame of that time.
    void Watch(float seconds, FunctionRef<void()> watch);

    Vec3 Position() const { return car->GetTransform().Position(); }
    /// Degrees a second.
    float YawRate() const { return car->rigid->AngularVelocity().y * kRadToDeg; }

    Ref<BoxCollider> road;
    Ref<CarController> car;
};
