/*
 * Tunes the player's car for the highway in two stages. Setting the player stores its steering
 * strength and wheels and listens for the attributes event, which raises the engine's figures and
 * sets the steering curve. Each frame then turns the speed into a factor t and fades camera
 * damping, steering help and tyre heat with it.
 */
#include "game/modes/highway/long_distance_mode.hpp"

#include "game/vehicle/effects/small_effects.hpp"
#include "game/vehicle/player/cars_attributes_controller.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/driving_camera.hpp"
#include "kits/car/vehicle_registry.hpp"

namespace {

constexpr float kStrengthGain = 1.3f;  ///< Of torque, and of the revs at which it peaks.
constexpr float kLockAtRest = 50.0f;   ///< Degrees.
constexpr float kLockAtTopSpeed = 25.0f;

// Each of these goes linearly from its first value at rest to its second at top speed.
constexpr float kDampingAtRest = 0.5f, kDampingAtTopSpeed = -3.0f;
constexpr float kAngularHelpAtTopSpeed = 0.05f;
constexpr float kForwardHeatAtRest = 0.5f, kSidewaysHeatAtRest = 0.2f;

}  // namespace

float LongDistanceMode::SpeedFactor(float speed, float maxSpeed) {
    // The root makes the change come early: with a top speed of 100, 25 already gives 0.5. The
    // floor of 1 keeps the factor at 0.1 at rest, and speeds past the top stay at 1.
    return std::min(1.0f, std::sqrt(std::max(1.0f, speed) / maxSpeed));
}

void LongDistanceMode::SetPlayer(Ref<Transform> value) {
    ModeBase::SetPlayer(value);
    HandlePlayerEnterTheGame();
}

void LongDistanceMode::HandlePlayerEnterTheGame() {
    carController = player ? player->Owner().Get<CarController>() : nullptr;
    if (!carController) return;
    // Update overwrites the car's own strengths, so its fades must start from stored values.
    originalSteerHelperLinearVelStrength = carController->steerHelperLinearVelStrength;
    originalSteerHelperAngularVelStrength = carController->steerHelperLinearVelStrength;
    allPlayerWheelColliders = carController->allWheelColliders;

    if (const Ref<ShadowController> shadow = carController->Get<ShadowController>()) {
        shadow->setItOff = true;
        if (shadow->shadowDecal) shadow->shadowDecal->Owner().SetActive(false);
    }
    // Another player set while this is enabled must not add a second subscription; OnDisable
    // clears the flag.
    if (!attributesHeard) {
        Listen(CarsAttributesController::OnAttributesAdded, &LongDistanceMode::HandleCarAttributesAdd);
        attributesHeard = true;
    }
}

void LongDistanceMode::HandleCarAttributesAdd() {
    if (!carController) return;
    const Ref<CarsAttributesController> attributes = carController->Get<CarsAttributesController>();
    if (!attributes) return;
    // The gain must work on freshly calculated figures and be in place before they are applied: a
    // power of 200 goes on as 260.
    attributes->CalculateCarAttributes();
    attributes->CarPower *= kStrengthGain;
    attributes->RPMAtPower *= kStrengthGain;
    carController->steerAngleCurve =
        Curve({{.time = 0.0f, .value = kLockAtRest}, {.time = 1.0f, .value = kLockAtTopSpeed}});
    attributes->HandleApplyingCarData();
}

void LongDistanceMode::Update() {
    if (!isInit || !carController) return;
    CarController& car = *carController;
    const float t = SpeedFactor(car.speed, car.maxspeed);

    if (const Ref<DrivingCamera> camera = VehicleRegistry::Get().activePlayerCamera) {
        camera->TPSRotationDamping = Lerp(kDampingAtRest, kDampingAtTopSpeed, t);
    }
    // At t = 0.5 this is 0.5, and the heat multipliers below are 0.25 forwards and 0.1 sideways.
    car.counterSteeringFactor = 1.0f - t;
    // The two fades start from each other's value, which at set-up is the same one.
    car.steerHelperLinearVelStrength = Lerp(originalSteerHelperAngularVelStrength, 0.0f, t);
    car.steerHelperAngularVelStrength = Lerp(originalSteerHelperLinearVelStrength, kAngularHelpAtTopSpeed, t);
    for (const Ref<CarWheel>& wheel : allPlayerWheelColliders) {
        wheel->m_TemperatureFwdMultiplier = kForwardHeatAtRest * (1.0f - t);
        wheel->m_TemperatureSideMultiplier = kSidewaysHeatAtRest * (1.0f - t);
    }
}
