/*
 * Subscribes to the sticks and the button once, at creation, and looks up the registered driver at
 * each event, so a change of driver needs no new subscriptions. Input that comes before a driver
 * is registered is dropped, not kept.
 */
#include "game/modes/onfoot/controls/ui_mobile_controls_manager.hpp"

#include "engine/canvas/controls/button.hpp"
#include "game/modes/onfoot/controls/player_input_controller.hpp"
#include "game/modes/onfoot/controls/ui_joystick.hpp"

namespace Tarnwick::ReusableAssets::OnFootCharacter {

void UIMobileControlsManager::SetPlayerInput(PlayerInputController& playerInputController) {
    // Stored before the event is raised, so that a listener which calls PlayerInput() or
    // Activate() already finds the new driver.
    m_PlayerInputController = playerInputController;
    OnPlayerRegistered.Raise(playerInputController);
}

void UIMobileControlsManager::OnCreate() {
    MoveStick->OnJoystickDrag.Subscribe(this, &UIMobileControlsManager::OnMoveDrag);
    if (LookStick) LookStick->OnJoystickDrag.Subscribe(this, &UIMobileControlsManager::OnLookDrag);
    Dash->OnClick.Subscribe(this, &UIMobileControlsManager::UI_Dash);
}

void UIMobileControlsManager::OnMoveDrag(Vec2 input) {
    if (m_PlayerInputController) m_PlayerInputController->UI_MoveStick(input);
}

void UIMobileControlsManager::OnLookDrag(Vec2 input) {
    if (m_PlayerInputController) m_PlayerInputController->UI_LookStick(input);
}

void UIMobileControlsManager::UI_Dash() {
    if (m_PlayerInputController) m_PlayerInputController->FEED_Dash();
}

}  // namespace Tarnwick::ReusableAssets::OnFootCharacter

void AreaLook::Look(Vec2 pixels) const {
    if (const auto driver = UIControls->PlayerInput()) driver->UI_LookArea(pixels);
}
