/*
 * Turns a car's boost, load and revs into tail-pipe flames and sound events. AddTo builds two
 * particle flames under the pipe, both inactive until Update shows them. Each frame Update tracks
 * boost, watches for load falling from hard to closed, lets Flame decide whether that lift earns a
 * burst, then counts down the pops.
 */
#include "kits/car/car_exhaust.hpp"

#include "engine/render/particle_system.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/car_settings.hpp"

namespace {

constexpr float kLeastBoost = 0.75f;
constexpr float kHighRevs = 0.68f;  ///< Share of the red line.
constexpr float kHardLoad = 0.7f;
constexpr float kClosedLoad = 0.1f;
constexpr float kShiftFlameChance = 0.5f;
constexpr float kFlameTime = 0.12f;  ///< Seconds.
constexpr float kShortestPopGap = 0.08f;
constexpr float kLongestPopGap = 0.25f;
constexpr int kMostPops = 3;

// Hides only the picture: the sound events are raised even with particle effects off.
void Show(const Ref<SceneObject>& effect, bool shown) {
    if (effect) effect->SetActive(shown && !CarSettings::Get().noParticleEffects);
}

SceneObject& AddFlame(SceneObject& pipe, const char* name, const Color& tip, float speed) {
    constexpr float kGlow = 2.0f;
    SceneObject& object = pipe.AddChild(name);
    object.SetActive(false);
    auto& flame = object.Add<ParticleSystem>();
    flame.SetMaterial(Material::Sprite(SpriteShape::Dot, BlendMode::Additive));
    flame.space = ParticleSystem::Space::Local;
    flame.facing = ParticleSystem::Facing::Velocity;
    flame.stretch = 0.03f;
    flame.emissionRate = 240.0f;
    flame.radius = 0.02f;
    flame.coneAngle = 4.0f;
    flame.startLifetime = {0.07f, 0.12f};
    flame.startSpeed = speed;
    flame.startSize = {0.18f, 0.28f};
    flame.sizeOverLifetime = Curve::Smooth({{0.0f, 0.6f}, {0.3f, 1.0f}, {1.0f, 0.3f}});
    flame.colorOverLifetime = ColorGradient::Between(tip.Scaled(kGlow), tip.WithAlpha(0.0f));
    return object;
}

}  // namespace

CarExhaust& CarExhaust::AddTo(SceneObject& pipe) {
    auto& exhaust = pipe.Add<CarExhaust>();
    exhaust.flame = AddFlame(pipe, "Flame", Color::Hex(0xFF7A1E), 5.0f);
    exhaust.boostFlame = AddFlame(pipe, "BoostFlame", Color::Hex(0x2E9BFF), 9.0f);
    return exhaust;
}

void CarExhaust::OnEnable() {
    car = Owner().GetInParents<CarController>();
    flameLeft = 0.0f;
    popsLeft = 0;
    isBoosting = false;
    wasUnderLoad = false;
}

void CarExhaust::Update() {
    const bool boosts = car->engineRunning && car->IsBoosting() && car->boostInput >= kLeastBoost;
    // The exchange comes first so that it also runs when boost ends; the event is then raised once
    // per boost.
    if (!std::exchange(isBoosting, boosts) && boosts) OnBoostSound.Raise();

    // Counted down before Flame can set it, or a 0.15 s frame would use up the whole 0.12 s before
    // it showed.
    flameLeft -= Time::Delta();
    if (car->engineLoad > kHardLoad) wasUnderLoad = true;
    // A lift uses up the latch even while boosting or at low revs, so the load must pass 0.7 again
    // before another try.
    if (car->engineLoad < kClosedLoad && std::exchange(wasUnderLoad, false) && !isBoosting) Flame();

    nextPopIn -= Time::Delta();
    if (popsLeft > 0 && nextPopIn <= 0.0f) {
        --popsLeft;
        nextPopIn = rng.Range(kShortestPopGap, kLongestPopGap);
        OnPopSound.Raise();
    }
    Show(flame, flameLeft > 0.0f);
    Show(boostFlame, isBoosting);
}

void CarExhaust::Flame() {
    if (car->engineRPM < car->maxEngineRPM * kHighRevs) return;
    if (car->changingGear && !rng.Chance(kShiftFlameChance)) return;
    flameLeft = kFlameTime;
    popsLeft = car->changingGear ? 0 : rng.Range(1, kMostPops + 1);
    // Longer than the flame lasts, so the first pop follows it.
    nextPopIn = kLongestPopGap;
    OnFlameSound.Raise();
}
