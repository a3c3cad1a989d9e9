#include "kits/car/tyre_effects.hpp"

#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/car_settings.hpp"

namespace {

constexpr float kFirstSmokeSlip = 0.2f;
constexpr float kFullSmokeSlip = 0.6f;
constexpr float kFullSmokeRate = 45.0f;  ///< Particles a second.
constexpr float kMarkLift = 0.02f;       ///< Metres above the road.

/// The z axis of both effects' objects points up.
const Quat kFacingUp = FromEuler(-90.0f, 0.0f, 0.0f);

ParticleSystem& AddSmoke(SceneObject& parent) {
    auto& smoke = parent.AddChild("Smoke", kUp * 0.25f, kFacingUp).Add<ParticleSystem>();
    smoke.SetMaterial(Material::Sprite(SpriteShape::Puff));
    smoke.emissionRate = 0.0f;
    smoke.maxParticles = 70;
    smoke.radius = 0.12f;
    smoke.coneAngle = 60.0f;
    smoke.startLifetime = {0.8f, 1.4f};
    smoke.startSpeed = {0.4f, 1.4f};
    smoke.startSize = {1.0f, 1.6f};
    smoke.startRoll = {0.0f, 360.0f};
    smoke.spin = {-40.0f, 40.0f};
    smoke.startColor = Color::Hex(0xDDE0E6, 0.3f);
    smoke.acceleration = kUp * 0.7f;
    smoke.drag = 1.2f;
    smoke.sizeOverLifetime = Curve::Smooth({{0.0f, 0.6f}, {0.3f, 1.8f}, {1.0f, 3.0f}});
    smoke.colorOverLifetime = ColorGradient::FadeInOut(0.08f);
    return smoke;
}

TrailRenderer& AddMark(SceneObject& parent) {
    auto& mark = parent.AddChild("Mark", kUp * kMarkLift, kFacingUp).Add<TrailRenderer>();
    mark.SetMaterial(Material::Sprite(SpriteShape::Streak));
    mark.emitting = false;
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
    const float slip = settings.frictions[wheel->groundIndex].smokes ? wheel->totalSlip : 0.0f;
    const float strength = InverseLerp(kFirstSmokeSlip, kFullSmokeSlip, slip);
    smoke->emissionRate = settings.noParticleEffects ? 0.0f : kFullSmokeRate * strength;
    mark->emitting = !settings.noSkidMarks && strength > 0.0f;
    if (strength == 0.0f) return;
    GetTransform().SetLocalPosition(-kUp * (wheel->wheelCollider.extension + wheel->wheelCollider.radius));
}
