/*
 * While the car drifts forwards, bends its velocity towards the nose and away from the steered
 * side without changing its speed. The two pulls are smoothed, and keep their last strength
 * between drifts.
 */
#include "game/vehicle/tyres/side_way_helper.hpp"

#include "kits/car/car_controller.hpp"

namespace {

constexpr float kFullHelpSpeed = 100.0f;  ///< km/h.

}  // namespace

void SideWayHelper::Start() {
    curruntCarController = Get<CarController>();
    curruntRigidbody = curruntCarController->rigid;
}

void SideWayHelper::Update() {
    const CarController& car = *curruntCarController;
    // Frames go on while time stands, and would swing the velocity right round.
    if (!car.driftingNow || car.direction < 0 || Time::Delta() == 0.0f) return;

    // At 50 km/h this is 0.5, so both default targets are 0.02.
    const float pace = car.speed / kFullHelpSpeed;
    smoothedForwardHelper =
        Lerp(smoothedForwardHelper, Lerp(minForwardHelpAmount, maxForwardHelpAmount, pace), Time::Delta());
    smoothedRightHelper = Lerp(smoothedRightHelper, Lerp(minRightHelpAmoutn, maxRightHelpAmoutn, pace), Time::Delta());

    const Vec3 velocity = curruntRigidbody->Velocity();
    const Vec3 pull = GetTransform().Forward() * smoothedForwardHelper -
                      GetTransform().Right() * (car.steerInput * smoothedRightHelper);
    // Normalizing first makes the pull a share of the direction, whatever the speed.
    curruntRigidbody->SetVelocity(Normalize(Normalize(velocity) + pull) * Length(velocity));
}
