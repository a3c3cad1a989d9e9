/*
 * Ties the emission of two particle systems to how far the camera's TPSMinimumFOV has risen above
 * its value in Start. Between the start and stop events Update sets the rate; the stop hands the
 * blue system's rate to a fade, which hides both at its end.
 */
#include "game/vehicle/camera/nitro_camera_effect_particle.hpp"

#include "engine/render/particle_system.hpp"
#include "game/vehicle/nitro/nitro.hpp"
#include "kits/car/driving_camera.hpp"

namespace {

constexpr float kFadeTime = 0.5f;        ///< Seconds.
constexpr float kLinesPerDegree = 0.1f;  ///< A second, for each degree that the view has gained.

}  // namespace

void NitroCameraEffectParticle::OnEnable() {
    Listen(Nitro::onNitroStart, &NitroCameraEffectParticle::HandleNitroStart);
    Listen(Nitro::onNitroStop, &NitroCameraEffectParticle::HandleNitroStop);
}

void NitroCameraEffectParticle::Start() {
    rCC_Camera = Owner().GetInParents<DrivingCamera>();
    normal = rCC_Camera->TPSMinimumFOV;
    SetShown(false);
    SetRate(0.0f);
}

void NitroCameraEffectParticle::Update() {
    // With a normal of 60 and a view now at 80, this gives 2 a second.
    if (started) SetRate((rCC_Camera->TPSMinimumFOV - normal) * kLinesPerDegree);
}

void NitroCameraEffectParticle::HandleNitroStart() {
    // A fade left from the last boost would hide both systems in the middle of this one.
    fade.Kill();
    started = true;
    SetShown(true);
}

void NitroCameraEffectParticle::HandleNitroStop() {
    started = false;
    fade = tween::Field(_BlueparticleSystem, _BlueparticleSystem->emissionRate, 0.0f, kFadeTime);
    fade.OnComplete(this, [this] { SetShown(false); });
}

void NitroCameraEffectParticle::SetShown(bool shown) {
    _BlueparticleSystem->Owner().SetActive(shown);
    _WhiteparticleSystem->Owner().SetActive(shown);
}

void NitroCameraEffectParticle::SetRate(float rate) {
    _BlueparticleSystem->emissionRate = rate;
    _WhiteparticleSystem->emissionRate = rate;
}
