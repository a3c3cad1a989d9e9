#pragma once

#include "game/modes/onfoot/orderable_behaviour.hpp"
#include "game/modes/onfoot/player_shared_settings.hpp"
#include "game/modes/onfoot/player_states.hpp"
#include "kits/character/character_motor.hpp"

namespace Tarnwick::ReusableAssets::OnFootCharacter {

/// The walking driver: holds the inputs, and lets its current state answer the motor. It begins inactive; whoever
/// spawns it gives it a follow camera and then calls `TransitionToState(States.Idle())`.
class PlayerController final : public OrderableBehaviour, public CharacterBrain {
public:
    static inline Event<PlayerController&> OnPlayerSpawned;
    static inline Event<PlayerController&> OnPlayerDespawned;

    Event<Vec3> OnMoveDirection;
    Event<Vec3> OnLookDirection;
    /// From and to; from none the first time.
    Event<const PlayerStateBase*, const PlayerStateBase*> OnPlayerStateChanged;

    Ref<CharacterMotor> Motor;
    Ref<Transform> MeshRoot;  ///< The visible model's parent.
    Ref<Transform> CameraFollowPoint;
    Ref<PlayerSharedSettings> SharedSettings;

    Vec3 MoveInputVector;  ///< (x, 0, y) of the stick, not yet turned by the camera.
    Vec3 LookInputVector;  ///< A rate of turn, which holds until the next look input.
    Vec3 DashVector;
    bool DashDown = false;  ///< A request that waits for the next physics step.

    PlayerStatesFactory States{*this};
    PlayerStateBase* CurrentState = nullptr;
    PlayerStateBase* LastState = nullptr;

    /// Also from a state to itself.
    void TransitionToState(PlayerStateBase& state);
    /// Does nothing during the cooldown.
    void Dash(const Vec3& direction);

    void PerformMoveVector(const Vec3& input);
    void PerformLookVector(const Vec3& input);
    void PerformDash() { DashDown = true; }

    void OrderedAwake() override;
    void OrderedOnDestroy() override { OnPlayerDespawned.Raise(*this); }

private:
    void UpdateRotation(Quat& currentRotation, float deltaTime) override;
    void UpdateVelocity(Vec3& currentVelocity, float deltaTime) override;
    void AfterCharacterUpdate(float /*deltaTime*/) override { CurrentState->CheckSwitchState(); }

    float m_LastDashTime = 0.0f;
};

}  // namespace Tarnwick::ReusableAssets::OnFootCharacter
