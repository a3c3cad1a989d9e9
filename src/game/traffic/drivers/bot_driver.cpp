#include "game/traffic/drivers/bot_driver.hpp"

namespace {

constexpr float kFullLockAngle = 60.0f;  ///< Degrees.
constexpr float kSteerRate = 20.0f;      ///< Per second.
constexpr float kOverspeedLift = 0.25f;
constexpr float kTyreStiffness = 5.0f;

constexpr float kWalkingPace = 5.0f;  ///< km/h.
constexpr float kFirmBrake = 0.5f;

constexpr float kLeastProgress = 1.0f;  ///< Metres a second forwards.
constexpr float kBackUpAfter = 2.0f;    ///< Seconds.
constexpr float kBackUpUntil = 4.0f;
constexpr float kBackUpKick = 2.0f;    ///< Metres a second, in each step.
constexpr float kBackUpSpeed = 25.0f;  ///< km/h.
constexpr float kRecoveryTime = 1.5f;  ///< Seconds.

}  // namespace

void BotDriver::TakeTheWheel() {
    carController = Get<CarController>();
    carController->externalController = true;
    carController->semiAutomaticGear = false;
    orignalPos = GetTransform().Position();
}

bool BotDriver::HasControl() {
    carController->externalController = true;
    return carController->canControl;
}

float BotDriver::SteerTowards(const Vec3& point) const {
    const Vec3 local = GetTransform().InverseTransformDirection(point - GetTransform().Position());
    return Clamp(std::atan2(local.x, local.z) * kRadToDeg / kFullLockAngle, -1.0f, 1.0f);
}

void BotDriver::BeginInputs() {
    carController->maxspeed = maximumSpeed;
    throttleInput = carController->speed > maximumSpeed ? 1.0f - kOverspeedLift : 1.0f;
    brakeInput = 0.0f;
    handbrakeInput = 0.0f;
}

void BotDriver::HoldTo(float speed, float brakingSpan) {
    const float over = carController->speed - speed;
    if (over <= 0.0f) return;
    throttleInput = 0.0f;
    brakeInput = std::max(brakeInput, Clamp01(over / brakingSpan));
}

void BotDriver::ShapeForBackingUp() {
    HoldAtWalkingPace();
    if (reversingNow || IsRecovering(kRecoveryTime)) steerInput = -steerInput;
}

void BotDriver::HoldAtWalkingPace() {
    if (reversingNow) {
        throttleInput = 0.0f;
        brakeInput = 1.0f;
        handbrakeInput = 0.0f;
    } else if (carController->speed < kWalkingPace && brakeInput >= kFirmBrake) {
        brakeInput = 0.0f;
        handbrakeInput = 1.0f;
    }
}

bool BotDriver::IsRecovering(float seconds) {
    if (!wasRvarse) return false;
    wasRevarseTimer += Time::Delta();
    if (wasRevarseTimer >= seconds) {
        wasRevarseTimer = 0.0f;
        wasRvarse = false;
    }
    return true;
}

bool BotDriver::CheckReset(bool mayCount) {
    CarController& car = *carController;
    const Vec3 forward = GetTransform().Forward();
    const float going = Dot(car.rigid->Velocity(), forward);
    // One jammed against a post judders sideways at more than walking pace, and gets nowhere.
    const float pace = standsWhileJuddering ? std::abs(going) * kKmhPerMetreASecond : car.speed;
    if (mayCount && pace <= kWalkingPace && going < kLeastProgress) {
        resetTime += Time::Delta();
    }
    if (resetTime >= kBackUpAfter) {
        car.canGoReverseNow = true;
        car.ChangeGear(-1);
        car.rigid->SetVelocity(car.rigid->Velocity() - forward * kBackUpKick);
        wasRvarse = true;
        reversingNow = true;
    }
    if (resetTime < kBackUpUntil && car.speed < kBackUpSpeed) return false;
    car.canGoReverseNow = false;
    resetTime = 0.0f;
    reversingNow = false;
    return true;
}

void BotDriver::ForgetBeingStuck() {
    carController->canGoReverseNow = false;
    resetTime = wasRevarseTimer = 0.0f;
    reversingNow = wasRvarse = false;
}

void BotDriver::FeedRCC() {
    CarController& car = *carController;
    const bool hasDrive = !car.changingGear && !car.cutGas;
    car.throttleInput = hasDrive ? Clamp01(throttleInput) : 0.0f;
    car.brakeInput = hasDrive ? Clamp01(brakeInput) : 0.0f;
    if (car.direction != 1) std::swap(car.throttleInput, car.brakeInput);
    car.steerInput = smoothedSteer ? Lerp(car.steerInput, steerInput, Time::Delta() * kSteerRate) : steerInput;
    car.handbrakeInput = handbrakeInput;
}

void BotDriver::HandleCarWheelsFriction() {
    for (const Ref<CarWheel>& wheel : carController->allWheelColliders) {
        wheel->sidewaysFrictionCurve.stiffness = kTyreStiffness;
        wheel->forwardFrictionCurve.stiffness = kTyreStiffness;
    }
}
