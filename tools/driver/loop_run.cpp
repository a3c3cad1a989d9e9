#include "driver/loop_run.hpp"

#include "art/city/plan/city_layout.hpp"
#include "driver/cruise.hpp"
#include "engine/physics/physics.hpp"
#include "game/traffic/ai_manager.hpp"
#include "game/traffic/paths/car_path_controller.hpp"
#include "game/traffic/police/police_state_maneger.hpp"
#include "game/traffic/pools/traffic_pools.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/vehicle_registry.hpp"

namespace {

constexpr float kTownSpeed = 50.0f;       ///< km/h.
constexpr float kRammingSpeed = 45.0f;    ///< km/h.
constexpr float kPatrolSight = 45.0f;     ///< Metres within which a patrol car in view ahead is gone after.
constexpr float kPatrolCone = 0.8f;       ///< The cosine of the widest angle off the car's heading that it is seen at.
constexpr float kPatrolLost = 70.0f;      ///< Metres, beyond which it is let go.
constexpr float kChaseSeconds = 10.0f;    ///< Given up after that long without ramming it.
constexpr float kRetarget = 0.5f;         ///< Seconds between new aims at the patrol car.
constexpr float kLongestLead = 2.0f;      ///< Seconds ahead of the patrol car that it is aimed at, at most.
constexpr float kCarHalfWidth = 1.0f;     ///< Metres.
constexpr float kStandingReach = 2.0f;    ///< Metres.
constexpr float kStuckSeconds = 3.0f;     ///< Spent within a few metres of one place, after which the car backs away.
constexpr float kBackingDistance = 6.0f;  ///< Metres that a stuck car backs away.
constexpr float kBackingSpeed = 8.0f;     ///< km/h.
constexpr float kBackingSeconds = 3.0f;
constexpr float kBackingReach = 12.0f;  ///< Metres from where it began, beyond which it was moved rather than backed.

CarController& PlayersCar() { return *VehicleRegistry::Get().activePlayerVehicle; }

/// Whether the car could drive straight there: no wall, post or building on the way at the height of its body.
bool ClearWay(const Vec3& from, const Vec3& to) {
    const Vec3 way = Flatten(to - from);
    const float length = Length(way);
    if (length < 1.0f) return true;
    const physics::Sphere body{from + kUp, kCarHalfWidth};
    return !physics::SphereCast(body, way / length, length,
                                {.layers = AIManager::Instance()->sightBlockers, .triggers = Triggers::Ignore});
}

}  // namespace

LoopRun::LoopRun(Driver& driver) : game(driver), pilot(driver), loop(Cruise::BenchmarkLoop(CityLayout::Current())) {
    FollowLoop();
    standing = {PlayersCar().GetTransform().Position(), 0.0f};
}

Ref<PoliceStateManeger> LoopRun::PatrolAhead(const CarController& car) {
    const Ref<AIManager> manager = AIManager::Instance();
    if (!manager || !manager->aIPoliceTrafficController) return {};
    const Vec3 eye = car.GetTransform().Position() + kUp;
    const Vec3 heading = Normalize(Flatten(car.GetTransform().Forward()));
    Ref<PoliceStateManeger> nearest;
    float best = kPatrolSight;
    for (const Ref<ICarPathController>& patrol : manager->aIPoliceTrafficController->activeCars) {
        const Vec3 toPatrol = patrol->GetSceneObject().GetTransform().Position() + kUp - eye;
        const float distance = Length(toPatrol);
        if (distance >= best || Dot(Normalize(Flatten(toPatrol)), heading) < kPatrolCone) continue;
        if (!ClearWay(car.GetTransform().Position(), eye + toPatrol)) continue;
        best = distance, nearest = patrol->GetSceneObject().Get<PoliceStateManeger>();
    }
    return nearest;
}

void LoopRun::Hunt::Begin(const Ref<PoliceStateManeger>& patrol) {
    quarry = patrol;
    if (!quarry) return;
    seen = quarry->GetTransform().Position();
    chased = 0.0f;
    sinceAim = kRetarget;
}

void LoopRun::Steer(bool hunts) {
    const CarController& car = PlayersCar();
    const Vec3 at = car.GetTransform().Position();
    if (hunts && !rammed && !backing && !hunt.quarry) hunt.Begin(PatrolAhead(car));
    if (hunt.quarry) Chase(at);

    Pilot::Status status = pilot.Steer();
    if (Distance(at, standing.place) > kStandingReach) standing = {at, elapsed};
    if (elapsed - standing.since > kStuckSeconds) status = Pilot::Status::Stuck;
    // Backing ends after its time, or at once when the game has put the car somewhere else.
    if (backing && (elapsed - backed.since > kBackingSeconds || Distance(at, backed.place) > kBackingReach)) {
        status = Pilot::Status::Arrived;
    }
    if (status == Pilot::Status::Stuck && !backing) {
        standing = backed = {at, elapsed};
        backing = true;
        hunt.quarry = {};
        const Vec3 behind = at - Flatten(car.GetTransform().Forward()) * kBackingDistance;
        pilot.Begin({.points = {behind}, .speed = kBackingSpeed, .reverse = true, .patience = 3.0f});
    } else if (status != Pilot::Status::Driving && !hunt.quarry) {
        if (std::exchange(backing, false)) standing = {at, elapsed};
        FollowLoop();
    }
    elapsed += game.FrameSeconds();
}

/// Aims where the patrol car will be when the player's car gets there, until it is rammed, out of reach or out of
/// time; then on round the loop.
void LoopRun::Chase(const Vec3& at) {
    hunt.chased += game.FrameSeconds();
    hunt.sinceAim += game.FrameSeconds();
    const Vec3 there = hunt.quarry->GetTransform().Position();
    if (hunt.quarry->IsPursuing() || hunt.chased > kChaseSeconds || Distance(there, at) > kPatrolLost) {
        rammed = hunt.quarry->IsPursuing();
        hunt.quarry = {};
        FollowLoop();
        return;
    }
    if (hunt.sinceAim < kRetarget) return;
    const Vec3 velocity = (there - hunt.seen) / hunt.sinceAim;
    const float closing = kRammingSpeed / kKmhPerMetreASecond;
    const Vec3 lead = there + velocity * std::min(Distance(there, at) / closing, kLongestLead);
    if (!ClearWay(at, lead)) {
        hunt.quarry = {};
        FollowLoop();
        return;
    }
    hunt.seen = there;
    hunt.sinceAim = 0.0f;
    pilot.Begin({.points = {lead}, .speed = kRammingSpeed, .stops = false});
}

void LoopRun::FollowLoop() {
    const Vec3 car = Flatten(PlayersCar().GetTransform().Position());
    int ahead = 0;
    float nearest = kInfinity;
    for (int i = 0; i + 1 < loop.Count(); ++i) {
        const Vec3 from = Flatten(loop[i]);
        const Vec3 along = Flatten(loop[i + 1]) - from;
        const float share = Clamp(Dot(car - from, along) / LengthSquared(along), 0.0f, 1.0f);
        const float distance = Distance(car, from + along * share);
        if (distance < nearest) nearest = distance, ahead = i + 1;
    }
    List<Vec3> points;
    for (int i = 0; i + 1 < loop.Count(); ++i) points.Add(loop[(ahead + i) % (loop.Count() - 1)]);
    nextCorner = points.First();
    pilot.Begin({.points = points, .speed = kTownSpeed, .stops = false, .cornerRadius = 10.0f});
}
