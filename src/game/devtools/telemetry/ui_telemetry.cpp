/*
 * Reads the player's car on each physics step and writes its figures to labels, sliders and
 * turning pictures. Enabling the panel or changing the vehicle picks the car and the wheel
 * circumference that the speed readouts depend on. The velocity and speed kept from one step are
 * what the next step's acceleration is measured against, so they are overwritten only after use.
 */
#include "game/devtools/telemetry/ui_telemetry.hpp"

#include "engine/canvas/controls/slider.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/time/time.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/car_wheel.hpp"
#include "kits/car/vehicle_registry.hpp"

#include <fmt/format.h>

namespace {

constexpr float kTwoPi = 6.28f;         ///< As the circumference has always been worked out.
constexpr float kSteeringShown = 3.0f;  ///< Degrees on screen for a degree of the front wheels.
constexpr float kHighG = 3.0f;
const Color kCalm{0.49019608f, 0.3529412f, 1.0f, 1.0f};
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kSkid{1.0f, 0.078431375f, 0.078431375f, 1.0f};

/// The slider's knob, to colour and scale.
Ref<Image> HandleOf(const Slider& slider) { return slider.handle ? slider.handle->Get<Image>() : nullptr; }

void Turn(Transform& transform, float degrees) { transform.SetLocalEulerAngles({0.0f, 0.0f, degrees}); }

}  // namespace

void UI_telemetry::OnEnable() {
    Listen(VehicleRegistry::OnVehicleChanged, &UI_telemetry::HandleVehicleChanged);
    HandleVehicleChanged();  // Switched on in the middle of a drive, it follows that car at once.
}

void UI_telemetry::HandleVehicleChanged() {
    _carController = VehicleRegistry::Get().activePlayerVehicle;
    if (_carController && !_carController->allWheelColliders.IsEmpty()) {
        // The first wheel stands for all of them: a radius of 0.35 gives 2.198 metres.
        circumFerence = _carController->allWheelColliders.First()->wheelCollider.radius * kTwoPi;
    }
}

void UI_telemetry::PhysicsUpdate() {
    if (!_carController) return;
    const CarController& car = *_carController;
    // At a standstill the label reads 0 even if the engine is turning.
    currPower->text = car.speed == 0.0f ? "0" : fmt::format("{:.0f}", car.engineRPM);
    currAcceleration->SetValueSilently(car.throttleInput);
    currBrake->SetValueSilently(car.brakeInput);
    Turn(*currSteering, kSteeringShown * car.steerAngle);
    const std::pair<Ref<CarWheel>, const WheelReadout*> wheels[] = {{car.FrontLeftWheelCollider, &fl},
                                                                    {car.FrontRightWheelCollider, &fr},
                                                                    {car.RearLeftWheelCollider, &rl},
                                                                    {car.RearRightWheelCollider, &rr}};
    for (const auto& [wheel, readout] : wheels) {
        if (wheel) ShowWheel(*wheel, *readout);
    }

    const Vec3 velocity = car.rigid ? car.rigid->Velocity() : Vec3(0.0f);
    ShowGForce(GForce(glm::length(velocity), Time::Delta()));
    const float step = Time::PhysicsStep();
    if (step > 0.0f) {
        const float ax = (velocity.x - lastVelocity.x) / step;
        const float az = (velocity.z - lastVelocity.z) / step;
        // Only horizontal acceleration counts here. The angle is the car's heading less the
        // acceleration's, so the arrow stands at 0 degrees when the two agree.
        Turn(*gForceVector, car.GetTransform().EulerAngles().y - glm::degrees(std::atan2(ax, az)));
    }
    lastVelocity = velocity;
}

float UI_telemetry::GForce(float speed, float stepSeconds) {
    // Only the change of speed counts, so a turn at steady speed reads 0 and braking reads
    // negative. With gravity at 10, gaining 0.5 m/s in 0.02 s reads 2.5.
    float g = stepSeconds > 0.0f ? (speed - lastFrameVelocity) / (stepSeconds * glm::length(physics::kGravity)) : 0.0f;
    lastFrameVelocity = speed;
    if (KalmanIsOn) {
        // With kalmCoeff at 0.5, a previous value of 1 and a new reading of 3 give 2, which is
        // carried into the next step.
        g = (1.0f - kalmCoeff) * prevKalmanValue + kalmCoeff * g;
        prevKalmanValue = g;
    }
    return g;
}

void UI_telemetry::ShowGForce(float g) const {
    gForce->text = fmt::format("{:.2f}", g);
    // The marker takes the magnitude, so braking and speeding up move it alike, while the label
    // keeps the sign.
    markerGforce->SetValueSilently(std::abs(g));
    const Ref<Image> handle = HandleOf(*markerGforce);
    if (!handle) return;
    const bool high = std::abs(g) > kHighG;
    handle->color = high ? kRed : kCalm;
    handle->GetTransform().SetLocalScale(Vec3(high ? g / kHighG + 1.5f : 1.0f));
}

void UI_telemetry::ShowWheel(const CarWheel& wheel, const WheelReadout& readout) const {
    const float rpm = wheel.wheelCollider.rpm;
    // Whole metres a minute, then km/h, in whole numbers as the readout has always done.
    const int metresPerMinute = static_cast<int>(circumFerence * rpm);
    // 1000 metres a minute show as 60 and 999 as 59, since integer division drops the rest.
    // Reversing shows no minus sign.
    readout.kmh->text = std::to_string(std::abs(metresPerMinute * 60 / 1000));
    readout.rpm->text = fmt::format("{:.0f}", std::abs(rpm));
    SuspensionDistance(wheel, *readout.suspDistance);
    WheelForces(wheel, *readout.skidVector);
}

void UI_telemetry::SuspensionDistance(const CarWheel& wheel, Slider& slider) const {
    const WheelCollider& collider = wheel.wheelCollider;
    float distance = collider.suspensionDistance;
    if (collider.groundHit) {
        const Transform& panel = GetTransform();
        const Transform& body = wheel.GetTransform();
        // The wheel's centre lies one radius from the contact point along the wheel object's up
        // axis. The distance is the height between that centre and the object's position, measured
        // in this panel's local space.
        const Vec3 centre = collider.groundHit->point + body.Up() * collider.radius;
        distance = std::abs(panel.InverseTransformPoint(body.Position()).y - panel.InverseTransformPoint(centre).y);
    }
    // With a travel of 0.2 and a distance of 0.05 the slider shows 0.75. The check avoids a
    // division by a travel of 0.
    slider.SetValueSilently(collider.suspensionDistance > 0.0f ? 1.0f - distance / collider.suspensionDistance : 0.0f);
}

void UI_telemetry::WheelForces(const CarWheel& wheel, Slider& slider) {
    const auto& hit = wheel.wheelCollider.groundHit;
    if (!hit) return;
    // Positive forward slip alone turns the slider to 90 degrees; negative sideways slip alone
    // leaves it at 0.
    Turn(slider.GetTransform(), glm::degrees(std::atan2(hit->forwardSlip, -hit->sidewaysSlip)));
    const float slip = std::abs(hit->forwardSlip + hit->sidewaysSlip);
    slider.SetValueSilently(slip);
    const bool skidding = slip > 1.0f;
    if (slider.fill) slider.fill->color = skidding ? kSkid : kWhite;
    // Setting the scale to 1 below the limit undoes the growth of an earlier skid.
    slider.GetTransform().SetLocalScale(Vec3(skidding ? slip : 1.0f));
}
