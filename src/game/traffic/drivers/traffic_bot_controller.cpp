#include "game/traffic/drivers/traffic_bot_controller.hpp"

#include "game/traffic/drivers/chaotic_bot_controller.hpp"

namespace {

constexpr float kLeastNearness = 0.1f;
constexpr float kBrakePerNearness = 2.0f;
constexpr float kTailgatingNearness = 0.7f;
constexpr float kSameWay = 0.2f;       ///< Cosine between two cars' headings.
constexpr float kCreepingPace = 5.0f;  ///< km/h.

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

bool TrafficBotController::HasWayPast(const Transform& other) const {
    const Ref<ChaoticBotController> driver = other.Owner().Get<ChaoticBotController>();
    if (!driver || driver->frontTraffic.Get() != this) return false;
    if (carController->speed >= kCreepingPace || driver->carController->speed >= kCreepingPace) return false;
    // Each stands for the other: the one that sees the other farther to its side has the room to creep past.
    const Transform& own = GetTransform();
    const float mine = std::abs(own.InverseTransformPoint(other.Position()).x);
    const float theirs = std::abs(other.InverseTransformPoint(own.Position()).x);
    return mine > theirs;
}

RayFans::Fan TrafficBotController::OnFrontHit(const RaycastHit& hit) {
    if (IsRival(hit)) {
        const Ref<CarController> other = hit.collider->Owner().GetInParents<CarController>();
        if (other && other != carController && StandsOffTheWay(*other)) return Fan::GoOn;
    }
    const bool crossing =
        IsRival(hit) && Dot(GetTransform().Forward(), hit.object->GetTransform().Forward()) < kSameWay;
    if (crossing && HasWayPast(hit.object->GetTransform())) return Fan::Stop;
    if (rayDistance >= kLeastNearness) {
        throttleInput -= rayDistance;
        rayVelocity += kBrakePerNearness * rayDistance;
    }
    if (!IsRival(hit)) return Fan::GoOn;

    const Transform& other = hit.object->GetTransform();
    frontTraffic = hit.collider->Owner().GetInParents<ChaoticBotController>();
    if (crossing) return Fan::Stop;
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
