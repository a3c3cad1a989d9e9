#include "game/ui/menus/reveals/tier_ui_events.hpp"

#include "engine/canvas/canvas.hpp"
#include "kits/tween/canvas_tweens.hpp"
#include "kits/tween/transform_tweens.hpp"

void TierUiEvents::OnEnable() {
    Transform& body = GetTransform();
    body.SetLocalScale(Vec3(startScale));
    body.SetLocalEulerAngles({});
    clip = {tween::Scale(body, 1.0f, actionCue).SetEase(Ease::OutBack),
            tween::Spin(body, {0.0f, 0.0f, turn}, actionCue),
            tween::DelayedCall(this, soundCue, &TierUiEvents::OnSoundEffect),
            tween::DelayedCall(this, actionCue, &TierUiEvents::OnActionStart), Tween()};
    const Ref<UiGroup> group = Get<UiGroup>();
    if (!group) return;
    group->alpha = 1.0f;
    if (fadesAfterAction >= 0.0f) clip[4] = tween::Fade(group, 0.0f, fadesAfterAction).SetDelay(actionCue);
}

void TierUiEvents::OnDisable() {
    // Tweens outlive an inactive target; a clip must not.
    for (const Tween& part : clip) part.Kill();
}
