/*
 * Works out rotation and velocity for each way the driver can move, and picks the next state after
 * each motor step. The states read inputs, motor and settings from the driver they share. Idle
 * borrows Moving's turning, and a dash also runs the state that would follow it and blends the two
 * results.
 */
#include "game/modes/onfoot/player_states.hpp"

#include "game/modes/onfoot/cameras/camera_controller_base.hpp"
#include "game/modes/onfoot/player_controller.hpp"

namespace Tarnwick::ReusableAssets::OnFootCharacter {

namespace {

constexpr float kDashTurnRate = 20.0f;  ///< Per second.

/// A normalised straight blend, the shorter way round.
Quat Nlerp(const Quat& from, const Quat& to, float weight) {
    const float t = Clamp01(weight);
    // A quaternion and its negative are the same rotation, so a negative dot flips the target. The
    // weight is clamped because callers pass rate times time, which a long step can take above 1.
    return glm::normalize(from * (1.0f - t) + to * (t * Sign(Dot(from, to))));
}

}  // namespace

bool PlayerStateBase::HasMoveInput() const { return LengthSquared(_ctx.MoveInputVector) > 0.0f; }

void PlayerStateBase::ApplyGravityAndDrag(Vec3& velocity, float deltaTime) const {
    velocity += _ctx.SharedSettings->Gravity * deltaTime;
    // Dividing, rather than multiplying by 1 - drag * time, can never reverse the velocity,
    // however long the step.
    velocity /= 1.0f + _ctx.SharedSettings->Drag * deltaTime;
}

void PlayerStateBase::CheckDash() const {
    if (!std::exchange(_ctx.DashDown, false)) return;
    // Unlike walking, a dash takes the input as a direction in the world.
    _ctx.Dash(HasMoveInput() ? _ctx.MoveInputVector : _ctx.GetTransform().Forward());
}

void PlayerState_Idle::UpdateRotation(Quat& currentRotation, float deltaTime) {
    _ctx.States.Moving().UpdateRotation(currentRotation, deltaTime);
}

void PlayerState_Idle::UpdateVelocity(Vec3& currentVelocity, float deltaTime) {
    currentVelocity = kUp * currentVelocity.y;
    ApplyGravityAndDrag(currentVelocity, deltaTime);
}

void PlayerState_Idle::CheckSwitchState() {
    if (HasMoveInput()) _ctx.TransitionToState(_ctx.States.Moving());
    CheckDash();
}

void PlayerState_Moving::UpdateRotation(Quat& currentRotation, float deltaTime) {
    if (!HasMoveInput()) return;
    const float rate = PlayerSharedSettings::Instance()->OrientationSharpness * Length(_ctx.MoveInputVector);
    const Quat target = LookRotation(WantedDirection(), _ctx.Motor->CharacterUp());
    currentRotation = Nlerp(currentRotation, target, rate * deltaTime);
}

void PlayerState_Moving::UpdateVelocity(Vec3& currentVelocity, float deltaTime) {
    if (_ctx.Motor->Ground().isStable) {
        MoveOnGround(currentVelocity, deltaTime);
        return;
    }
    if (HasMoveInput()) SteerInAir(currentVelocity, deltaTime);
    ApplyGravityAndDrag(currentVelocity, deltaTime);
}

void PlayerState_Moving::CheckSwitchState() {
    // Idle drops all level speed at once, so Moving stays in charge until the driver has stopped,
    // or the slow-down would be cut short.
    if (!HasMoveInput() && LengthSquared(_ctx.Motor->Velocity()) == 0.0f) _ctx.TransitionToState(_ctx.States.Idle());
    CheckDash();
}

Vec3 PlayerState_Moving::WantedDirection() const {
    return FromYaw(CameraControllerBase::Instance->GetTransform().Yaw()) * _ctx.MoveInputVector;
}

void PlayerState_Moving::MoveOnGround(Vec3& velocity, float deltaTime) const {
    const CharacterMotor& motor = *_ctx.Motor;
    const PlayerSharedSettings& settings = *_ctx.SharedSettings;
    // Only the direction is bent to the slope; the length is kept, so a slope does not change the
    // speed.
    const auto alongSlope = [&motor](const Vec3& vector) {
        return motor.DirectionTangentToSurface(vector, motor.Ground().normal) * Length(vector);
    };
    const Vec3 target = alongSlope(WantedDirection()) * settings.MaxStableMoveSpeed;
    velocity = Lerp(alongSlope(velocity), target, DampFactor(settings.StableMovementSharpness, deltaTime));
}

void PlayerState_Moving::SteerInAir(Vec3& velocity, float deltaTime) const {
    const PlayerSharedSettings& settings = *_ctx.SharedSettings;
    const CharacterMotor::Grounding& ground = _ctx.Motor->Ground();
    const Vec3 up = _ctx.Motor->CharacterUp();
    const Vec3 level = ProjectOnPlane(velocity, up);

    Vec3 added = WantedDirection() * (settings.AirAccelerationSpeed * deltaTime);
    // With a limit of 15, a level speed of 14.9 and a push of 0.3 straight ahead, only 0.1 is
    // added. At or above the limit, a forward push loses its part along the motion and just
    // steers, while a backward one stays whole and brakes.
    if (Length(level) < settings.MaxAirMoveSpeed) {
        added = ClampLength(level + added, settings.MaxAirMoveSpeed) - level;
    } else if (Dot(level, added) > 0.0f) {
        added = ProjectOnPlane(added, Normalize(level));
    }
    // A steep face must not be climbed from the air.
    if (ground.foundAny && Dot(velocity + added, added) > 0.0f) {
        // The double cross product is the level part of the ground's normal: up (0, 1, 0) and
        // normal (0.8, 0.6, 0) give (0.8, 0, 0), so the push along x goes and that along z stays.
        added = ProjectOnPlane(added, Normalize(Cross(Cross(up, ground.normal), up)));
    }
    velocity += added;
}

void PlayerState_Dash::UpdateRotation(Quat& currentRotation, float deltaTime) {
    const Quat facing = LookRotation(_ctx.DashVector, _ctx.Motor->CharacterUp());
    const Quat dashing = Nlerp(currentRotation, facing, kDashTurnRate * deltaTime);
    // The dash's own rotation is worked out before this call, which overwrites currentRotation;
    // UpdateVelocity keeps the same order.
    NextState().UpdateRotation(currentRotation, deltaTime);
    currentRotation = Nlerp(dashing, currentRotation, NextStateWeight());
}

void PlayerState_Dash::UpdateVelocity(Vec3& currentVelocity, float deltaTime) {
    const float speed = _ctx.SharedSettings->DashCurve.Evaluate(Progress());
    Vec3 dashing = Flatten(_ctx.DashVector) * speed + kUp * currentVelocity.y;
    ApplyGravityAndDrag(dashing, deltaTime);
    NextState().UpdateVelocity(currentVelocity, deltaTime);
    currentVelocity = Lerp(dashing, currentVelocity, NextStateWeight());
}

// A dash requested meanwhile is not looked at here; it waits in DashDown until the following state
// checks it.
void PlayerState_Dash::CheckSwitchState() {
    if (Time::Now() > _startTime + _duration) _ctx.TransitionToState(NextState());
}

void PlayerState_Dash::EnterState() {
    _startTime = Time::Now();
    _duration = _ctx.SharedSettings->DashDuration;
}

float PlayerState_Dash::Progress() const { return (Time::Now() - _startTime) / _duration; }

PlayerStateBase& PlayerState_Dash::NextState() const {
    // Chosen afresh at each call, so letting go of the stick in mid-dash changes what is blended
    // in.
    return HasMoveInput() ? _ctx.States.Moving() : _ctx.States.Idle();
}

float PlayerState_Dash::NextStateWeight() const {
    // With the default curve and a dash of 0.8 s, the following state has no say until 0.64 s and
    // full say at the end.
    return _ctx.SharedSettings->DashCurveInterpolationToNextState.Evaluate(Progress());
}

void PlayerState_Dead::SetMotorEnabled(bool enabled) const {
    _ctx.Motor->SetEnabled(enabled);
    _ctx.Motor->capsule->SetEnabled(enabled);
}

}  // namespace Tarnwick::ReusableAssets::OnFootCharacter
