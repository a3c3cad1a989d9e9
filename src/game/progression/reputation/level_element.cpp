#include "game/progression/reputation/level_element.hpp"

#include "game/core/save/save_data_manager.hpp"
#include "game/progression/reputation/level_up_reward.hpp"

namespace {

void Grant(LevelUpReward& reward) {
    reward.Initiation();
    reward.AddToPlayer();
}

}  // namespace

void LevelElement::AddRewardsToPlayer() {
    const SaveBatch batch;

    // Cars are given every time, so that one added to a level reaches the players who are past it.
    for (const auto& reward : listOfRewards) {
        if (reward.As<CarLevelUpReward>()) Grant(*reward);
    }

    auto& saved = SaveDataManager::SaveData().levelElements;
    while (saved.Count() <= index) saved.AddNew();
    if (saved[index]->isPlayerGotRewards) return;

    for (const auto& reward : listOfRewards) Grant(*reward);
    saved[index]->isPlayerGotRewards = true;
    isPlayerGotRewards = true;
}
