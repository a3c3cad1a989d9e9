/*
 * Builds what the main menu shows after an upgrade or a purchase: two short notices and a burst of
 * sparks. All three start idle and are handed to one controller on the logic object, which stays
 * active while they are not.
 */
#include "game/ui/menus/notices/notices.hpp"

#include "engine/render/particle_system.hpp"
#include "scenes/menu/menu_parts.hpp"

namespace menu {
namespace {

upgradedLogElement& AddToast(const Frame& frame, std::string text, std::string icon, Color color) {
    // Under the garage's tabs, where a purchase is made.
    constexpr float kUnderTabs = kTopBarHeight + 120.0f;
    // The top bar's 176 and another 120 put the notice 296 units below the top edge.
    SceneObject& place = ui::Area(frame.popups, "Notice", ui::At(ui::kTop, {0.0f, kUnderTabs}, Vec2(ui::kTouch)));
    SceneObject& toast = ui::Panel(place, "Toast", ui::Sized(0.0f, ui::kTouch), ui::kRound);
    ui::Arrange(toast, Layout::Flow::Row, ui::kGap, {ui::kEdge, 0.0f});
    toast.Get<Image>()->borderColor = color;
    // A notice only informs, so it must not catch taps meant for what lies under it.
    toast.Add<UiGroup>().blocksPointer = false;
    ui::Symbol(toast, std::move(icon), color, ui::Sized(56.0f, 56.0f));
    ui::Text(toast, std::move(text), ui::kHeading);
    // The toast is already inactive when its element is added, so nothing shows while the scene is
    // built.
    toast.SetActive(false);
    return toast.Add<upgradedLogElement>();
}

/// Sparks that rise from the turntable's rim.
ParticleSystem& AddGlow() {
    SceneObject& object = SceneObject::Create("UpgradeGlow");
    // Turns the object's forward axis to point up, so that the sparks leave the ring upwards.
    object.GetTransform().SetRotation(LookRotation(kUp, kForward));
    auto& glow = object.Add<ParticleSystem>();
    glow.SetMaterial(Material::Sprite(SpriteShape::Dot, BlendMode::Additive));
    // With this and looping off, the sparks come only when something plays the system, and once
    // each time.
    glow.playOnEnable = false;
    glow.looping = false;
    glow.duration = 0.3f;
    // At 400 a second for 0.3 seconds, one burst is about 120 sparks. The last of them is gone
    // after at most 0.3 + 0.9 = 1.2 seconds.
    glow.emissionRate = 400.0f;
    glow.shape = ParticleSystem::Shape::Ring;
    glow.radius = 2.2f;
    glow.coneAngle = 4.0f;
    glow.startLifetime = {0.4f, 0.9f};
    glow.startSpeed = {1.0f, 3.0f};
    glow.startSize = {0.03f, 0.08f};
    glow.startColor = ui::kAccent;
    // Each spark shrinks to nothing over its life, so it does not vanish at full size.
    glow.sizeOverLifetime = Curve::Linear({{0.0f, 1.0f}, {1.0f, 0.0f}});
    glow.facing = ParticleSystem::Facing::Velocity;
    return glow;
}

}  // namespace

void BuildNotices(const Frame& frame) {
    auto& effects = frame.logic.Add<EffectsMainMenuController>();
    effects.glowEffectParticle = AddGlow();
    effects.upgradedElement = AddToast(frame, "UPGRADED", "keyboard_double_arrow_up", ui::kAccent);
    effects.purchasedElement = AddToast(frame, "NEW CAR", "directions_car", ui::kPrimary);
}

}  // namespace menu
