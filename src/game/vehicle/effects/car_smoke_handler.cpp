/*
 * Turns the highway mode's damage reports into engine smoke and fire, and bends whichever effects
 * are showing with the car's motion. The damage event decides what is shown and how thickly; the
 * per-frame update then steers just the active effects, and does nothing without a car controller
 * on the object.
 */
#include "game/vehicle/effects/car_smoke_handler.hpp"

#include "engine/render/particle_system.hpp"
#include "kits/car/car_controller.hpp"

namespace {

constexpr float kRatePerStatus = 20.0f;  ///< Particles a second.
constexpr float kLeastRise = 1.5f;       ///< Metres a second.
constexpr float kMostRise = 3.0f;
constexpr float kSidewaysGain = 2.0f;

void Show(ParticleSystem& effect, bool shown) {
    effect.Owner().SetActive(shown);
    if (shown) effect.Play();
}

}  // namespace

void CarSmokeHandler::SmokeHandler(Status status) {
    if (status < Status::Mint || status > Status::Destroyed) return;
    // The rate grows in step with the status number: a status of 2 gives 40 particles a second.
    // Mint skips this because the smoke is hidden next.
    if (status != Status::Mint) smoke->emissionRate = kRatePerStatus * static_cast<float>(status);
    Show(*smoke, status != Status::Mint);
    Show(*fireSmoke, status >= Status::ExtremelyDamaged);
}

void CarSmokeHandler::OnCreate() {
    smoke->Stop();
    fireSmoke->Stop();
    carRCC = Get<CarController>();
}

void CarSmokeHandler::OnEnable() { Listen(HighWayDamageController::OnCarSmoke, &CarSmokeHandler::SmokeHandler); }

void CarSmokeHandler::Update() {
    if (!carRCC) return;
    const float currentParticleVel = Lerp(carRCC->speed / minSpeedToChangeVelocity, maxParticleVelocity, Time::Delta());
    const float sideways = Normalize(carRCC->SpeedLocalVector).x;
    for (const Ref<ParticleSystem>& effect : {smoke, fireSmoke}) {
        if (!effect->Owner().IsActive()) continue;
        Vec3& drift = effect->velocityOverLifetime;
        drift.x = currentParticleVel * sideways * kSidewaysGain;
        // The clamp keeps smoke rising between 1.5 and 3: a negative direction still yields 1.5.
        drift.y = Clamp(currentParticleVel * static_cast<float>(carRCC->direction), kLeastRise, kMostRise);
    }
}
