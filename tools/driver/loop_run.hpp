#pragma once

#include "driver/pilot.hpp"
#include "engine/core/object.hpp"

class CarController;
class PoliceStateManeger;

/// Round the benchmark loop by the keys alone, from wherever the car stands, at a town's pace and stopping for nothing.
/// When it hunts, the first patrol car that shows up close ahead, with the way to it clear, is gone after and run into
/// at speed, as a player who wants the police after them would; then on round the loop with the police behind. A car
/// that gets stuck against something backs away from it first. Nothing else in the city is touched.
///
///     LoopRun run(*game);
///     while (!run.Rammed()) run.Steer(true), game->Step();
///     run.ReleaseKeys();
class LoopRun {
public:
    explicit LoopRun(Driver& driver);

    /// Before each frame.
    void Steer(bool hunts);
    /// Lets go of the keys, as a person can.
    void ReleaseKeys() { pilot.ReleaseKeys(); }

    bool Rammed() const { return rammed; }
    /// Whether a patrol car is being gone after now.
    bool Hunting() const { return static_cast<bool>(hunt.quarry); }
    /// The corner of the loop that the car is making for.
    const Vec3& NextCorner() const { return nextCorner; }

    /// The nearest patrol car that a driver on the way ahead would see and could run into: close, in front, and with no
    /// building in the way.
    static Ref<PoliceStateManeger> PatrolAhead(const CarController& car);

private:
    /// A patrol car gone after, and where it was at the last aim.
    struct Hunt {
        Ref<PoliceStateManeger> quarry;
        Vec3 seen;
        float chased = 0.0f;
        float sinceAim = 0.0f;

        void Begin(const Ref<PoliceStateManeger>& patrol);
    };
    struct Stand {
        Vec3 place;
        float since = 0.0f;
    };

    void Chase(const Vec3& at);
    /// From the corner that ends the stretch of the loop nearest the car, on round it.
    void FollowLoop();

    Driver& game;
    Pilot pilot;
    List<Vec3> loop;
    Vec3 nextCorner;
    Hunt hunt;
    bool backing = false;
    bool rammed = false;
    float elapsed = 0.0f;
    Stand standing;
    Stand backed;  ///< Where and when the car began to back away.
};
