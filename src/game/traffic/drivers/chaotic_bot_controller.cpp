#include "game/traffic/drivers/chaotic_bot_controller.hpp"

#include "game/core/layers.hpp"
#include "game/traffic/ai_manager.hpp"
#include "game/traffic/lights/traffic_lights.hpp"
#include "game/traffic/paths/way_point_path_controller.hpp"

namespace {

constexpr float kNose = 2.0f;  ///< Metres.
/// Metres from the nose to a red cell within which the car eases to a stop, and within which it brakes. A car at
/// cruising speed needs about this much road to stop without locking its wheels.
constexpr float kStoppingReach = 18.0f;
constexpr float kRedBrakingDistance = 12.0f;
constexpr float kFullLock = 60.0f;     ///< Degrees off the nose that full steering aims at.
constexpr float kStandingPace = 5.0f;  ///< km/h.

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
    if (distance >= kStoppingReach) return;
    if (distance > 0.0f) {
        EaseToStop(distance, kRedBrakingDistance);
    } else {
        throttleInput = 0.0f;
        brakeInput = 1.0f;
    }
}

void ChaoticBotController::SlowZoneController() { carSpeed = slowZone ? slowZone->slowDownSpeed : normalCarSpeed; }

void ChaoticBotController::OnEnable() {
    TrafficBotController::OnEnable();
    slowZone = nullptr;
    redLight = false;
    wayPointPathController = Get<WayPointPathController>();
}

void ChaoticBotController::LookAround() {
    FixedRayCastsHandler();
    CheckResetBlind(canRevarse && !redLight);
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
    return Length(hit.body->Velocity()) * kKmhPerMetreASecond < kStandingPace;
}

RayFans::Fan ChaoticBotController::OnFrontHit(const RaycastHit& hit) {
    if (frontFanTurn != 0.0f && !IsPlayersStandingCar(hit)) return Fan::GoOn;
    return TrafficBotController::OnFrontHit(hit);
}

bool ChaoticBotController::Navigation() {
    if (const auto point = wayPointPathController ? wayPointPathController->GetPoint() : std::nullopt) {
        DriveTowards(point->postion);
    }
    TrafficStatus();
    TrafficCalcolation();
    return true;
}
