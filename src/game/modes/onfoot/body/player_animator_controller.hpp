#pragma once

#include "game/modes/onfoot/orderable_behaviour.hpp"

class Animator;

namespace Tarnwick::ReusableAssets::OnFootCharacter {

/// Keeps the parameters of the current model's animator in step with the driver. It must wake before the skin
/// controller, to hear of the first model.
class PlayerAnimatorController final : public OrderableBehaviour {
public:
    Ref<PlayerSkinController> PlayerSkin;
    Ref<PlayerController> Player;
    float animationScaler = 1.0f;  ///< 1 at rest; each move input that arrives takes it nearer to 2.

    void OrderedAwake() override;
    void OrderedUpdate() override;

private:
    void OnSkinChanged(PlayerSkinAttributes& skinAttributes);
    void PlayerInput_OnMoveDirection(Vec3 moveInput);
    void Player_OnPlayerStateChanged(const PlayerStateBase* fromState, const PlayerStateBase* toState);

    Ref<Animator> _animator;
    Vec3 _lastRawMoveInput;
};

}  // namespace Tarnwick::ReusableAssets::OnFootCharacter
