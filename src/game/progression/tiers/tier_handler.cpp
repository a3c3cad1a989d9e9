/*
 * Leads the player through the tiers and records the progress in the save. Init adds missing
 * entries and selects the current one; a won encounter marks its challenge there and may complete
 * the tier. Completion only raises an event, and moving on takes a separate call to NextTier. The
 * current asset and its save record are cached as a pair, so a change of the index has to be
 * followed by SelectCurrent.
 */
#include "game/progression/tiers/tier_handler.hpp"

#include "game/core/save/save_data_manager.hpp"
#include "game/encounters/definitions/encounter_data_type_base.hpp"
#include "game/progression/tiers/tier_challenge.hpp"
#include "game/progression/tiers/tier_data.hpp"
#include "game/progression/tiers/tier_reward.hpp"

void TierHandler::OnCreate() {
    // It lives in the core scene, which stays loaded for the whole run.
    ComponentSingleton::OnCreate();
}

void TierHandler::Init() {
    if (!tierSystemDataBase) return;
    SaveData& save = SaveDataManager::SaveData();
    for (const Ref<TierDataInfo>& tier : tierSystemDataBase->tiersDatas) {
        // A known tier's entry is left untouched, which keeps its progress and makes a second Init
        // harmless.
        const bool known = std::any_of(save.tierDataBase.begin(), save.tierDataBase.end(),
                                       [&](const auto& entry) { return entry->guid == tier->GetGUID(); });
        if (known) continue;
        TierDataInfoSaveData entry;
        entry.guid = tier->GetGUID();
        entry.tierName = tier->GetTierName();
        entry.isThisTierFinished = tier->TierFinished();
        for (const Ref<TierChallengeBase>& challenge : tier->GetTierChallenges()) {
            // The second value is the encounter's id, which a win is later matched against; the
            // first is the challenge's own.
            entry.tierChallenges.AddNew(
                {challenge->GetGUID(), challenge->GetDataTypeBaseType()->guid, challenge->GetName(), false});
        }
        for (const Ref<TierRewardBase>& reward : tier->GetTierRewardBases()) {
            entry.tierRewards.AddNew({reward->GetGUID(), false});
        }
        save.tierDataBase.AddNew(std::move(entry));
    }
    SelectCurrent();
}

void TierHandler::SelectCurrent() {
    SaveData& save = SaveDataManager::SaveData();
    // Both lists are indexed below, so the shorter one sets the limit: with 5 saved entries, 4
    // tiers and a saved index of 4, the index becomes 3.
    const int tiers =
        std::min(save.tierDataBase.Count(), tierSystemDataBase ? tierSystemDataBase->tiersDatas.Count() : 0);
    // With no tiers the clamp would get the range 0 to -1, which std::clamp does not allow.
    if (tiers == 0) return;
    // A save from a game with more tiers than this one has plays on at the last.
    save.currentIndexPlayerTier = std::clamp(save.currentIndexPlayerTier, 0, tiers - 1);
    currentTierDataBase = tierSystemDataBase->tiersDatas[save.currentIndexPlayerTier];
    currentTierSaveData = save.tierDataBase[save.currentIndexPlayerTier];
}

void TierHandler::EncounterGamePlayManager_OnEncounterFinished(Ref<EncounterDataTypeBase> typeBase) {
    if (!currentTierSaveData || !typeBase) return;
    for (const auto& challenge : currentTierSaveData->tierChallenges) {
        if (challenge->challengeGuid != typeBase->guid) continue;
        challenge->isThisChallengeFinished = true;
        for (const auto& encounter : SaveDataManager::SaveData().encounterDatas) {
            if (encounter->guid != typeBase->guid) continue;
            encounter->isItFinished = true;
            break;
        }
        // Runs after the marking because it reads the same flags: with two of three challenges
        // done, this win completes the tier.
        CheckCurrentTierChallenges();
        return;
    }
}

void TierHandler::CheckCurrentTierChallenges() {
    if (!currentTierSaveData) return;
    const auto& challenges = currentTierSaveData->tierChallenges;
    if (!std::all_of(challenges.begin(), challenges.end(), [](const auto& c) { return c->isThisChallengeFinished; })) {
        return;
    }
    currentTierSaveData->isThisTierFinished = true;
    OnTierFinished.Raise();
}

void TierHandler::NextTier() {
    SaveData& save = SaveDataManager::SaveData();
    // The next tier must exist in the save and in the asset list. With 3 entries, index 2 stays,
    // as 2 + 1 is not below 3.
    if (save.currentIndexPlayerTier + 1 >= save.tierDataBase.Count()) return;
    if (!tierSystemDataBase || save.currentIndexPlayerTier + 1 >= tierSystemDataBase->tiersDatas.Count()) return;
    ++save.currentIndexPlayerTier;
    SelectCurrent();
    OnNextTierGA.Raise();
}

bool TierHandler::FinishedAllTiers() const {
    const SaveData& save = SaveDataManager::SaveData();
    return save.tierDataBase.Count() < save.currentIndexPlayerTier + 1;
}
