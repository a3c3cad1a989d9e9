#include "kits/car/slide_assist_internal.hpp"

namespace {

constexpr float kLeastEntrySpeed = 14.0f;  ///< km/h.
constexpr float kLeastSpeed = 7.0f;
constexpr float kLeastSteer = 0.25f;
constexpr float kPedalDown = 0.3f;
constexpr float kRecoveredAngle = 8.0f;  ///< Degrees.
constexpr float kLostAngle = 100.0f;     ///< A crash has spun the car.

// How fast the depth changes, in full depths a second.
constexpr float kDeepenRate = 3.5f;
constexpr float kHandsOffRate = 0.9f;
constexpr float kCoastRate = 1.6f;
constexpr float kCounterSteerRate = 3.0f;

constexpr float kDonutSpeed = 7.5f;   ///< Metres a second.
constexpr float kDriftSpeed = 14.0f;  ///< From here on the angle is the tuning's own.
constexpr float kDonutAngleGain = 1.3f;
constexpr float kTighteningRate = 0.6f;  ///< m/s² lost while the slide is held at its deepest,
constexpr float kOpeningRate = 3.0f;     ///< and gained as it is let out.

constexpr float kAngleRate = 5.5f;             ///< Share of the angle's error closed in a second.
constexpr float kYawRate = 14.0f;              ///< The same for the turn rate.
constexpr float kMostYawAcceleration = 11.0f;  ///< Radians a second², so that a wall still wins.
constexpr float kMostPathRate = 1.6f;          ///< Radians a second.
constexpr float kPathRateMemory = 12.0f;
constexpr float kPullRate = 4.0f;
constexpr float kMostPull = 1.2f;

}  // namespace

void SlideAssist::Follow(float seconds) {
    const bool handbrake = car.handbrakeInput > kPedalDown;
    const bool canSlide = !car.externalController && car.isGrounded && car.direction > 0 && car.brakeInput < kPedalDown;
    const bool wantsSlide = handbrake && std::abs(car.steerInput) > kLeastSteer;
    if (canSlide && wantsSlide && car.SpeedLocalVector.z > kLeastEntrySpeed && side != Sign(car.steerInput)) {
        Begin(Sign(car.steerInput));
    }
    if (!IsSliding()) return;

    const float steerIn = side * car.steerInput;
    const bool isPowered = handbrake || car.throttleInput > kPedalDown;
    if (!canSlide || steerIn < -kLeastSteer) {
        depth = MoveTowards(depth, 0.0f, kCounterSteerRate * seconds);
    } else if (!isPowered) {
        depth = MoveTowards(depth, 0.0f, kCoastRate * seconds);
    } else {
        depth = MoveTowards(depth, Clamp01(steerIn), (steerIn > depth ? kDeepenRate : kHandsOffRate) * seconds);
    }

    const float speed = car.speed / kKmhPerMetreASecond;
    heldSpeed += Lerp(kOpeningRate, -kTighteningRate, depth) * seconds;
    heldSpeed = std::max(car.IsBoosting() ? speed : heldSpeed, kDonutSpeed);

    const float angle = std::abs(car.velocityAngle);
    if (car.speed < kLeastSpeed || angle > kLostAngle || (depth == 0.0f && angle < kRecoveredAngle)) Reset();
}

void SlideAssist::Begin(float newSide) {
    side = newSide;
    depth = 0.0f;
    pull = 0.0f;
    heldSpeed = car.speed / kKmhPerMetreASecond;
    lastVelocity = car.rigid->Velocity();
    pathRate = Dot(car.rigid->AngularVelocity(), car.GetTransform().Up());
}

void SlideAssist::Steady(BodyMotion& body, const Vec3& up, float seconds) {
    const float speed = std::max(Length(body.velocity), 1.0f);
    const float wantedPathRate = side * depth * std::min(car.handling.slideTurning / speed, kMostPathRate);
    // Measured, because the tyres' heat and the game's own aids bend the path as well.
    const float bend = SignedAngle(ProjectOnPlane(lastVelocity, up), ProjectOnPlane(body.velocity, up), up) * kDegToRad;
    pathRate =
        Lerp(pathRate, Clamp(bend / seconds, -kMostPathRate, kMostPathRate), DampFactor(kPathRateMemory, seconds));
    lastVelocity = body.velocity;
    pull = Clamp(pull + (wantedPathRate - pathRate) * kPullRate * seconds, -kMostPull * depth, kMostPull * depth);
    body.velocity = AngleAxis(pull * seconds * kRadToDeg, up) * body.velocity;

    const float fullAngle =
        car.handling.slideAngle * Lerp(kDonutAngleGain, 1.0f, InverseLerp(kDonutSpeed, kDriftSpeed, speed));
    const float angleError = (side * depth * fullAngle + car.velocityAngle) * kDegToRad;
    const float yawError = pathRate + kAngleRate * angleError - Dot(body.spin, up);
    const float mostChange = kMostYawAcceleration * seconds;
    body.spin += up * Clamp(yawError * DampFactor(kYawRate, seconds), -mostChange, mostChange);
}
