/*
 * Gives each rear wheel a contact patch that smokes and leaves a streak while its tyre slips.
 * AddTo builds the patch with both effects switched off, and Update then drives them each time
 * from the wheel's slip, the ground under it and the settings. The patch follows the bottom of the
 * wheel, and the effects move with it as its children.
 */
#include "kits/car/tyre_effects.hpp"

#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/car_settings.hpp"

namespace {

constexpr float kFirstSmokeSlip = 0.2f;
constexpr float kFullSmokeSlip = 0.6f;
constexpr float kFullSmokeRate = 34.0f;  ///< Particles a second.
/// Of the car's velocity. Smoke that stood still would be behind the camera before it had spread.
constexpr float kSmokeWake = 0.55f;
constexpr float kMarkLift = 0.02f;  ///< Metres above the road.

/// The z axis of both effects' objects points up.
const Quat kFacingUp = FromEuler(-90.0f, 0.0f, 0.0f);

ParticleSystem& AddSmoke(SceneObject& parent) {
    auto& smoke = parent.AddChild("Smoke", kUp * 0.3f, kFacingUp).Add<ParticleSystem>();
    smoke.SetMaterial(Material::Sprite(SpriteShape::Puff));
    smoke.emissionRate = 0.0f;
    // Room to spare: 34 a second, each living 1.1 seconds at most, makes about 37 at once.
    smoke.maxParticles = 70;
    smoke.radius = 0.12f;
    smoke.coneAngle = 55.0f;
    smoke.startLifetime = {0.6f, 1.1f};
    smoke.startSpeed = {1.0f, 2.8f};
    smoke.startSize = {0.6f, 1.1f};
    smoke.startRoll = {0.0f, 360.0f};
    smoke.spin = {-40.0f, 40.0f};
    smoke.startColor = Color::Hex(0xDDE0E6, 0.55f);
    smoke.acceleration = kUp * 0.7f;
    smoke.drag = 1.2f;
    smoke.sizeOverLifetime = Curve::Smooth({{0.0f, 0.6f}, {0.3f, 1.4f}, {1.0f, 2.3f}});
    smoke.colorOverLifetime = ColorGradient::FadeInOut(0.04f);
    return smoke;
}

TrailRenderer& AddMark(SceneObject& parent) {
    auto& mark = parent.AddChild("Mark", kUp * kMarkLift, kFacingUp).Add<TrailRenderer>();
    mark.SetMaterial(Material::Sprite(SpriteShape::Streak));
    mark.emitting = false;
    // The object's z axis points up, so the streak lies flat on the road.
    mark.alignment = TrailRenderer::Alignment::TransformZ;
    mark.width = 0.34f;
    mark.lifetime = 8.0f;
    mark.colorAlong = ColorGradient::Between(kBlack.WithAlpha(0.6f), kBlack.WithAlpha(0.0f));
    return mark;
}

}  // namespace

void TyreEffects::AddTo(CarController& car) {
    for (const Ref<CarWheel>& wheel : {car.RearLeftWheelCollider, car.RearRightWheelCollider}) {
        SceneObject& patch = wheel->Owner().AddChild("ContactPatch");
        auto& effects = patch.Add<TyreEffects>();
        effects.wheel = wheel;
        effects.smoke = AddSmoke(patch);
        effects.mark = AddMark(patch);
    }
}

void TyreEffects::Update() {
    const CarSettings& settings = CarSettings::Get();
    // Ground that doesn't smoke counts as no slip, which stops the mark as well.
    const float slip = settings.frictions[wheel->groundIndex].smokes ? wheel->totalSlip : 0.0f;
    // A slip of 0.4 is halfway from 0.2 to 0.6, so it gives 0.5 and 17 particles a second.
    const float strength = InverseLerp(kFirstSmokeSlip, kFullSmokeSlip, slip);
    smoke->emissionRate = settings.noParticleEffects ? 0.0f : kFullSmokeRate * strength;
    mark->emitting = !settings.noSkidMarks && strength > 0.0f;
    // Comes after the two switches above, so that both are turned off before the rest is skipped.
    // Puffs still in the air keep getting the wake.
    if (strength == 0.0f && smoke->particles.empty()) return;
    const Vec3 wake = wheel->carController->rigid->Velocity() * kSmokeWake;
    // The smoke's object is tilted, so the world velocity has to be turned into its own axes.
    smoke->velocityOverLifetime = smoke->GetTransform().InverseTransformDirection(wake);
    GetTransform().SetLocalPosition(-kUp * (wheel->wheelCollider.extension + wheel->wheelCollider.radius));
}
