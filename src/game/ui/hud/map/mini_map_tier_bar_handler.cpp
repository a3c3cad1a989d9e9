/*
 * Shows the challenges of the player's current tier as a bar on the fullscreen map, pays out a
 * finished tier and moves on to the next. Opening the map builds the bar; once the panel has
 * finished opening, each element is checked against the save data, and a finished tier is paid
 * after a delay. Paying and moving on are separate steps: TierFinished pays, and a later pass that
 * finds the tier both finished and paid calls OnPlayerClickRewardButton, which advances the tier
 * and rebuilds the bar.
 */
#include "game/ui/hud/map/mini_map_tier_bar_handler.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/ui_rect.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/encounters/definitions/encounter_data_type_base.hpp"
#include "game/progression/tiers/tier_challenge.hpp"
#include "game/progression/tiers/tier_data.hpp"
#include "game/progression/tiers/tier_handler.hpp"
#include "game/ui/framework/panels/hud_panels.hpp"
#include "game/ui/hud/map/mini_map_enlargement_handler.hpp"
#include "game/ui/hud/map/minimap_ui_element.hpp"
#include "kits/tween/canvas_tweens.hpp"
#include "kits/tween/transform_tweens.hpp"

void TierChallengeElementBase::OnChallengeCompleted() {
    if (!completedUI) return;
    completedUI->Owner().SetActive(true);
    tween::Fade(completedUI, 1.0f, markFade);
    Ref<Transform> mark = completedUI->GetTransform();
    // The mark swells to 1.2 while it fades in and then settles back to 1.0, so the whole movement
    // takes twice `markFade`.
    tween::Scale(mark, 1.2f, markFade).OnComplete(this, [this, mark] {
        tween::Scale(mark, 1.0f, markFade).SetEase(Ease::InOutSine);
    });
}

void EncounterTierChallengeElement::CheckStateOfChallenge() {
    // Stays null if the tier's save data has no entry with this guid, so that an entry from an
    // earlier check is not written to by mistake.
    currentChallenge = nullptr;
    const Ref<TierHandler> tiers = TierHandler::Instance();
    if (!tiers || !tiers->CurrentSaveData() || !DataType) return;
    for (const auto& entry : tiers->CurrentSaveData()->tierChallenges) {
        if (entry->challengeGuid != DataType->guid) continue;
        currentChallenge = entry;
        if (entry->isThisChallengeFinished) challengeState = TierChallengeElementState::Finished;
        return;
    }
}

void EncounterTierChallengeElement::OnChallengeCompleted() {
    TierChallengeElementBase::OnChallengeCompleted();
    // Relies on CheckStateOfChallenge having found the entry; without one, only the mark is shown.
    if (currentChallenge) currentChallenge->isThisChallengeFinished = true;
}

bool MiniMapTierBarHandler::CurrentTierFinished() {
    const Ref<TierHandler> tiers = TierHandler::Instance();
    return tiers && tiers->CurrentSaveData() && tiers->CurrentSaveData()->isThisTierFinished;
}

bool MiniMapTierBarHandler::CurrentTierRewardGiven() {
    const Ref<TierHandler> tiers = TierHandler::Instance();
    return tiers && tiers->CurrentSaveData() && tiers->CurrentSaveData()->isThisTierRewardGiven;
}

void MiniMapTierBarHandler::OnEnable() {
    Listen(MiniMapEnlargementHandler::OnOpenMiniMapEnlargment, &MiniMapTierBarHandler::OnOpen);
    Listen(MiniMapEnlargementHandler::OnCloseMiniMapEnlargment, &MiniMapTierBarHandler::OnClose);
    if (miniMapEnlargementPanel) Listen(miniMapEnlargementPanel->OnOpenFinished, &MiniMapTierBarHandler::OnMapOpen);
}

void MiniMapTierBarHandler::Start() {
    if (CurrentTierFinished()) {
        OnTierStartAnimation.Raise();
    } else {
        OnTierStopAnimation.Raise();
    }
    // Catches up on a tier that was paid but not yet left behind, as when the game was quit after
    // TierFinished and before the map was opened again.
    if (CurrentTierFinished() && CurrentTierRewardGiven()) OnPlayerClickRewardButton();
}

void MiniMapTierBarHandler::OnOpen() {
    if (miniMapEnlargementPanel) miniMapEnlargementPanel->HandleOnOpen();
    const Ref<TierHandler> tiers = TierHandler::Instance();
    if (miniMapTierBarElement) {
        if (tiers && tiers->FinishedAllTiers()) {
            miniMapTierBarElement->Close();
        } else {
            miniMapTierBarElement->Open();
        }
    }
    SetTierChallengesInBar();
}

void MiniMapTierBarHandler::SetTierChallengesInBar() {
    // Keeps each opening of the map from adding the same elements again. OnPlayerClickRewardButton
    // empties the lists before it calls this, so a new tier gets its own.
    if (IsBuilt() || !contentParent) return;
    const Ref<TierHandler> tiers = TierHandler::Instance();
    if (!tiers || !tiers->currentTierDataBase) return;
    for (const Ref<TierChallengeBase>& challenge : tiers->currentTierDataBase->GetTierChallenges()) {
        currentTierChallenges.Add(challenge);
        currentTierBarChallenges.Add(challenge->tierChallengeElement);
    }
    for (int i = 0; i < currentTierChallenges.Count(); ++i) {
        // A challenge without an element is skipped, so `currentTierObjects` can be shorter than
        // the challenge list and must not be indexed alongside it.
        if (!currentTierBarChallenges[i]) continue;
        SceneObject& object = currentTierBarChallenges[i].Instantiate(contentParent);
        if (const Ref<EncounterTierChallengeElement> element = object.Get<EncounterTierChallengeElement>()) {
            // CheckStateOfChallenge gives up without this, so it has to be set before the panel
            // has finished opening.
            element->DataType = currentTierChallenges[i]->GetDataTypeBaseType();
        }
        if (const Ref<UiRect> rect = object.Get<UiRect>()) rect->size = {100.0f, 100.0f};
        currentTierObjects.Add(object);
    }
}

void MiniMapTierBarHandler::OnMapOpen() {
    const Ref<TierHandler> tiers = TierHandler::Instance();
    if (!tiers) return;
    // Run before the elements read the save data, and again further down, because by then they may
    // have marked challenges as finished or the tier may have changed.
    tiers->CheckCurrentTierChallenges();
    for (const Ref<SceneObject>& object : currentTierObjects) {
        const Ref<TierChallengeElementBase> element = object->Get<TierChallengeElementBase>();
        if (!element) continue;
        element->CheckStateOfChallenge();
        if (element->challengeState == TierChallengeElementState::Finished) element->OnChallengeCompleted();
    }
    // A tier paid on an earlier opening is left behind here, so the tests below already look at
    // the next one.
    if (CurrentTierFinished() && CurrentTierRewardGiven()) OnPlayerClickRewardButton();
    tiers->CheckCurrentTierChallenges();
    const Ref<MiniMapEnlargementHandler> map = MiniMapEnlargementHandler::Instance();
    // Only a tier that is finished and unpaid leads to a payment. `rewardPending` keeps a second
    // opening within `rewardDelay` from scheduling another.
    if (!CurrentTierFinished() || CurrentTierRewardGiven()) {
        if (map) map->canClose = true;
    } else if (!rewardPending) {
        if (map) map->canClose = false;
        rewardPending = true;
        tween::DelayedCall(this, rewardDelay, &MiniMapTierBarHandler::TierFinished);
    }
    OnTierStopAnimation.Raise();
}

void MiniMapTierBarHandler::TierFinished() {
    rewardPending = false;
    const Ref<TierHandler> tiers = TierHandler::Instance();
    // Everything is tested afresh because the delay has passed since the payment was scheduled; a
    // tier already paid is not paid twice.
    if (!tiers || !tiers->currentTierDataBase || !CurrentTierFinished() || CurrentTierRewardGiven()) return;
    {
        // The payment and the flag that says it was made reach the disk together.
        const SaveBatch batch;
        tiers->currentTierDataBase->GivePlayerRewards();
        tiers->CurrentSaveData()->isThisTierRewardGiven = true;
        // A tier whose rewards are only cars saves nothing of its own.
        SaveDataManager::Save();
    }
    // Raised after the batch's scope has ended, so listeners run with the payment and its flag
    // already saved.
    OnTierFinished.Raise();
}

void MiniMapTierBarHandler::OnPlayerClickRewardButton() {
    const SaveData& save = SaveDataManager::SaveData();
    // With five tiers, index 3 gives 4 >= 5, which is false, and the player moves on; index 4
    // gives 5 >= 5, so there is no next tier and the bar closes.
    if (save.currentIndexPlayerTier + 1 >= save.tierDataBase.Count()) {
        if (miniMapTierBarElement) miniMapTierBarElement->Close();
        return;
    }
    // The tier must advance before SetTierChallengesInBar runs, since that reads the challenges
    // from the current tier.
    if (const Ref<TierHandler> tiers = TierHandler::Instance()) tiers->NextTier();
    // The objects are destroyed before the lists are cleared, as the list is what this class finds
    // them by.
    for (const Ref<SceneObject>& object : currentTierObjects) Destroy(object);
    currentTierChallenges.Clear();
    currentTierBarChallenges.Clear();
    currentTierObjects.Clear();
    SetTierChallengesInBar();
}

void MiniMapTierBarHandler::OnClose() {
    if (miniMapEnlargementPanel) miniMapEnlargementPanel->HandleOnClose();
    if (!IsBuilt()) return;
    // The elements are kept for the next opening. Only their marks are hidden, and OnMapOpen
    // brings those of finished challenges back with their animation.
    for (const Ref<SceneObject>& object : currentTierObjects) {
        const Ref<TierChallengeElementBase> element = object->Get<TierChallengeElementBase>();
        if (element && element->completedUI) element->completedUI->Owner().SetActive(false);
    }
}

void MiniMapTierFinished::OnCreate() {
    if (alretObject) alretObject->SetActive(false);
}

void MiniMapTierFinished::OnEnable() {
    // The alert goes up for a tier finished during play and for one found finished at Start.
    // Opening the map takes it down, since OnMapOpen ends by raising OnTierStopAnimation.
    Listen(TierHandler::OnTierFinished, &MiniMapTierFinished::Show);
    Listen(MiniMapTierBarHandler::OnTierStartAnimation, &MiniMapTierFinished::Show);
    Listen(MiniMapTierBarHandler::OnTierStopAnimation, &MiniMapTierFinished::Hide);
}

void MiniMapTierFinished::Show() {
    if (alretObject) alretObject->SetActive(true);
}

void MiniMapTierFinished::Hide() {
    if (alretObject) alretObject->SetActive(false);
}
