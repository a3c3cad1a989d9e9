#include "game/traffic/drivers/chaotic_bot_controller.hpp"

#include "engine/physics/physics.hpp"
#include "game/core/layers.hpp"
#include "game/traffic/ai_manager.hpp"
#include "game/traffic/lights/traffic_lights.hpp"
#include "game/traffic/paths/cornering.hpp"
#include "game/traffic/paths/way_point_path_controller.hpp"

namespace {

constexpr float kNose = 2.0f;  ///< Metres.
/// Metres from the nose to a red cell within which the car eases to a stop. A car at cruising speed needs about this
/// much road to stop in comfort.
constexpr float kStoppingReach = 18.0f;
/// A cell whose lane turns from the car's heading by more than this (a cosine) lies round a corner.
constexpr float kStraightOn = 0.94f;
constexpr float kTurningGrip = 4.5f;       ///< Metres a second squared across the car: a town driver's turn.
constexpr float kTurnBrakingSpan = 10.0f;  ///< km/h over the turning speed at which it brakes in full.
/// Metres from a stop cell to the middle of the junction that it stands before, and the junction's reach from there,
/// its crossings included.
constexpr float kStopToJunction = 8.0f;
constexpr float kJunctionReach = 7.0f;
constexpr float kAcross = 0.7f;       ///< Cosine between two headings below which they cross.
constexpr float kUnderWay = 15.0f;    ///< km/h: one that crawls in a queue is left to the front rays.
constexpr float kWaitShort = 2.0f;    ///< Metres short of its stop cell that a car waits, so that it does not move on.
constexpr float kLongestWait = 1.5f;  ///< Seconds of a green.
constexpr float kStanding = 5.0f;     ///< km/h.
/// Metres from a lane's middle beyond which a car stands well in the lane beside, whose middle is 5 m away.
constexpr float kBesideTheLane = 3.5f;
constexpr float kFullLock = 60.0f;        ///< Degrees off the nose that full steering aims at.
constexpr float kBrakingNearness = 0.1f;  ///< Of a front ray's hit, from which the car brakes for it.

}  // namespace

void ChaoticBotController::OnReset() {
    TrafficBotController::OnReset();
    wayPointPathController = nullptr;
}

void ChaoticBotController::TrafficStatus() {
    if (!wayPointPathController || !wayPointPathController->destantionCell) return;
    redLight = wayPointPathController->destantionCell->isRed;
    if (!redLight) carSpeed = normalCarSpeed;
}

void ChaoticBotController::TrafficCalcolation() {
    if (!redLight || !wayPointPathController || !wayPointPathController->destantionCell) return;
    const Vec3 nose = GetTransform().TransformPoint(kForward * kNose);
    // Along the car, so that a nose which has crept past the cell stands on the brake rather than on the throttle.
    const float distance =
        Dot(Flatten(wayPointPathController->destantionCell->postion - nose), Flatten(GetTransform().Forward()));
    if (distance < kStoppingReach) EaseToStop(distance);
}

void ChaoticBotController::EaseIntoTheTurn() {
    const Ref<WayPointCell> cell = wayPointPathController->destantionCell;
    const Transform& own = GetTransform();
    if (!cell || Dot(Flatten(cell->forward), Flatten(own.Forward())) > kStraightOn) return;
    HoldTo(ArcSpeed(own.TransformPoint(kForward * kNose), own.Forward(), cell->postion, kTurningGrip),
           kTurnBrakingSpan);
}

void ChaoticBotController::GiveWayInTheJunction() {
    givingWay = false;
    const Ref<WayPointCell> cell = wayPointPathController ? wayPointPathController->destantionCell : nullptr;
    if (!cell || cell->isRed || cell->cellNeighbors.Count() < 2) {
        waitedAtTheLine = 0.0f;
        return;
    }
    const Transform& own = GetTransform();
    const float distance = Dot(Flatten(cell->postion - own.TransformPoint(kForward * kNose)), Flatten(own.Forward()));
    // Waiting is for a junction that clears: one that stays busy through the green would hold the lane for good.
    if (distance <= 0.0f || distance >= kStoppingReach || waitedAtTheLine > kLongestWait) return;
    physics::OverlapSphere({cell->postion + cell->forward * kStopToJunction, kJunctionReach}, inTheJunction,
                           {.layers = {layers::kVehicle}});
    givingWay = std::ranges::any_of(inTheJunction, [&](const Ref<Collider>& collider) {
        const Ref<CarController> other = collider->Owner().GetInParents<CarController>();
        return other && other != carController && other->speed > kUnderWay &&
               std::abs(Dot(other->GetTransform().Forward(), own.Forward())) < kAcross;
    });
    if (!givingWay) return;
    waitedAtTheLine += Time::Delta();
    EaseToStop(distance - kWaitShort);
}

bool ChaoticBotController::StandsOffTheWay(const CarController& other) const {
    const Ref<WayPointCell> cell = wayPointPathController ? wayPointPathController->destantionCell : nullptr;
    if (!cell || other.speed >= kStanding) return false;
    // A turn's cell leads to one lane only, and that lane is where the car is going; the cell itself lies aslant.
    Ref<WayPointCell> lane = cell;
    if (cell->cellNeighbors.Count() == 1) {
        if (const Ref<WayPointCell> next = FindCell(wayPointPathController->Routes(), cell->cellNeighbors.First())) {
            lane = next;
        }
    }
    // A car that waits in the lane that runs the other way, beside the one this car drives or turns into: one
    // queued at the far side of a junction, say, which the turn's arc keeps well clear of.
    const Transform& car = other.GetTransform();
    const Vec3 along = Flatten(lane->forward);
    const Vec3 offset = Flatten(car.Position() - lane->postion);
    return Dot(Flatten(car.Forward()), along) < -kAcross &&
           Length(offset - along * Dot(offset, along)) > kBesideTheLane;
}

void ChaoticBotController::SlowZoneController() { carSpeed = slowZone ? slowZone->slowDownSpeed : normalCarSpeed; }

void ChaoticBotController::OnTriggerEnter(Collider& other) {
    if (const Ref<SlowDownZone> zone = other.Get<SlowDownZone>()) slowZone = zone;
}

void ChaoticBotController::OnTriggerExit(Collider& other) {
    if (other.Get<SlowDownZone>() == slowZone) slowZone = nullptr;
}

void ChaoticBotController::OnEnable() {
    TrafficBotController::OnEnable();
    slowZone = nullptr;
    redLight = false;
    givingWay = false;
    waitedAtTheLine = 0.0f;
    wayPointPathController = Get<WayPointPathController>();
}

void ChaoticBotController::LookAround() {
    waitsBehind = false;
    FixedRayCastsHandler();
    // Waiting is not being stuck: a car in a queue stands while the queue stands, and creeps as it creeps.
    CheckResetBlind(canRevarse && !IsWaiting());
}

void ChaoticBotController::FrontFixedRaycasts() {
    RayFans::FrontFixedRaycasts();
    // A car turning into a street also looks down it, where it is steering, so that it sees a car standing just round
    // the corner while there is still room to stop. Only the player's car counts there, standing: the kerb's posts,
    // walls and parked cars are for the straight fan, and a moving car comes into it soon enough. Within the fan's own
    // width it needs no second look.
    const float steering = steerInput * kFullLock;
    const float beyond = std::abs(steering) - frontraycastAngle;
    if (!useRaycasts || beyond <= 0.0f) return;
    const LayerMask everything = std::exchange(obstacleLayers, LayerMask{layers::kVehicle});
    frontFanTurn = std::copysign(beyond, steering);
    RayFans::FrontFixedRaycasts();
    frontFanTurn = 0.0f;
    obstacleLayers = everything;
}

bool ChaoticBotController::IsPlayersStandingCar(const RaycastHit& hit) {
    const Ref<AIManager> manager = AIManager::Instance();
    if (!manager || !manager->m_PlayerTransform || !hit.body) return false;
    if (hit.object.Get() != &manager->m_PlayerTransform->Owner()) return false;
    return Length(hit.body->Velocity()) * kKmhPerMetreASecond < kStanding;
}

RayFans::Fan ChaoticBotController::OnFrontHit(const RaycastHit& hit) {
    if (frontFanTurn != 0.0f && !IsPlayersStandingCar(hit)) return Fan::GoOn;
    const Fan fan = TrafficBotController::OnFrontHit(hit);
    if (rayDistance >= kBrakingNearness) HeldBy(hit);
    return fan;
}

void ChaoticBotController::HeldBy(const RaycastHit& hit) {
    // Held by a city car ahead in its own lane that is under way, or that waits itself, it is in a line and not stuck:
    // so a whole queue waits for its light, and sets off after it. Any other car standing ahead, the player's, or one
    // stuck itself, holds it no more than a wall would, and it backs out of the jam.
    // A patrol car in pursuit has its city driver switched off, and is not in the line.
    const Ref<ChaoticBotController> ahead = hit.collider->Owner().GetInParents<ChaoticBotController>();
    const Ref<CarController> car = hit.collider->Owner().GetInParents<CarController>();
    if (!ahead || ahead == this || !ahead->IsActiveAndEnabled() || !car ||
        Dot(car->GetTransform().Forward(), GetTransform().Forward()) < kAcross) {
        return;
    }
    waitsBehind = waitsBehind || ahead->IsWaiting() || car->speed >= kStanding;
}

bool ChaoticBotController::Navigation() {
    if (const auto point = wayPointPathController ? wayPointPathController->GetPoint() : std::nullopt) {
        DriveTowards(point->postion);
        EaseIntoTheTurn();
        SlowZoneController();
        if (slowZone) HoldTo(carSpeed, kTurnBrakingSpan);
    }
    TrafficStatus();
    GiveWayInTheJunction();
    TrafficCalcolation();
    return true;
}
