/*
 * Holds several small, independent car and track effects: a ground shadow, burnout smoke, boost
 * trails and scrolling arrows. The shadow and the trails are switched by vehicle and nitro events,
 * while the shadow's pose and the arrows' offset are worked out afresh in each update.
 */
#include "game/vehicle/effects/small_effects.hpp"

#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "game/vehicle/nitro/nitro.hpp"
#include "kits/car/enter_exit.hpp"

namespace {

constexpr float kHighestShadow = 0.1f;  ///< Metres.
constexpr float kSmokeRate = 15.0f;     ///< Particles a second.
constexpr float kMostSmokeRate = 16.0f;

}  // namespace

void ShadowController::SetShadowDecalOff() {
    setItOff = true;
    shadowDecal->Owner().SetActive(false);
}

void ShadowController::OnEnable() {
    // The flag is read when the event arrives, so entering a car after the shadow was switched off
    // keeps it hidden.
    Listen(EnterExitCharacter::OnVehicleEntered, [this] { shadowDecal->Owner().SetActive(!setItOff); });
    Listen(EnterExitCharacter::OnVehicleExited, [this] { shadowDecal->Owner().SetActive(false); });
}

void ShadowController::Update() {
    if (setItOff) return;
    const Vec3 car = GetTransform().Position();
    // With posY at 0.65, a root at 0.70 puts the decal at 0.05, and from 0.75 up it stays at 0.1.
    // Taking just the yaw keeps it flat when the car pitches or rolls.
    shadowDecal->SetPose({car.x, Clamp(car.y - posY, 0.0f, kHighestShadow), car.z}, FromYaw(GetTransform().Yaw()));
}

void WheelSmokes::CloudMethodTest(float emissionOverTimeMax) {
    for (const Ref<ParticleSystem>& smoke : smokeWheelParticle) {
        // An argument of 1 gives 15 particles a second; anything above about 1.07 is held at 16.
        smoke->emissionRate = Clamp(emissionOverTimeMax * kSmokeRate, 0.0f, kMostSmokeRate);
    }
}

void WheelSmokes::Start() {
    for (const Ref<ParticleSystem>& smoke : smokeWheelParticle) smoke->Play();
    CloudMethodTest(1.0f);
}

void NitroTrails::OnEnable() {
    Listen(Nitro::onNitroStart, &NitroTrails::StartEimtting);
    Listen(Nitro::onNitroStop, &NitroTrails::StopEmitting);
}

void NitroTrails::Start() { trail = Get<TrailRenderer>(); }

void NitroTrails::StartEimtting() { trail->emitting = true; }

void NitroTrails::StopEmitting() { trail->emitting = false; }

void ArrowsBlocking::Start() { meshRenderer = Get<MeshRenderer>(); }

void ArrowsBlocking::Update() { meshRenderer->OwnMaterial()->mainTextureOffset.x = Time::RealNow() * speed; }
