/*
 * Plays one stage of a reveal. Opening activates the animated object, its relay's action cue fades
 * the caption in, and the end of that fade reports the stage as open; disabling or resetting the
 * stage brings back the hidden look.
 */
#include "game/ui/menus/reveals/reveal_stage_element.hpp"

#include "engine/canvas/canvas.hpp"
#include "game/ui/menus/reveals/tier_ui_events.hpp"
#include "kits/tween/canvas_tweens.hpp"

void RevealStageElement::OnEnable() {
    if (!animatorEvent) return;
    Listen(animatorEvent->OnAction, &RevealStageElement::ShowText);
    Listen(animatorEvent->OnSoundEffectAction, &RevealStageElement::PlaySound);
}

void RevealStageElement::Hide() const {
    if (animatorEvent) animatorEvent->Owner().SetActive(false);
    if (textCanvasGroup) textCanvasGroup->alpha = 0.0f;
}

void RevealStageElement::Open() {
    elementState = UIElementState::Close;
    if (animatorEvent) animatorEvent->Owner().SetActive(true);
    OnOpenElement.Raise();
}

void RevealStageElement::ShowText() {
    textCanvasGroup->alpha = 0.0f;
    // OpenFinished hangs on the fade, so whatever waits for this stage starts captionFade seconds
    // after the cue.
    tween::Fade(textCanvasGroup, 1.0f, captionFade).OnComplete(this, &RevealStageElement::OpenFinished);
}

void RevealStageElement::Close() {
    // The sequence has no steps: closing moves nothing, and OnCloseElement comes from its
    // completion.
    tween::Sequence(this).OnComplete(this, [this] { OnCloseElement.Raise(); });
}

void RevealStageElement::HandleOnClose() {
    elementState = UIElementState::Close;
    OnCloseFinished.Raise();
}

void RevealStageElement::OnReset() {
    Hide();
    elementState = UIElementState::Close;
}
