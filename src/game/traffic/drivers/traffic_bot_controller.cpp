#include "game/traffic/drivers/traffic_bot_controller.hpp"

#include "game/traffic/drivers/chaotic_bot_controller.hpp"

namespace {

constexpr float kLeastNearness = 0.1f;
constexpr float kBrakePerNearness = 2.0f;
constexpr float kTailgatingNearness = 0.7f;
constexpr float kSameWay = 0.2f;       ///< Cosine between two cars' headings.
constexpr float kCreepingPace = 5.0f;  ///< km/h.

constexpr float kQueueGap = 5.0f;  ///< Metres, as is the next.
constexpr float kBrakingDistance = 7.0f;

// Coming to rest at a point: the speed that it may still have falls with the road left, as under a steady braking
// that passengers would not mind, and it stands on the brake in full over the last few centimetres.
constexpr float kComfortableBraking = 3.0f;  ///< Metres a second squared.
constexpr float kStopMargin = 0.5f;          ///< Metres.
constexpr float kPedalSpan = 8.0f;           ///< km/h off that speed at which a pedal is pressed in full.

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

void TrafficBotController::EaseToStop(float distance) {
    // Backing up, it goes by what is behind it.
    if (reversingNow) return;
    const float room = distance - kStopMargin;
    const float allowed = room > 0.0f ? std::sqrt(2.0f * kComfortableBraking * room) * kKmhPerMetreASecond : 0.0f;
    const float over = room > 0.0f ? carController->speed - allowed : kPedalSpan;
    // Whatever else it brakes for still counts; and a foot on the brake is off the throttle.
    brakeInput = std::max(brakeInput, Clamp01(over / kPedalSpan));
    throttleInput = brakeInput > 0.0f ? 0.0f : std::min(throttleInput, Clamp01(-over / kPedalSpan));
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
