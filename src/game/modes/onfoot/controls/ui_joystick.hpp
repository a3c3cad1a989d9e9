#pragma once

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/pointer.hpp"

namespace Tarnwick::ReusableAssets::OnFootCharacter {

enum class JoystickMoveType { XY, X, Y };

/// An on-screen stick. Its object is the area that takes the finger.
class UI_Joystick final : public Component, public PointerHandler, public DragHandler {
public:
    Event<bool> OnSelectionStateChanged;
    /// At every drag and release, and when it is disabled.
    Event<Vec2> OnJoystickDrag;

    Ref<UiRect> background;
    Ref<UiRect> knob;  ///< A child of the background, at its middle.
    Ref<UiGroup> group;
    JoystickMoveType moveType = JoystickMoveType::XY;
    bool allowBackgroundMove = true;  ///< The stick comes to the finger.
    bool resetOnRelease = false;
    float radius = 100.0f;   ///< Canvas units of the knob's travel.
    float idleAlpha = 0.2f;  ///< After a release.

    /// At most of length 1.
    Vec2 Direction() const { return direction; }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override { Release(pointer.pointerId == touchID); }

private:
    void OnCreate() override { startPos = background->Position(); }
    void OnDisable() override { Release(true); }

    void Release(bool centreKnob);
    void FadeTo(float alpha) const;

    Vec2 startPos;
    int touchID = 0;
    Vec2 direction;
};

}  // namespace Tarnwick::ReusableAssets::OnFootCharacter
