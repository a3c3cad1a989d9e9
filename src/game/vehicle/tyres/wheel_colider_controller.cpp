/*
 * Sets a wheel's friction stiffness from the ground under it and from its tyre's temperature.
 * Frictions first moves the temperature one step towards a target made from wheel speed, slip and
 * braking, then turns it into a loss of grip, so the stiffness reflects the step just taken.
 */
#include "game/vehicle/tyres/wheel_colider_controller.hpp"

#include "kits/car/car_controller.hpp"
#include "kits/car/car_settings.hpp"

namespace {

constexpr float kCold = 1.0f;
constexpr float kHottest = 10.0f;
constexpr float kHeatPerSlip = 10.0f;
constexpr float kSidewaysSlipExponent = 1.5f;
constexpr float kHeatingRate = 5.0f;   ///< A second.
constexpr float kSlideHeating = 0.1f;  ///< Share of the temperature gained in a step at full sideways slip.
constexpr float kCoolingRate = 2.5f;   ///< Share of the temperature lost in a second.

constexpr float kFullTractionSpeed = 50.0f;  ///< km/h from which heat costs no forward grip,
constexpr float kMostTractionLoss = 2.0f;    ///< and the most by which it divides that at rest.
constexpr float kLeastSidewaysShare = 0.25f;
constexpr float kPulledHandbrake = 0.75f;
constexpr float kHandbrakeShare = 0.2f;

}  // namespace

void WheelColiderController::Frictions() {
    AdvanceTemperature();

    const CarController& car = *carController;
    // This caps the loss from heat: at 25 km/h it is 1.5, so a tyre at 3 keeps 1 / 1.5, about
    // 0.67, of its forward grip when the multiplier is 1.
    const float tractionLoss = Lerp(kMostTractionLoss, 1.0f, car.speed / kFullTractionSpeed);
    const float forward = Lerp(1.0f, 1.0f / std::min(TireTemperature, tractionLoss), m_TemperatureFwdMultiplier);
    // The floor is reached at a temperature of 4; more heat costs no more sideways grip.
    float sideways = Lerp(1.0f, std::max(1.0f / TireTemperature, kLeastSidewaysShare), m_TemperatureSideMultiplier);
    // Applied after the floor, so a hot tyre on the handbrake can fall to 0.25 * 0.2 = 0.05.
    if (canHandbrake && car.handbrakeInput > kPulledHandbrake) sideways *= kHandbrakeShare;

    const GroundFriction& ground = CarSettings::Get().frictions[groundIndex];
    forwardFrictionCurve.stiffness = ground.forwardStiffness * forward;
    sidewaysFrictionCurve.stiffness = ground.sidewaysStiffness * sideways;
    if (car.overrideWheelAll) return;
    wheelCollider.forwardFriction = forwardFrictionCurve;
    wheelCollider.sidewaysFriction = sidewaysFrictionCurve;
}

void WheelColiderController::AdvanceTemperature() {
    const CarController& car = *carController;
    const std::optional<WheelHit>& hit = wheelCollider.groundHit;
    const float spin = hit ? std::abs(hit->forwardSlip) : 0.0f;
    const float slide = hit ? std::abs(hit->sidewaysSlip) : 0.0f;

    // The floor of 1 avoids dividing by zero at a standstill.
    WheelToCarSpeedRatio = wheelRPM2Speed / std::max(std::abs(car.SpeedLocalVector.z), 1.0f);
    const float scrub = m_TemperatureSideMultiplier * std::pow(slide, kSidewaysSlipExponent) * car.speed / car.maxspeed;
    const float heat = Square(WheelToCarSpeedRatio) + kHeatPerSlip * (scrub + spin);
    // A ratio of 1.5 with a forward slip of 0.3 and no brake gives 2.25 + 3 - 1 = 4.25. Clean
    // rolling gives 0, raised to 1, and so does a full brake.
    const float target = Clamp(heat * (1.0f - car.brakeInput) - kCold, kCold, kHottest);

    const float step =
        target > TireTemperature
            ? kHeatingRate * Time::Delta() + kSlideHeating * m_TemperatureSideMultiplier * slide * TireTemperature
            : kCoolingRate * Time::Delta() * TireTemperature;
    TireTemperature = MoveTowards(TireTemperature, target, step);
}
