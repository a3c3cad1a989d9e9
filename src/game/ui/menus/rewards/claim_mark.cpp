/*
 * Grows a claimed mark from nothing to 1.3 times its size, then settles it at 1, in two chained
 * tweens.
 */
#include "game/ui/menus/rewards/claim_mark.hpp"

#include "kits/tween/transform_tweens.hpp"

void PopClaimMark(Component& cell, SceneObject& mark, std::function<void()> then) {
    constexpr float kOvershoot = 1.3f;
    constexpr float kGrowTime = 0.5f;    ///< Seconds.
    constexpr float kSettleTime = 0.2f;  ///< Seconds.
    Transform& body = mark.GetTransform();
    body.SetLocalScale(Vec3(0.0f));
    // `then` runs when the growth ends at 0.5 seconds, as the settling begins.
    tween::Scale(body, kOvershoot, kGrowTime).OnComplete(&cell, [&body, then = std::move(then)] {
        tween::Scale(body, 1.0f, kSettleTime).SetEase(Ease::InOutSine);
        then();
    });
}
