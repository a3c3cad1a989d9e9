#pragma once

#include "driver/pilot.hpp"
#include "game/core/state/game_state.hpp"
#include "kits/car/car_controller.hpp"
#include "play_support/play_test.hpp"

class Cruise;
class DriftEnounterDataType;

/// The real game, with the player at the wheel.
class DrivingTest : public PlayTest {
protected:
    /// A new player's first run, up to the moment that the car in the night city can be driven.
    void StartDriving();
    /// From there to a gameplay scene in that mode, as a menu's button would.
    void LoadMode(GameModeEnum mode, int scene);
    /// Sends the city's traffic away and keeps it away, as an encounter does, for a test that needs the road to itself.
    static void ClearTheRoads();
    /// Lays 40 km of level ground high above the city, clear of all traffic, and puts the car in its middle.
    void GoToProvingGround();
    /// Replaces the car with that one of the catalogue, with all parts at that level, by way of a replay.
    void TakeCar(std::string_view name, int partLevel = 0);

    /// Into an encounter's point and out of it with its offer accepted; the car waits where the encounter puts it.
    void Accept(const Vec3& point, float yaw);
    /// Accepts the drift lot's challenge and slides through it until it is decided, which it is by a win.
    const DriftEnounterDataType& WinTheDriftLot();
    /// Slides through a drift challenge that has begun until it is decided.
    void DriftToTheGoal(const DriftEnounterDataType& drift);
    /// On the proving ground at 40 km/h, thrown into a right-hand slide on the handbrake, and held in it on W and D.
    void DriftOnTheProvingGround(float seconds);
    /// Drives round the loop by the keys until a patrol car shows up close ahead, and runs into it: the police chase
    /// begins. Fails if none is met in three minutes.
    void RamAPatrolCar();
    /// Rolls the car into a point from a few metres before it, along its heading.
    void RollInto(const Vec3& point, float yaw);
    /// Holds exactly those keys from now on, and runs for that long.
    void Hold(std::initializer_list<const char*> keys, float seconds = 0.0f);
    /// With the throttle, which stays down. Returns the seconds that it took.
    float AccelerateTo(float speed);
    /// Calls `watch` after each frame of that time.
    void Watch(float seconds, FunctionRef<void()> watch);

    /// Solid scenery; `offset` is from the middle of the proving ground.
    static BoxCollider& Block(const Vec3& offset, const Vec3& size, const Quat& rotation = {});
    static CarController& Car();
    static Vec3 Position() { return Car().GetTransform().Position(); }
    /// What the driving camera's lens is in, or its near plane cuts, other than the player's car: the name of its
    /// object, or nothing while the view is clear.
    static std::string LensClips();
    /// What keeps the driving camera from seeing the ground that far behind the car's tail: the name of the object in
    /// the way, the car's own included, or "the frame" when it is out of the picture; nothing while it is seen.
    static std::string HidesBehind(float metres);
    /// Degrees a second.
    static float YawRate() { return Car().rigid->AngularVelocity().y * kRadToDeg; }

    static constexpr Vec3 kProvingGround{0.0f, 200.0f, 0.0f};
    Ref<BoxCollider> provingGround;
};

/// Stands that car still in the cruise's lane, 9 m ahead of the player, facing along it.
void StandInTheWay(const Cruise& cruise, CarController& car);
