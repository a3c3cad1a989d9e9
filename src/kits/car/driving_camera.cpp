#include "kits/car/driving_camera.hpp"

#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/vehicle_registry.hpp"

namespace {

// Rates are shares of the gap that close in a second.
constexpr float kYawRate = 4.2f;
constexpr float kYawRatePerDamping = 0.45f;
constexpr float kLeastYawRate = 2.8f;
constexpr float kMostYawRate = 12.0f;
constexpr float kSlopeRate = 2.5f;
constexpr float kHeightRate = 9.0f;
constexpr float kPaceRate = 2.0f;
constexpr float kUnblockRate = 3.0f;

constexpr float kFullPaceSpeed = 180.0f;  ///< km/h.
constexpr float kDriftFollow = 0.55f;     ///< Share of a slide's angle by which it looks along the path.
constexpr float kDriftFollowSpeed = 25.0f;
constexpr float kMostSlope = 20.0f;
constexpr float kTeleportSlack = 6.0f;  ///< Metres.

constexpr Vec3 kOrdinaryCar{1.8f, 1.15f, 4.2f};  ///< The size of its collider.
constexpr float kPivotHeight = 0.7f;             ///< Metres above the root.
constexpr float kAimHeight = 0.3f;
constexpr float kAimAhead = 1.3f;

// Backing into a space needs a view from above; backing far needs a view down the road.
constexpr float kReverseRise = 2.6f;  ///< Metres.
constexpr float kReverseRetreat = 0.6f;
constexpr float kReverseAimAhead = -3.0f;  ///< Past the tail, at the way that it goes.
constexpr float kReverseTime = 0.5f;
constexpr float kLookBackSpeed = 12.0f;  ///< km/h.
constexpr float kLookAheadSpeed = 8.0f;
constexpr float kLookBackTime = 0.45f;
constexpr float kLookBackRise = 1.2f;  ///< Metres, to see the road close behind over the car.

constexpr float kLensRadius = 0.35f;  ///< Covers the corners of the near plane.
constexpr float kNearClip = 0.2f;
constexpr float kBlockedRise = 1.6f;  ///< Metres that it climbs when a wall has pushed it right up to the car.

}  // namespace

DrivingCamera& DrivingCamera::AddTo(SceneObject& root) {
    auto& rig = root.Add<DrivingCamera>();
    SceneObject& lens = root.AddChild("Camera");
    lens.tag = Camera::kMainTag;
    rig.camera = lens.Add<Camera>();
    rig.camera->nearClip = kNearClip;
    return rig;
}

void DrivingCamera::OnEnable() {
    VehicleRegistry::Get().activePlayerCamera = this;
    Snap();
}

void DrivingCamera::LateUpdate() {
    const Ref<CarController> car = VehicleRegistry::Get().activePlayerVehicle;
    camera->SetEnabled(static_cast<bool>(car));
    if (!car) {
        Snap();
        return;
    }

    const Vec3 position = car->GetTransform().Position();
    const float expectedTravel = car->speed / kKmhPerMetreASecond * Time::Delta();
    const bool snaps = followed != car || Distance(position, lastCarPosition) > expectedTravel + kTeleportSlack;
    followed = car;
    lastCarPosition = position;
    if (snaps) {
        reversing = lookBack = 0.0f;
        reversingVelocity = lookBackVelocity = 0.0f;
    } else if (Time::Delta() > 0.0f) {
        const bool isBacking = car->direction < 0;
        const bool looksBack = isBacking && car->speed > (lookBack > 0.5f ? kLookAheadSpeed : kLookBackSpeed);
        lookBack = SmoothDamp(lookBack, looksBack ? 1.0f : 0.0f, lookBackVelocity, kLookBackTime, Time::Delta());
        reversing = SmoothDamp(reversing, isBacking ? 1.0f : 0.0f, reversingVelocity, kReverseTime, Time::Delta());
    }
    const float seconds = snaps ? kInfinity : Time::Delta();
    Ease(*car, seconds);
    Place(*car, seconds);
}

void DrivingCamera::Ease(const CarController& car, float seconds) {
    const Transform& body = car.GetTransform();
    const float slide =
        car.SpeedLocalVector.z > 0.0f ? car.velocityAngle * Clamp01(car.speed / kDriftFollowSpeed) : 0.0f;
    const float yawRate = Clamp(kYawRate + kYawRatePerDamping * TPSRotationDamping, kLeastYawRate, kMostYawRate);
    yaw = LerpAngle(yaw, YawOf(body.Forward()) + slide * kDriftFollow, DampFactor(yawRate, seconds));

    const float pitch = Clamp(Angle(body.Forward(), kUp) - 90.0f, -kMostSlope, kMostSlope);
    slope = Lerp(slope, pitch, DampFactor(kSlopeRate, seconds));
    focusHeight = Lerp(focusHeight, body.Position().y, DampFactor(kHeightRate, seconds));
    pace = Lerp(pace, Clamp01(car.speed / kFullPaceSpeed), DampFactor(kPaceRate, seconds));
}

void DrivingCamera::Place(const CarController& car, float seconds) {
    const Vec3 larger = car.bodyCollider->size - kOrdinaryCar;
    const Vec3 root = car.GetTransform().Position();
    const Vec3 focus(root.x, focusHeight + larger.y, root.z);
    const Quat heading = FromEuler(slope * (1.0f - 2.0f * lookBack), yaw + 180.0f * lookBack, 0.0f);
    const float above = reversing * (1.0f - lookBack);

    const Vec3 pivot = root + kUp * kPivotHeight;
    const float distance = TPSDistance + larger.z / 2.0f + kReverseRetreat * above;
    const float height = TPSHeight + kReverseRise * above + kLookBackRise * lookBack;
    Vec3 boom = focus + heading * Vec3(0.0f, height, -distance) - pivot;

    const QueryFilter scenery{obstacles, Triggers::Ignore, nullptr, true};
    const auto clearShareOf = [&](const Vec3& arm) {
        const float length = Length(arm);
        // The sphere overlooks a wall that the car is already pressed against; the ray does not.
        const auto wide = physics::SphereCast({pivot, kLensRadius}, arm, length, scenery);
        const auto thin = physics::Raycast({pivot, arm}, length, scenery);
        return Clamp01(std::min(wide ? wide->distance : length, thin ? thin->distance - kLensRadius : length) / length);
    };
    // In at once, and out slowly.
    const float clear = clearShareOf(boom);
    clearShare = std::min(clear, Lerp(clearShare, clear, DampFactor(kUnblockRate, seconds)));
    const float blocked = 1.0f - clearShare;
    boom = boom * clearShare + kUp * (kBlockedRise * blocked);
    if (blocked > 0.0f) boom *= clearShareOf(boom);

    const Vec3 aim =
        focus + heading * Vec3(0.0f, kAimHeight * (1.0f - above), Lerp(kAimAhead, kReverseAimAhead, above));
    GetTransform().SetPose(pivot + boom, LookRotation(aim - (pivot + boom)));
    camera->fieldOfView = Lerp(TPSMinimumFOV, TPSMaximumFOV, pace);
}
