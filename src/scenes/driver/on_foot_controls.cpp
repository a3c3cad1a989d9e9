/*
 * Builds the touch controls for walking: a look area over the whole panel, a move stick at the
 * bottom left and a dash button at the bottom right. All of them lie under one panel, and the
 * UIMobileControlsManager on the root above it holds the panel, the stick and the button, while
 * the look area points back to the manager. Because the manager is outside the panel, hiding the
 * panel does not switch the manager off.
 */
#include "scenes/driver/on_foot_controls.hpp"

#include "game/modes/onfoot/controls/on_foot_bindings.hpp"
#include "game/modes/onfoot/controls/ui_joystick.hpp"
#include "scenes/ui/widgets.hpp"

namespace {

constexpr Vec2 kStickArea{640.0f, 560.0f};
constexpr float kStickSize = 320.0f;
constexpr float kStickInset = 96.0f;
constexpr float kKnobSize = 128.0f;
constexpr float kStickTravel = 112.0f;
constexpr float kRestingAlpha = 0.8f;
constexpr float kDashSize = 208.0f;

/// Unseen, but it takes fingers.
SceneObject& TouchArea(SceneObject& parent, std::string name, const ui::Place& place) {
    return ui::Area(parent, std::move(name), place).Add<Image>(kWhite.WithAlpha(0.0f)).Owner();
}

onfoot::UI_Joystick& BuildMoveStick(SceneObject& parent) {
    SceneObject& area = TouchArea(parent, "MoveStick", ui::At(ui::kBottomLeft, {}, kStickArea));
    // The drawn base spans 96 to 416 units both ways inside a touch area of 640 by 560, so a thumb
    // may also land well beside it.
    SceneObject& base =
        ui::ControlFace(area, {.name = "StickBase"}, ui::At(ui::kBottomLeft, Vec2(kStickInset), Vec2(kStickSize)));
    const std::pair<const char*, Vec2> keys[] = {{"W", {0, 1}}, {"A", {-1, 0}}, {"S", {0, -1}}, {"D", {1, 0}}};
    // The caps sit at the stick's full travel, 112 units from the middle, where the knob's centre
    // ends up when pushed all the way.
    for (const auto& [key, direction] : keys) ui::KeyCap(base, key, ui::At(ui::kMiddle, direction * kStickTravel));
    Image& knob = ui::Shape(base, "Knob", ui::kText, ui::kRound, ui::At(ui::kMiddle, {}, Vec2(kKnobSize)));
    ui::Symbol(knob.Owner(), "directions_walk", ui::kInk, ui::Sized(kKnobSize * 0.55f, kKnobSize * 0.55f));

    auto& stick = area.Add<onfoot::UI_Joystick>();
    stick.background = base.Get<UiRect>();
    stick.knob = knob.Get<UiRect>();
    stick.group = area.Add<UiGroup>();
    // The group starts at the idle alpha, so the stick looks the same before its first touch as
    // when it rests later.
    stick.group->alpha = stick.idleAlpha = kRestingAlpha;
    stick.radius = kStickTravel;
    stick.resetOnRelease = true;
    return stick;
}

Button& BuildDashButton(SceneObject& parent) {
    const ui::ButtonInfo info{"Dash", "DASH", "directions_run", OnFootBindings::kDashKey, ui::kAccent};
    return ui::MakeButton(ui::ControlFace(parent, info, ui::AtEdge(ui::kBottomRight, Vec2(kDashSize))));
}

}  // namespace

onfoot::UIMobileControlsManager& BuildOnFootControls(SceneObject& parent) {
    SceneObject& root = ui::Area(parent, "OnFootControls");
    SceneObject& panel = ui::Area(root, "Panel");
    auto& controls = root.Add<onfoot::UIMobileControlsManager>();
    controls.UI_MobileControlsPanel = panel;
    // It fills the panel and overlaps the stick and the button, so it is added first and they come
    // after it among the panel's children.
    TouchArea(panel, "LookArea", ui::Fill()).Add<AreaLook>().UIControls = controls;
    controls.MoveStick = BuildMoveStick(panel);
    controls.Dash = BuildDashButton(panel);
    return controls;
}
