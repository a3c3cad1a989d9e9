/*
 * Runs the sequence shared by the full-screen reveals: opening restarts the children and the first
 * stage, its end opens the second stage, and the explosion's action cue fades the continue button
 * in. The two tier panels build on this as a chain. A finished tier opens the reward panel, whose
 * close cue opens the next-tier panel unless the tier was the last; whichever panel ends the chain
 * lets the map close again.
 */
#include "game/ui/menus/reveals/tier_panel_controllers.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/controls/button.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/ui/hud/map/mini_map_enlargement_handler.hpp"
#include "game/ui/hud/map/mini_map_tier_bar_handler.hpp"
#include "game/ui/menus/reveals/tier_ui_events.hpp"
#include "kits/tween/canvas_tweens.hpp"

// Each part is optional, but a missing one breaks the chain at its place, since the next step is
// started by the cue of the one before.
void RevealPanel::ListenToParts() {
    if (firstPart) {
        Listen(firstPart->OnOpenFinished, &RevealPanel::NewEventFinished);
        Listen(firstPart->OnEffectSound, &RevealPanel::FirstSoundEffect);
    }
    if (secondPart) {
        Listen(secondPart->OnOpenFinished, &RevealPanel::UnlockedFinished);
        Listen(secondPart->OnEffectSound, &RevealPanel::SecondSoundEffect);
    }
    if (explosionPart) {
        Listen(explosionPart->OnAction, &RevealPanel::ExplosionFinished);
        Listen(explosionPart->OnSoundEffectAction, &RevealPanel::ExploisionSoundEffect);
    }
}

void RevealPanel::DeactivateChildren() {
    for (Transform* child : List(GetTransform().Children())) child->Owner().SetActive(false);
}

// A group set explicitly takes precedence over the one on the button; the result is null when
// there is neither.
Ref<UiGroup> RevealPanel::ContinueGroup() const {
    if (pressToContinueGroup) return pressToContinueGroup;
    return pressToContinueButton ? pressToContinueButton->Get<UiGroup>() : nullptr;
}

void RevealPanel::HideButton() {
    if (pressToContinueButton) pressToContinueButton->interactable = false;
    const Ref<UiGroup> group = ContinueGroup();
    if (!group) return;
    // A button fade still running would go on raising the alpha, and its end would call OnFinish
    // and make the button usable too early.
    tween::KillAll(group);
    group->alpha = 0.0f;
    // Alpha alone does not stop a group from catching the pointer, so that is switched off
    // separately; OnFinish switches it on again.
    group->blocksPointer = false;
    group->interactable = false;
}

void RevealPanel::ResetPanel() {
    HideButton();
    if (firstPart) firstPart->OnReset();
    if (secondPart) secondPart->OnReset();
    DeactivateChildren();
}

void RevealPanel::OpenPanel() {
    HideButton();
    // Off and on again, so that every stage and content controller starts from its hidden look.
    DeactivateChildren();
    for (Transform* child : List(GetTransform().Children())) child->Owner().SetActive(true);
    if (firstPart) firstPart->Open();
}

void RevealPanel::NewEventFinished() {
    if (secondPart) secondPart->Open();
}

void RevealPanel::ExplosionFinished() {
    const Ref<UiGroup> group = ContinueGroup();
    if (!group) return;
    // The button becomes usable at the end of the fade and not at its start, so a tap during the
    // fade does not close the panel.
    tween::Fade(group, 1.0f, buttonFade).OnComplete(this, &RevealPanel::OnFinish);
}

void RevealPanel::OnFinish() {
    if (pressToContinueButton) pressToContinueButton->interactable = true;
    const Ref<UiGroup> group = ContinueGroup();
    if (!group) return;
    group->interactable = true;
    group->blocksPointer = true;
}

void RewardTierUIPanelController::OnEnable() {
    RevealPanel::OnEnable();
    Listen(MiniMapTierBarHandler::OnTierFinished, &RewardTierUIPanelController::OpenPanel);
}

void RewardTierUIPanelController::CloseEverything() {
    const SaveData& save = SaveDataManager::SaveData();
    // Worked out before any cue is raised, so that nothing the listeners do to the save can change
    // the answer. With five tiers, index 3 gives 4 >= 5, not the last, and index 4 gives 5 >= 5,
    // the last.
    const bool lastTier = save.currentIndexPlayerTier + 1 >= save.tierDataBase.Count();
    // The next-tier panel answers this cue with its own test of the index, so it must come before
    // the call to the tier bar below.
    OnCloseEverything.Raise();
    if (const Ref<MiniMapTierBarHandler> bar = MiniMapTierBarHandler::Instance()) bar->OnPlayerClickRewardButton();
    ResetPanel();
    if (lastTier) {
        // No next-tier reveal follows: the map may close, and the music comes back.
        if (const Ref<MiniMapEnlargementHandler> map = MiniMapEnlargementHandler::Instance()) map->canClose = true;
        // Raised on behalf of the next-tier panel, which stays closed after the last tier, so that
        // those waiting for the end of the whole chain still hear it.
        TierUIPanelController::OnCloseEverything.Raise();
    }
}

void TierUIPanelController::OnEnable() {
    RevealPanel::OnEnable();
    Listen(RewardTierUIPanelController::OnCloseEverything, &TierUIPanelController::OnRewardFinished);
}

void TierUIPanelController::OnRewardFinished() {
    DeactivateChildren();
    const SaveData& save = SaveDataManager::SaveData();
    // The exact opposite of lastTier in RewardTierUIPanelController::CloseEverything: either this
    // panel opens and ends the chain later, or that method ends it at once. Change both tests
    // together.
    if (save.currentIndexPlayerTier + 1 < save.tierDataBase.Count()) OpenPanel();
}

void TierUIPanelController::CloseEverything() {
    if (const Ref<MiniMapEnlargementHandler> map = MiniMapEnlargementHandler::Instance()) map->canClose = true;
    ResetPanel();
    OnCloseEverything.Raise();
}

// Every activation begins stopped, whatever the state was when the object was last switched off.
void RewardTierBarUI::OnEnable() { stopped = true; }
