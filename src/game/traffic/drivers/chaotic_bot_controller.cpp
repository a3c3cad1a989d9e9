#include "game/traffic/drivers/chaotic_bot_controller.hpp"

#include "game/traffic/lights/traffic_lights.hpp"
#include "game/traffic/paths/way_point_path_controller.hpp"

namespace {

constexpr float kNose = 2.0f;  ///< Metres.
/// Metres from the nose to a red cell within which the car eases to a stop, and within which it brakes. A car at
/// cruising speed needs about this much road to stop without locking its wheels.
constexpr float kStoppingReach = 18.0f;
constexpr float kRedBrakingDistance = 12.0f;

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

bool ChaoticBotController::Navigation() {
    if (const auto point = wayPointPathController ? wayPointPathController->GetPoint() : std::nullopt) {
        DriveTowards(point->postion);
    }
    TrafficStatus();
    TrafficCalcolation();
    return true;
}
