#pragma once

#include "driver/driver.hpp"

#include <array>

class CarController;

/// A drive in one gear, from wherever the car stands through some points on the ground.
struct Leg {
    List<Vec3> points;
    float speed = 30.0f;  ///< km/h. It goes slower where a bend or the stop needs it.
    bool reverse = false;
    /// With the car's middle on the last point, in line with the last stretch if that is some 5 m long.
    /// Otherwise it passes the point at speed.
    bool stops = true;
    float cornerRadius = 6.0f;  ///< Metres, of the rear axle's path; no car turns tighter than about 4.
    float patience = 8.0f;      ///< Seconds without headway after which it gives up.
    /// Metres to either side of the points that the car may use. With some, it takes each corner on a racing line:
    /// wide on the way in, past the inside at the apex and wide on the way out, on the widest arc that so much road
    /// gives, whatever `cornerRadius` says.
    float roadWidth = 0.0f;
    float grip = 5.0f;     ///< Metres a second squared across the line that it takes a bend at.
    float braking = 5.0f;  ///< Metres a second squared that it counts on slowing by, for a bend or the stop.
    /// Whether it looks out for the other cars: it slows for one in its way, and swings out past one that is slow, to
    /// the side that clears it, once the other lane is clear of oncoming cars for as long as the pass takes.
    bool watchesTraffic = false;
};

/// Drives the player's car with the keys alone. It sees no obstacles: the route must be clear.
///
///     Pilot pilot(*game);
///     ASSERT_TRUE(pilot.Drive({.points = {corner, pastTheBay}, .speed = 40}));
///     ASSERT_TRUE(pilot.Drive({.points = {bayMouth, bay}, .speed = 6, .reverse = true, .cornerRadius = 4.5f}));
class Pilot {
public:
    enum class Status { Driving, Arrived, Stuck };

    static constexpr float kShortestPress = 0.1f;  ///< Seconds.

    explicit Pilot(Driver& driver) : game(driver) {}

    /// Runs the game until the leg is done, and lets go of the keys. False when it got stuck or has no car.
    [[nodiscard]] bool Drive(const Leg& next);
    /// Runs the game until the car stands.
    [[nodiscard]] bool Stop();

    /// For a caller that runs the frames itself: Begin once, then Steer before each frame.
    void Begin(const Leg& next);
    Status Steer();
    /// Lets go of the keys, running the game for as long as the last pressed of them has still to be held.
    void ReleaseKeys();

private:
    struct Station {
        Vec3 position;
        float speedLimit = 0.0f;  ///< Metres a second.
        float offLine = 0.0f;     ///< Metres to the right of the line through the leg's points: of its racing line.
    };

    void LayRoute(const Vec3& start);
    void AddStationsTo(const Vec3& end, float speedLimit);
    /// Metres along the route of its nearest point to `position`, searching around `guess`.
    float Locate(const Vec3& position, float guess) const;
    /// Beyond its ends the route runs straight on.
    Vec3 PointAt(float distance) const;
    float RouteLength() const;

    /// The most that it may go, in metres a second, for the cars ahead; it also sets `aside`.
    float LookOut(const CarController& car);
    void WorkWheel(const CarController& car);
    void WorkPedals(const CarController& car, float wanted);
    /// As a person holds a key: once down, it stays down for `kShortestPress` at least.
    void SetKey(std::string_view name, bool down);
    bool IsDown(std::string_view name) const;
    /// Lets go of every key as soon as it may.
    void LetGo();

    struct Key {
        std::string_view name;
        bool isDown = false;
        float downFor = 0.0f;  ///< Seconds.
    };

    Driver& game;
    std::array<Key, 5> keys{{{"W"}, {"A"}, {"S"}, {"D"}, {"Space"}}};
    Leg leg;
    List<Station> route;  ///< Evenly spaced, but for the last.
    // Degrees that the wheels were seen to turn in a frame with the key down, and to come back with it up.
    float steerRise = 1.0f;
    float steerFall = 10.0f;
    float lastSteer = 0.0f;
    float progress = 0.0f;
    float furthest = 0.0f;
    float secondsStuck = 0.0f;
    bool isStopping = false;
    float aside = 0.0f;  ///< Metres to the left of the route that it steers for, to pass a car.
};
