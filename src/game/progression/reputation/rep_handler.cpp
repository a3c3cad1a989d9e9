/*
 * Turns points scored in play into reputation: the event handler adds them to the save, and Update
 * measures them against the next level's cap, fills the bar and raises the level. Both stop at the
 * highest level.
 */
#include "game/progression/reputation/rep_handler.hpp"

#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/progression/reputation/levels_reward.hpp"
#include "game/ui/hud/results/encounter_reward_elements.hpp"

const LevelsRewardScriptableObject& RepHandler::Levels() {
    return *GameManager::Instance()->levelsRewardScriptableObject;
}

void RepHandler::OnEnable() { Listen(EncounterRepElement::AddToValueScore, &RepHandler::HandleAddingRep); }

void RepHandler::Start() {
    const SaveData& save = SaveDataManager::SaveData();
    oldRepAtStartOfTheGame = save.reputationScore;
    currentRepLevel = TruncateToInt(save.reputationLevel);
    oldRepLevel = currentRepLevel;
}

void RepHandler::HandleAddingRep(int value) {
    SaveData& save = SaveDataManager::SaveData();
    if (save.reputationLevel >= static_cast<float>(Levels().maxRepLevel)) return;
    currentEarnedRep += static_cast<float>(value);
    save.reputationScore += static_cast<float>(value);
}

void RepHandler::Update() {
    SaveData& save = SaveDataManager::SaveData();
    const LevelsRewardScriptableObject& levels = Levels();
    if (save.reputationLevel >= static_cast<float>(levels.maxRepLevel)) return;
    // A cap is stored with the level it leads to, hence the + 1. The check above keeps that index
    // inside the table.
    const float cap = static_cast<float>(levels.levelsElements[TruncateToInt(save.reputationLevel) + 1]->expCap);
    save.reputationFillBar = save.reputationScore / cap;
    if (save.reputationScore < cap) return;
    // Points beyond the cap carry over: 320 against a cap of 300 leave 20. One level is gained per
    // frame at most, so a large gain climbs over several frames with an OnLevelUp for each.
    save.reputationScore -= cap;
    save.reputationLevel += 1.0f;
    OnLevelUp.Raise(std::to_string(TruncateToInt(save.reputationLevel)));
}
