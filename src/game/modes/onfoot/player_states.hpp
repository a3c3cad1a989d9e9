#pragma once

#include "engine/core/math.hpp"
#include "game/modes/onfoot/on_foot.hpp"

namespace Tarnwick::ReusableAssets::OnFootCharacter {

/// One way for the walking driver to answer its motor. By default it stands still for ever.
class PlayerStateBase {
public:
    explicit PlayerStateBase(PlayerController& controller) : _ctx(controller) {}
    PlayerStateBase(const PlayerStateBase&) = delete;
    PlayerStateBase& operator=(const PlayerStateBase&) = delete;
    virtual ~PlayerStateBase() = default;

    virtual void UpdateRotation(Quat& /*currentRotation*/, float /*deltaTime*/) {}
    virtual void UpdateVelocity(Vec3& currentVelocity, float /*deltaTime*/) { currentVelocity = {}; }
    /// After each physics step.
    virtual void CheckSwitchState() {}
    virtual void EnterState() {}
    virtual void ExitState() {}

protected:
    bool HasMoveInput() const;
    void ApplyGravityAndDrag(Vec3& velocity, float deltaTime) const;
    /// Uses up a waiting dash request, whether or not the cooldown lets it through.
    void CheckDash() const;

    PlayerController& _ctx;
};

/// From its creation until it has been given a camera.
class PlayerState_InActive final : public PlayerStateBase {
public:
    using PlayerStateBase::PlayerStateBase;
};

class PlayerState_Idle final : public PlayerStateBase {
public:
    using PlayerStateBase::PlayerStateBase;

    void UpdateRotation(Quat& currentRotation, float deltaTime) override;
    void UpdateVelocity(Vec3& currentVelocity, float deltaTime) override;
    void CheckSwitchState() override;
};

/// Goes where the move input points, as seen from the follow camera.
class PlayerState_Moving final : public PlayerStateBase {
public:
    using PlayerStateBase::PlayerStateBase;

    void UpdateRotation(Quat& currentRotation, float deltaTime) override;
    void UpdateVelocity(Vec3& currentVelocity, float deltaTime) override;
    void CheckSwitchState() override;

private:
    Vec3 WantedDirection() const;
    void MoveOnGround(Vec3& velocity, float deltaTime) const;
    void SteerInAir(Vec3& velocity, float deltaTime) const;
};

/// A timed burst along the dash vector, which towards its end blends into the state that will follow.
class PlayerState_Dash final : public PlayerStateBase {
public:
    using PlayerStateBase::PlayerStateBase;

    void UpdateRotation(Quat& currentRotation, float deltaTime) override;
    void UpdateVelocity(Vec3& currentVelocity, float deltaTime) override;
    void CheckSwitchState() override;
    void EnterState() override;

private:
    float Progress() const;
    PlayerStateBase& NextState() const;
    float NextStateWeight() const;

    float _startTime = 0.0f;
    float _duration = 0.0f;
};

/// Switches the motor off, so only a transition from outside ends it.
class PlayerState_Dead final : public PlayerStateBase {
public:
    using PlayerStateBase::PlayerStateBase;

    void EnterState() override { SetMotorEnabled(false); }
    void ExitState() override { SetMotorEnabled(true); }

private:
    void SetMotorEnabled(bool enabled) const;
};

/// Holds one controller's states, which are reused at every entry.
class PlayerStatesFactory {
public:
    explicit PlayerStatesFactory(PlayerController& controller)
        : _inActiveState(controller),
          _idleState(controller),
          _movingState(controller),
          _dashState(controller),
          _deadState(controller) {}

    PlayerStateBase& InActive() { return _inActiveState; }
    PlayerStateBase& Idle() { return _idleState; }
    PlayerStateBase& Moving() { return _movingState; }
    PlayerStateBase& Dash() { return _dashState; }
    PlayerStateBase& Dead() { return _deadState; }

private:
    PlayerState_InActive _inActiveState;
    PlayerState_Idle _idleState;
    PlayerState_Moving _movingState;
    PlayerState_Dash _dashState;
    PlayerState_Dead _deadState;
};

}  // namespace Tarnwick::ReusableAssets::OnFootCharacter
