/*
 * Polls the actions each frame and forwards changes; enabling and each game state change resend
 * the held keys and stop any turn.
 */
#include "game/modes/onfoot/controls/on_foot_bindings.hpp"

#include "engine/input/input.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/modes/onfoot/controls/player_input_controller.hpp"

void OnFootBindings::OnEnable() {
    Listen(PlayerManager::GameStateChanged, &OnFootBindings::CatchUp);
    CatchUp();
}

void OnFootBindings::Update() {
    if (move.Changed()) target->INPUT_Move(move.Value());
    // A press during a pause would wait for its end.
    if (Time::Scale() > 0.0f) target->INPUT_Dash(dash);

    const Vec2 mouseDelta = input::IsHeld(MouseButton::Right) ? input::MouseDelta() : Vec2();
    // When the mouse stops or the button is let go, the delta changes to zero once, and that ends
    // the turn.
    if (std::exchange(lastMouseDelta, mouseDelta) != mouseDelta) target->INPUT_LookMouse(mouseDelta);
}

void OnFootBindings::CatchUp() {
    target->INPUT_Move(move.Value());
    target->FEED_LookVector({});
}
