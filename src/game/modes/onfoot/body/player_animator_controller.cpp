/*
 * Feeds the skin's animator from the character's speed, input and state. The animator arrives with
 * OnSkinChanged, and until then no parameter is set. The input handler keeps the last input and a
 * growing scale, which OrderedUpdate writes out in each frame together with the speed; state
 * changes drive death and dashing.
 */
#include "game/modes/onfoot/body/player_animator_controller.hpp"

#include "engine/animation/animator.hpp"
#include "game/modes/onfoot/body/player_skin_controller.hpp"
#include "game/modes/onfoot/cameras/camera_controller_base.hpp"
#include "game/modes/onfoot/player_controller.hpp"

namespace Tarnwick::ReusableAssets::OnFootCharacter {

namespace {

constexpr AnimatorParameter PARAM_LOCAL_FORWARD_SPEED_FLOAT = "Vertical";
constexpr AnimatorParameter PARAM_LOCAL_HORIZONTAL_SPEED_FLOAT = "Horizontal";
constexpr AnimatorParameter PARAM_GROUND_SPEED_FLOAT = "Speed";  ///< Metres a second, by which the feet keep pace.
constexpr AnimatorParameter PARAM_STATE_INT = "State";           ///< 1 while there is move input.
constexpr AnimatorParameter PARAM_IDLE_BOOL = "Idle";
constexpr AnimatorParameter PARAM_WALKING_BOOL = "Walking";
constexpr AnimatorParameter PARAM_RUNNING_BOOL = "Running";
constexpr AnimatorParameter PARAM_DEAD_BOOL = "Dead";
constexpr AnimatorParameter PARAM_DASHING_TRIGGER = "Dash";

constexpr float kSlowestWalk = 0.01f;  ///< Metres a second.
constexpr float kFastestWalk = 2.0f;
// Shorter input than this counts as none.
constexpr float kLeastInput = 1e-5f;
// The scale climbs from 1 towards this while input lasts.
constexpr float kFullScale = 2.0f;
constexpr float kScaleRate = 5.0f;  ///< Per second.

}  // namespace

void PlayerAnimatorController::OrderedAwake() {
    Player->OnMoveDirection.Subscribe(this, &PlayerAnimatorController::PlayerInput_OnMoveDirection);
    Player->OnPlayerStateChanged.Subscribe(this, &PlayerAnimatorController::Player_OnPlayerStateChanged);
    PlayerSkin->OnSkinChanged.Subscribe(this, &PlayerAnimatorController::OnSkinChanged);
    animationScaler = 1.0f;
}

void PlayerAnimatorController::OrderedUpdate() {
    if (!Player || !_animator || !CameraControllerBase::Instance) return;
    // The whole velocity, vertical part included, chooses between the three flags: 1.5 or 2.0 is
    // walking, 2.1 is running. The ground speed below uses the flattened velocity instead.
    const float speed = Length(Player->Motor->Velocity());
    _animator->SetBool(PARAM_IDLE_BOOL, speed < kSlowestWalk);
    _animator->SetBool(PARAM_WALKING_BOOL, speed > kSlowestWalk && speed <= kFastestWalk);
    _animator->SetBool(PARAM_RUNNING_BOOL, speed > kFastestWalk);
    _animator->SetFloat(PARAM_GROUND_SPEED_FLOAT, Length(Flatten(Player->Motor->Velocity())));
    _animator->SetFloat(PARAM_LOCAL_FORWARD_SPEED_FLOAT, animationScaler);
    // Sideways input grows with the scale: -0.5 at a scale of 2 gives -1.
    _animator->SetFloat(PARAM_LOCAL_HORIZONTAL_SPEED_FLOAT, _lastRawMoveInput.x * animationScaler);
}

void PlayerAnimatorController::OnSkinChanged(PlayerSkinAttributes& skinAttributes) {
    _animator = skinAttributes.Animator;
}

void PlayerAnimatorController::PlayerInput_OnMoveDirection(Vec3 moveInput) {
    // Stored before the check, so that a skin which arrives later starts from the latest input.
    _lastRawMoveInput = moveInput;
    if (!_animator) return;
    const bool hasInput = Length(moveInput) >= kLeastInput;
    _animator->SetInteger(PARAM_STATE_INT, hasInput ? 1 : 0);
    // Each call closes part of the gap to 2: with a delta of 0.02 the part is a tenth, so 1
    // becomes 1.1 and then 1.19. Without input the scale drops back to 1 at once.
    animationScaler = hasInput ? Lerp(animationScaler, kFullScale, kScaleRate * Time::Delta()) : 1.0f;
}

void PlayerAnimatorController::Player_OnPlayerStateChanged(const PlayerStateBase* /*fromState*/,
                                                           const PlayerStateBase* toState) {
    if (!_animator) return;
    // Written on every state change, so leaving the dead state clears it. States are compared by
    // address.
    _animator->SetBool(PARAM_DEAD_BOOL, toState == &Player->States.Dead());
    if (toState == &Player->States.Dash()) _animator->SetTrigger(PARAM_DASHING_TRIGGER);
}

}  // namespace Tarnwick::ReusableAssets::OnFootCharacter
