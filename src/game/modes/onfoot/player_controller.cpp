/*
 * Stores the inputs for the states to read, announces them, and hands the motor's questions to the
 * current state. OrderedAwake enters a state before it gives itself to the motor, because those
 * calls dereference CurrentState without a test.
 */
#include "game/modes/onfoot/player_controller.hpp"

namespace Tarnwick::ReusableAssets::OnFootCharacter {

void PlayerController::TransitionToState(PlayerStateBase& state) {
    LastState = CurrentState;
    if (CurrentState != nullptr) CurrentState->ExitState();
    // Set before EnterState, so the entering state already sees itself as current; listeners hear
    // of the change only after that.
    CurrentState = &state;
    CurrentState->EnterState();
    OnPlayerStateChanged.Raise(LastState, CurrentState);
}

void PlayerController::Dash(const Vec3& direction) {
    // With a cooldown of 4, a dash at time 10 blocks others until 14.
    if (Time::Now() - m_LastDashTime < SharedSettings->DashCooldown) return;
    m_LastDashTime = Time::Now();
    DashVector = direction;
    TransitionToState(States.Dash());
}

void PlayerController::PerformMoveVector(const Vec3& input) {
    MoveInputVector = input;
    OnMoveDirection.Raise(input);
}

void PlayerController::PerformLookVector(const Vec3& input) {
    LookInputVector = input;
    OnLookDirection.Raise(input);
}

void PlayerController::OrderedAwake() {
    TransitionToState(States.InActive());
    Motor->controller = this;
    OnPlayerSpawned.Raise(*this);
}

void PlayerController::UpdateRotation(Quat& currentRotation, float deltaTime) {
    CurrentState->UpdateRotation(currentRotation, deltaTime);
}

void PlayerController::UpdateVelocity(Vec3& currentVelocity, float deltaTime) {
    CurrentState->UpdateVelocity(currentVelocity, deltaTime);
}

}  // namespace Tarnwick::ReusableAssets::OnFootCharacter
