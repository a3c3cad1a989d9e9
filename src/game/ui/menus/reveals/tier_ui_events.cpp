/*
 * Drives a reveal stage from timed cues. Opening a stage activates its relay's object, and a clip
 * there raises the sound cue and then the action cue through that relay. The stage answers with
 * its own sound event and with the caption's fade, and counts as open only when the fade has
 * ended. Slots of the next-tier reveal use the same states but slide between two positions
 * instead.
 */
#include "game/ui/menus/reveals/tier_ui_events.hpp"

#include "engine/canvas/canvas.hpp"
#include "kits/tween/canvas_tweens.hpp"
#include "kits/tween/transform_tweens.hpp"

void RevealClip::OnEnable() {
    const Ref<TierUiEvents> relay = Owner().Get<TierUiEvents>();
    Transform& transform = GetTransform();
    // Every activation replays the clip, so what is left of an earlier burst must not pull against
    // the new start pose.
    tween::KillAll(transform);
    transform.SetLocalScale(Vec3(startScale));
    transform.SetLocalEulerAngles({0.0f, 0.0f, -spin});
    tween::Scale(transform, 1.0f, actionCue).SetEase(Ease::OutBack);
    // The turn ends at no rotation: a spin of 90 starts at -90 degrees and is level when the
    // action cue comes.
    if (spin != 0.0f) tween::RotateLocal(transform, Quat(), actionCue);
    tween::DelayedCall(this, soundCue, [relay] {
        if (relay) relay->OnSoundEffect();
    });
    tween::DelayedCall(this, actionCue, [relay] {
        if (relay) relay->OnActionStart();
    });
}

void TierUIAnimationElement::Hide() {
    // The clip plays on activation, so the object has to be inactive before the next Open for it
    // to play again.
    if (animatorEvent) animatorEvent->Owner().SetActive(false);
    if (textCanvasGroup) textCanvasGroup->alpha = 0.0f;
}

void TierUIAnimationElement::OnCreate() { Hide(); }

void TierUIAnimationElement::OnEnable() {
    if (!animatorEvent) return;
    Listen(animatorEvent->OnAction, &TierUIAnimationElement::ShowText);
    Listen(animatorEvent->OnSoundEffectAction, &TierUIAnimationElement::PlaySound);
}

void TierUIAnimationElement::OnDisable() { Hide(); }

void TierUIAnimationElement::Open() {
    elementState = UIElementState::Close;
    if (animatorEvent) animatorEvent->Owner().SetActive(true);
    OnOpenElement.Raise();
}

void TierUIAnimationElement::ShowText() {
    // Without a caption to fade, the stage is open as soon as the action cue arrives.
    if (!textCanvasGroup) {
        OpenFinished();
        return;
    }
    textCanvasGroup->alpha = 0.0f;
    tween::Fade(textCanvasGroup, 1.0f, captionFade).OnComplete(this, &TierUIAnimationElement::OpenFinished);
}

void TierUIAnimationElement::OpenFinished() {
    elementState = UIElementState::Open;
    OnOpenFinished.Raise();
}

void TierUIAnimationElement::Close() {
    tween::Sequence(this).OnComplete(this, [this] { OnCloseElement.Raise(); });
}

void TierUIAnimationElement::HandleOnClose() {
    elementState = UIElementState::Close;
    OnCloseFinished.Raise();
}

void TierUIAnimationElement::OnReset() {
    Hide();
    elementState = UIElementState::Close;
}

Tween TierChallengeUIElementMover::Slide(const Transform& to, float duration) {
    const auto get = [this] { return GetTransform().LocalPosition(); };
    const auto set = [this](const Vec3& position) { GetTransform().SetLocalPosition(position); };
    // An opening and a closing slide drive the same position, so the newer one replaces the older.
    tween::KillAll(this);
    return tween::To(this, get, set, to.LocalPosition(), duration).Unscaled();
}

void TierChallengeUIElementMover::Open() {
    elementState = UIElementState::Close;
    // The slide's end raises OnOpenElement; the state stays Close until HandleOnOpen is called.
    if (onOpenPostion) Slide(*onOpenPostion, durationToMove).OnComplete(this, [this] { OpenFinished(); });
}

void TierChallengeUIElementMover::Close() {
    if (onClosePosition) Slide(*onClosePosition, moveBack).OnComplete(this, [this] { HandleOnClose(); });
}

void TierChallengeUIElementMover::HandleOnClose() {
    elementState = UIElementState::Close;
    OnCloseFinished.Raise();
}
