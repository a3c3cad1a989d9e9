/*
 * Slides a reward panel's body between two positions and lets the element state run ahead of the
 * motion. The state changes when a slide starts, while the close button's use and the body's
 * visibility wait for a slide to end.
 */
#include "game/ui/menus/rewards/reward_panel_mover.hpp"

#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/ui_rect.hpp"
#include "kits/tween/canvas_tweens.hpp"

void RewardPanelMover::OnCreate() { objectToMove->Owner().SetActive(false); }

void RewardPanelMover::Start() {
    objectToMove->Owner().SetActive(false);
    elementState = UIElementState::Close;
}

Tween RewardPanelMover::Slide(const UiRect& to, float seconds) {
    return tween::Slide(objectToMove, to.Position(), seconds).Unscaled();
}

void RewardPanelMover::HandleOnOpen() {
    if (elementState == UIElementState::Close) {
        objectToMove->Owner().SetActive(true);
        closeButton->SetActive(true);
        closing->interactable = false;
        openTween = Slide(*onOpenPostion, durationToMove).OnComplete(this, [this] { closing->interactable = true; });
    }
    OpenFinished();
}

void RewardPanelMover::Close() {
    // HandleOnClose sets the state at once, so a second Close during the slide out stops here.
    if (elementState != UIElementState::Open) return;
    closing->interactable = false;
    closeTween = Slide(*onClosePosition, moveBack).OnComplete(this, [this] {
        objectToMove->Owner().SetActive(false);
        closeButton->SetActive(false);
        OnCloseElement.Raise();
    });
    // OnCloseFinished is therefore raised as the slide out starts, and OnCloseElement when it
    // ends.
    HandleOnClose();
}

void RewardPanelMover::HandleOnClose() {
    elementState = UIElementState::Close;
    OnCloseFinished.Raise();
}
