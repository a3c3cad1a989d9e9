/*
 * Each step reads the lane's exit afresh and steers for a point just beside it, while the ray fans
 * and the stuck check run separately in the look-around.
 */
#include "game/traffic/drivers/high_way_bot_controller.hpp"

#include "game/traffic/paths/stright_lane_path_controller.hpp"

namespace {

constexpr float kLaneOffset = 5.0f;  ///< Metres.
constexpr float kCorrection = 0.1f;  ///< Of what the car lacks of that offset.

}  // namespace

Vec3 HighWayBotController::AimPoint(const Vec3& exit, const Vec3& car, bool isRight) {
    const float sideways = std::abs(exit.x - car.x);
    const Vec3 correction = (isRight ? kRight : -kRight) * (kLaneOffset - sideways);
    // Exactly 5 m aside the aim is the exit itself. On the right at 3 m, it shifts 0.2 m towards
    // negative x; at 8 m the sign flips, giving 0.3 m the other way.
    return exit - kCorrection * correction;
}

void HighWayBotController::OnReset() {
    TrafficBotController::OnReset();
    m_BotPathController = nullptr;
}

void HighWayBotController::OnEnable() {
    TrafficBotController::OnEnable();
    m_BotPathController = Owner().Get<ICarPathController>();
    strightLanePath = Get<StrightLanePathController>();
}

void HighWayBotController::LookAround() {
    FixedRayCastsHandler();
    CheckResetBlind(true);
}

bool HighWayBotController::Navigation() {
    if (!strightLanePath) return true;
    tempData = strightLanePath->exitPoint;
    // With no exit, this leaves `distance` at its last value.
    if (!tempData) return true;
    const Vec3 exit = tempData->GetTransform().Position();
    const Vec3 car = GetTransform().Position();
    distance = std::abs(exit.x - car.x);
    DriveTowards(AimPoint(exit, car, strightLanePath->isRight));
    return true;
}
