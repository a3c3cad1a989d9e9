#pragma once

#include "engine/canvas/pointer.hpp"
#include "engine/scene/component.hpp"
#include "game/modes/onfoot/on_foot.hpp"

class Button;

namespace Tarnwick::ReusableAssets::OnFootCharacter {

class UI_Joystick;

/// Passes the on-screen sticks and the dash button on to the driver that was registered last, if there is one.
class UIMobileControlsManager final : public Component {
public:
    Event<PlayerInputController&> OnPlayerRegistered;

    Ref<SceneObject> UI_MobileControlsPanel;
    Ref<UI_Joystick> MoveStick;
    Ref<UI_Joystick> LookStick;  ///< May be left out in favour of an AreaLook.
    Ref<Button> Dash;
    bool isTouchPlatform = true;  ///< The mouse is a finger, so the desktop counts as one.

    Ref<PlayerInputController> PlayerInput() const { return m_PlayerInputController; }
    void SetPlayerInput(PlayerInputController& playerInputController);

    /// Shows the panel only if there is a driver to control.
    void Activate() { UI_MobileControlsPanel->SetActive(isTouchPlatform && m_PlayerInputController); }
    void Deactivate() { UI_MobileControlsPanel->SetActive(false); }

private:
    void OnCreate() override;
    void OnMoveDrag(Vec2 input);
    void OnLookDrag(Vec2 input);
    void UI_Dash();

    Ref<PlayerInputController> m_PlayerInputController;
};

}  // namespace Tarnwick::ReusableAssets::OnFootCharacter

/// A part of the screen that turns the follow camera when it is dragged.
class AreaLook final : public Component, public DragHandler {
public:
    Ref<onfoot::UIMobileControlsManager> UIControls;

    void OnDrag(const PointerEvent& pointer) override { Look(pointer.delta); }
    void OnEndDrag(const PointerEvent&) override { Look({}); }

private:
    /// Hidden in the middle of a drag, it would never hear the end.
    void OnDisable() override { Look({}); }

    void Look(Vec2 pixels) const;
};
