#include "kits/car/car_settings.hpp"
#include "kits/car/driving_keys.hpp"
#include "kits/car/player_driver_internal.hpp"

namespace {

// Ramps, in full travels a second. Near rest the throttle opens slowly, so that a tap only nudges the car.
constexpr float kThrottleBite = 0.2f;  ///< Where a pressed throttle begins, so that the car answers at once.
constexpr float kThrottleRateAtRest = 1.8f;
constexpr float kThrottleRate = 7.0f;
constexpr float kFullThrottleRateSpeed = 15.0f;  ///< km/h.
constexpr float kBrakeRateAtRest = 4.0f;
constexpr float kBrakeRate = 10.0f;
constexpr float kReleaseRate = 14.0f;
constexpr float kSteerRateAtRest = 4.0f;
constexpr float kSteerRateAtSpeed = 1.0f;
constexpr float kSlowSteerSpeed = 160.0f;  ///< km/h.
/// A finger has to turn the on-screen wheel before it steers, which a key need not. At walking pace, where a short
/// touch lines a bay up, the wheel's steer comes this much quicker to make up for it.
constexpr float kWalkingWheelBoost = 1.6f;
constexpr float kWalkingSpeed = 10.0f;  ///< km/h, where the boost has gone.
constexpr float kCenteringRate = 50.0f;

constexpr float kStoppedSpeed = 1.0f;  ///< km/h.
/// Seconds between stopping on the brake and backing up on it, so that a stop need not be timed exactly.
constexpr float kReverseDelay = 0.3f;

void Ease(float& pedal, float wanted, float rate, float seconds) {
    pedal = MoveTowards(pedal, wanted, (wanted > pedal ? rate : kReleaseRate) * seconds);
}

}  // namespace

void PlayerDriver::Drive(float seconds) {
    const bool isOrderedToStop = car.brakeInput > 1.0f && car.speed > kStoppedSpeed;
    const DriverInputs wanted = WithKeys(CarSettings::Get().onScreenInputs);
    ChooseDirection(wanted, seconds);
    Ramp(wanted, seconds);

    const DriverInputs& inputs = car.inputs;
    car.steerInput = inputs.steerInput;
    car.handbrakeInput = inputs.handbrakeInput;
    if (isOrderedToStop) return;
    car.throttleInput = car.direction > 0 ? inputs.throttleInput : inputs.reverseInput;
    car.brakeInput = inputs.brakeInput;
    car.reverseInput = inputs.reverseInput;
    car.boostInput = inputs.boostInput;
}

void PlayerDriver::LetGo() {
    car.inputs = {};
    car.throttleInput = 0.0f;
    car.brakeInput = 0.0f;
    car.reverseInput = 0.0f;
    car.steerInput = 0.0f;
    car.boostInput = 0.0f;
    car.handbrakeInput = 1.0f;
}

void PlayerDriver::ChooseDirection(const DriverInputs& wanted, float seconds) {
    const bool isStopped = car.SpeedLocalVector.z * static_cast<float>(car.direction) < kStoppedSpeed;
    timeStopped = isStopped ? timeStopped + seconds : 0.0f;
    const bool wantsForward = wanted.throttleInput > 0.0f;
    const bool wantsBack = wanted.reverseInput > 0.0f;
    if (wantsForward == wantsBack || !isStopped) return;

    if (wantsForward && car.direction < 0) car.ChangeGear(0);
    if (wantsBack && car.direction > 0 && timeStopped >= kReverseDelay) car.ChangeGear(-1);
}

void PlayerDriver::Ramp(const DriverInputs& wanted, float seconds) {
    DriverInputs& inputs = car.inputs;
    const float underWay = car.speed / kFullThrottleRateSpeed;
    const float throttleRate = Lerp(kThrottleRateAtRest, kThrottleRate, underWay);
    // In reverse the two pedals swap their jobs.
    const bool isForward = car.direction > 0;
    const auto open = [&](float& throttle, float demand) {
        throttle = std::max(throttle, std::min(demand, kThrottleBite));
        Ease(throttle, demand, throttleRate, seconds);
    };
    open(inputs.throttleInput, isForward ? wanted.throttleInput : 0.0f);
    open(inputs.reverseInput, isForward ? 0.0f : wanted.reverseInput);
    Ease(inputs.brakeInput, isForward ? wanted.brakeInput : wanted.throttleInput,
         Lerp(kBrakeRateAtRest, kBrakeRate, underWay), seconds);
    // The boost is a button: it acts from the frame it is pressed.
    inputs.boostInput = wanted.boostInput;
    inputs.handbrakeInput = wanted.handbrakeInput;

    const bool isCentering = (wanted.steerInput - inputs.steerInput) * inputs.steerInput < 0.0f;
    const CarSettings& settings = CarSettings::Get();
    const bool byWheel =
        settings.touchScheme == TouchScheme::SteeringWheel && settings.onScreenInputs.steerInput != 0.0f;
    const float boost = byWheel ? kWalkingWheelBoost * Clamp01(1.0f - car.speed / kWalkingSpeed) : 0.0f;
    const float steerRate =
        isCentering ? kCenteringRate : Lerp(kSteerRateAtRest, kSteerRateAtSpeed, car.speed / kSlowSteerSpeed) + boost;
    inputs.steerInput = MoveTowards(inputs.steerInput, wanted.steerInput, steerRate * seconds);
}
