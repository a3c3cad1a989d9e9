#pragma once

#include "engine/core/list.hpp"
#include "engine/core/math.hpp"

#include <functional>

class Driver;
class CarController;
struct CityLayout;

/// Leads a car round a closed loop in the right-hand lane at a town's pace, as a careful player would drive it: never
/// faster than it can stop in the free road ahead. It is led, not steered, so it never strays from the lane.
class Cruise {
public:
    static constexpr float kSpeed = 40.0f / 3.6f;  ///< Metres a second.

    /// The plan's benchmark drive, closed into a loop, in the right-hand lane.
    static List<Vec3> BenchmarkLoop(const CityLayout& layout);

    Cruise(Driver& driver, CarController& car, List<Vec3> loop);

    /// Runs the game for that long, calling `afterFrame` after each frame. `freeRoad` gives the metres ahead in which
    /// the car must be able to stop. Adverts are closed as they come.
    void Run(float seconds, const std::function<float()>& freeRoad, const std::function<void()>& afterFrame);

    /// On the loop, that many metres ahead of the car.
    Vec3 PointAt(float along) const;
    float Along() const { return along; }
    float Speed() const { return speed; }

private:
    Driver& game;
    CarController& car;
    List<Vec3> loop;
    float length = 0.0f;
    float along = 0.0f;
    float speed = 0.0f;
};
