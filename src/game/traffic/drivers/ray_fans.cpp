/*
 * Casts four fans of rays around a car and turns their hits into braking, overtaking and reversing
 * flags. FixedRayCastsHandler gathers the state; LaneSwitchHandler then reads the timer and side
 * flags to choose the driver's speed limit. What a front hit means is left to OnFrontHit, which
 * may add to rayVelocity.
 */
#include "game/traffic/drivers/ray_fans.hpp"

#include "game/core/layers.hpp"

namespace {

constexpr float kOvertakeTime = 2.0f;  ///< Seconds.
constexpr float kOvertakeBoost = 1.4f;
constexpr size_t kFrontRays = 10;

Vec3 AxleOf(const CarWheel& wheel) { return kForward * wheel.GetTransform().LocalPosition().z; }

}  // namespace

void RayFans::FixedRayCastsHandler() {
    // The timer advances before the right fan runs, so a rival seen in this step leaves it at
    // exactly zero.
    takeOverTimer += Time::Delta();
    rayVelocity = 0.0f;
    // With the rays off, braking is zero, but keepLeft, cantTakeOver and canRevarse keep their
    // last values.
    if (!useRaycasts) return;
    RightFixedRaycasts();
    FrontFixedRaycasts();
    LeftFixedRaycasts();
    RearFixedRaycasts();
}

void RayFans::LaneSwitchHandler() {
    if (takeOverTimer < kOvertakeTime && !cantTakeOver) TakeOver();
    // After two seconds the car still holds the overtaking speed while a rival is on the right.
    if (takeOverTimer > kOvertakeTime && !keepLeft) BackToYourLane();
}

void RayFans::TakeOver() {
    switchLane = true;
    driver.maximumSpeed = overTakeSpeed;
}

void RayFans::BackToYourLane() {
    switchLane = false;
    driver.maximumSpeed = carSpeed;
}

bool RayFans::IsRival(const RaycastHit& hit) const { return hit.collider->Owner().GetLayer() == layers::kVehicle; }

void RayFans::FrontFixedRaycasts() {
    // Pairs at the whole width, a third of it, a fifth and so on: densest straight ahead.
    std::array<float, kFrontRays> angles{};
    for (size_t i = 0; i < kFrontRays; i += 2) {
        // With 30 degrees this gives 30, 10, 6, 4 and 3 to either side.
        angles[i] = std::floor(frontraycastAngle / static_cast<float>(i + 1));
        angles[i + 1] = -angles[i];
    }
    CastAhead(angles, Triggers::Ignore);
}

void RayFans::CastAhead(std::span<const float> angles, Triggers triggers) {
    const Vec3 origin = AxleOf(*driver.carController->FrontLeftWheelCollider);
    for (const float angle : angles) {
        const auto hit = Cast(origin, kForward, angle + frontFanTurn, frontRaycastLength, triggers);
        if (!hit) continue;
        // On a 3 m ray, a hit at 0.75 m gives 0.75.
        rayDistance = 1.0f - InverseLerp(0.0f, frontRaycastLength, hit->distance);
        // Angles are tried in the order given, so a stop at a wide ray skips the narrower ones.
        if (OnFrontHit(*hit) == Fan::Stop) break;
    }
    // Several hits can add up to more than full braking.
    rayVelocity = Clamp01(rayVelocity);
}

std::array<float, 2> RayFans::NarrowAngles() const {
    const float angle = std::floor(frontraycastAngle / 3.0f);
    return {angle, -angle};
}

void RayFans::AdoptSpeeds() {
    // Must not run during an overtake, or the raised limit would become the normal one: 100 gives
    // 140, and then 196.
    carSpeed = normalCarSpeed = driver.maximumSpeed;
    overTakeSpeed = driver.maximumSpeed * kOvertakeBoost;
}

void RayFans::CheckResetBlind(bool mayCount) {
    if (driver.CheckReset(mayCount)) useRaycasts = true;
    // Tested last, so that a car backing up ends with its fans off even if the reset has just
    // turned them on.
    if (driver.reversingNow) useRaycasts = false;
}

void RayFans::RightFixedRaycasts() {
    keepLeft = false;
    for (const float angle : SideAngles()) {
        const auto hit = Cast(kRight * rayCastOffsett, kRight, angle, LefRightRaycastLength);
        if (!hit || !IsRival(*hit)) continue;
        takeOverTimer = 0.0f;
        keepLeft = true;
    }
}

void RayFans::LeftFixedRaycasts() {
    cantTakeOver = false;
    for (const float angle : SideAngles()) {
        const auto hit = Cast(-kRight * rayCastOffsett, -kRight, angle, LefRightRaycastLength);
        // Unlike on the right, a hit of any kind bars overtaking here, not just a rival.
        if (!hit) continue;
        cantTakeOver = true;
        OnLeftHit(*hit);
    }
}

void RayFans::RearFixedRaycasts() {
    const Vec3 origin = AxleOf(*driver.carController->RearLeftWheelCollider);
    // One hit is enough to forbid reversing, and triggers count here, though the default front fan
    // ignores them.
    driver.canRevarse = std::ranges::none_of(
        NarrowAngles(), [&](float angle) { return Cast(origin, -kForward, angle, rearRaycastLength).has_value(); });
}

std::array<float, 3> RayFans::SideAngles() const {
    const float angle = std::floor(rightRaycastAngle / 2.0f);
    return {angle, -angle, 0.0f};
}

std::optional<RaycastHit> RayFans::Cast(const Vec3& origin, const Vec3& axis, float angle, float length,
                                        Triggers triggers) const {
    const Transform& car = driver.GetTransform();
    const Ray ray{car.TransformPoint(origin), car.TransformDirection(FromYaw(angle) * axis)};
    return physics::Raycast(ray, length, {obstacleLayers, triggers, driver.carController->rigid.Get()});
}
