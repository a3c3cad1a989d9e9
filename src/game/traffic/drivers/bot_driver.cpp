#include "game/traffic/drivers/bot_driver.hpp"

#include "engine/physics/physics.hpp"
#include "game/core/layers.hpp"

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

// A careful driver backs out slowly, looking behind.
constexpr float kBackUpPace = 9.0f;   ///< km/h.
constexpr float kPedalSpan = 2.0f;    ///< km/h off that pace at which a pedal is pressed in full.
constexpr float kRearRoom = 1.5f;     ///< Metres behind the bumper that stay clear, besides the stopping distance.
constexpr float kLookingTime = 0.5f;  ///< Seconds between seeing something and braking for it.
constexpr float kSureBraking = 3.0f;  ///< Metres a second squared.
constexpr float kRearSplay = 12.0f;   ///< Degrees by which the corner rays turn out, for a car that steers as it backs.
constexpr LayerMask kBehind{layers::kDefault, layers::kVehicle, layers::kCharacter};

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
        // In reverse the brake pedal drives the car backwards, and the throttle pedal brakes it.
        const float over = carController->speed - kBackUpPace;
        throttleInput = blockedBehind ? 1.0f : Clamp01(over / kPedalSpan);
        brakeInput = blockedBehind ? 0.0f : Clamp01(-over / kPedalSpan);
        handbrakeInput = 0.0f;
    } else if (carController->direction < 0) {
        // Still in reverse after backing up, where a brake would drive it on backwards: it stops first, and the car
        // then takes its first gear.
        throttleInput = 1.0f;
        brakeInput = handbrakeInput = 0.0f;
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
    // A car whose engine has been stopped, at a race's finish say, stands where it is meant to. Once backing up, it
    // backs for a while, whatever it meets.
    const bool stands = mayCount && pace <= kWalkingPace && going < kLeastProgress;
    if (car.engineRunning && (stands || reversingNow)) resetTime += Time::Delta();
    if (resetTime >= kBackUpAfter) {
        car.canGoReverseNow = true;
        car.ChangeGear(-1);
        // The push sets it going, up to the pace.
        blockedBehind = SeesSomethingBehind();
        const float push = Clamp(kBackUpPace / kKmhPerMetreASecond + going, 0.0f, kBackUpKick);
        if (!blockedBehind) car.rigid->SetVelocity(car.rigid->Velocity() - forward * push);
        wasRvarse = true;
        reversingNow = true;
    }
    if (resetTime < kBackUpUntil && car.speed < kBackUpSpeed) return false;
    car.canGoReverseNow = false;
    resetTime = 0.0f;
    reversingNow = blockedBehind = false;
    return true;
}

bool BotDriver::SeesSomethingBehind() const {
    const CarController& car = *carController;
    const Transform& own = GetTransform();
    const BoxCollider& body = *car.bodyCollider;
    const float axle = car.RearLeftWheelCollider->GetTransform().LocalPosition().z;
    const float bumper = body.GetTransform().LocalPosition().z + body.center.z - body.size.z / 2.0f;
    const float backing = std::max(-Dot(car.rigid->Velocity(), own.Forward()), 0.0f);
    const float reach = axle - bumper + kRearRoom + backing * kLookingTime + backing * backing / (2.0f * kSureBraking);
    const float corner = body.size.x / 2.0f - 0.1f;
    const QueryFilter filter{kBehind, Triggers::Ignore, car.rigid.Get()};
    return std::ranges::any_of(std::array{-1.0f, 0.0f, 1.0f}, [&](float side) {
        const Vec3 origin = own.TransformPoint(Vec3(side * corner, 0.0f, axle));
        const Vec3 axis = own.TransformDirection(FromYaw(-side * kRearSplay) * -kForward);
        return physics::Raycast({origin, axis}, reach, filter).has_value();
    });
}

void BotDriver::ForgetBeingStuck() {
    carController->canGoReverseNow = false;
    resetTime = wasRevarseTimer = 0.0f;
    reversingNow = wasRvarse = blockedBehind = false;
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
