/*
 * Turns the drag of the finger that pressed last into a direction of length 1 at most. A press may
 * bring the background to the finger, and then counts as a first drag; a release slides the
 * background home and fades the stick.
 */
#include "game/modes/onfoot/controls/ui_joystick.hpp"

#include "kits/tween/canvas_tweens.hpp"

namespace Tarnwick::ReusableAssets::OnFootCharacter {

namespace {

constexpr float kSettleTime = 0.1f;

}  // namespace

void UI_Joystick::OnPointerDown(const PointerEvent& pointer) {
    touchID = pointer.pointerId;
    OnSelectionStateChanged.Raise(true);
    if (allowBackgroundMove) {
        // A slide home that is still running must end first, or it would pull the background away
        // from the finger.
        tween::CompleteAll(background);
        background->SetScreenPosition(pointer.position);
    }
    OnDrag(pointer);
    FadeTo(1.0f);
}

void UI_Joystick::OnDrag(const PointerEvent& pointer) {
    if (pointer.pointerId == touchID) {
        // The scale turns screen pixels into canvas units: at a scale of 2 and a radius of 100,
        // 120 pixels become 60 and a direction of 0.6.
        Vec2 offset = ClampLength((pointer.position - background->ScreenPosition()) / Canvas::ScreenScale(), radius);
        if (moveType == JoystickMoveType::Y) offset.x = 0.0f;
        if (moveType == JoystickMoveType::X) offset.y = 0.0f;
        knob->SetPosition(offset);
        // Rounding leaves a trace under a finger that has not moved, which would count as input.
        constexpr float kLeastTravel = 0.5f;
        direction = Length(offset) < kLeastTravel ? Vec2() : offset / radius;
    }
    OnJoystickDrag.Raise(direction);
}

void UI_Joystick::Release(bool centreKnob) {
    tween::CompleteAll(background);
    tween::Slide(background, startPos, kSettleTime);
    if (centreKnob) {
        knob->SetPosition({});
        if (resetOnRelease) direction = {};
    }
    OnSelectionStateChanged.Raise(false);
    OnJoystickDrag.Raise(direction);
    FadeTo(idleAlpha);
}

void UI_Joystick::FadeTo(float alpha) const {
    tween::CompleteAll(group);
    tween::Fade(group, alpha, kSettleTime);
}

}  // namespace Tarnwick::ReusableAssets::OnFootCharacter
