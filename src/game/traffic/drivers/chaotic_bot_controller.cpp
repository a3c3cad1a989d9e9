#include "game/traffic/drivers/chaotic_bot_controller.hpp"

#include "game/traffic/lights/traffic_lights.hpp"
#include "game/traffic/paths/way_point_path_controller.hpp"

namespace {

constexpr float kNose = 2.0f;  ///< Metres.
constexpr float kStoppingReach = 4.35f;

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
    const float distance = Length(Flatten(wayPointPathController->destantionCell->postion - nose));
    if (distance < kStoppingReach) EaseToStop(distance);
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
