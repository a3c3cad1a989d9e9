#include "game/traffic/drivers/traffic_bot_controller.hpp"

#include "game/traffic/drivers/chaotic_bot_controller.hpp"

namespace {

constexpr float kLeastNearness = 0.1f;
constexpr float kBrakePerNearness = 2.0f;
constexpr float kTailgatingNearness = 0.7f;
constexpr float kSameWay = 0.2f;  ///< Cosine between two cars' headings.

constexpr float kQueueGap = 5.0f;  ///< Metres, as are the next two.
constexpr float kBrakingDistance = 7.0f;
constexpr float kLiftingDistance = 20.0f;

}  // namespace

void TrafficBotController::OnEnable() {
    BotControllerBase::OnEnable();
    carController->StartEngine();
    carSpeed = normalCarSpeed;
    useRaycasts = useRaycasts || IsBotEunning;
}

void TrafficBotController::DriveTowards(const Vec3& point) {
    BeginInputs();
    steerInput = SteerTowards(point);
    brakeInput = rayVelocity;
    ShapeForBackingUp();
}

void TrafficBotController::EaseToStop(float distance, float brakingDistance) {
    throttleInput = Clamp01(distance / kLiftingDistance);
    brakeInput = 1.0f - Clamp01(distance / brakingDistance);
}

RayFans::Fan TrafficBotController::OnFrontHit(const RaycastHit& hit) {
    if (rayDistance >= kLeastNearness) {
        throttleInput -= rayDistance;
        rayVelocity += kBrakePerNearness * rayDistance;
    }
    if (!IsRival(hit)) return Fan::GoOn;

    const Transform& other = hit.object->GetTransform();
    frontTraffic = hit.collider->Owner().GetInParents<ChaoticBotController>();
    if (Dot(GetTransform().Forward(), other.Forward()) < kSameWay) return Fan::Stop;
    if (frontTraffic) {
        const float toQueue = Distance(GetTransform().Position(), other.Position() - other.Forward() * kQueueGap);
        if (frontTraffic->redLight && toQueue < kBrakingDistance) EaseToStop(toQueue);
        return Fan::Stop;
    }
    if (rayDistance >= kTailgatingNearness) {
        takeOverTimer = 0.0f;
        rayVelocity += rayDistance;
    }
    return Fan::GoOn;
}
