#include "game/progression/reputation/levels_reward.hpp"

#include "game/progression/reputation/level_up_reward.hpp"

namespace {

constexpr float kCapGrowth = 3.0f;
/// Everybody has this level from the start, so it and those below never pay.
constexpr int kFirstLevel = 1;

}  // namespace

void LevelsRewardScriptableObject::OnLoaded() {
    while (levelsElements.Count() <= maxRepLevel) levelsElements.AddNew();
    for (const ExtraReward& extra : extraRewards) {
        if (extra.level > maxRepLevel) Reject("extraRewards", "a level is above maxRepLevel");
        levelsElements[extra.level]->listOfRewards.Add(extra.reward);
    }
    RenameElementsInList(maxRepLevel, expAmount, MultiplieExp, moneyAmountMultiplierPerLevel);
}

void LevelsRewardScriptableObject::RenameElementsInList(int maxLevel, int points, float pointsFactor,
                                                        int coinsPerLevel) {
    maxRepLevel = maxLevel;
    for (int level = 0; level <= maxLevel; ++level) {
        LevelElement& element = *levelsElements[level];
        const float cap = static_cast<float>(points) * pointsFactor * static_cast<float>(level) * kCapGrowth;
        element.expCap = level <= kFirstLevel ? level * points : TruncateToInt(cap);
        element.index = level;
        element.levelTextName = std::to_string(level);
        element.isPlayerGotRewards = level <= kFirstLevel;

        // The level's own coins are the last paying coin reward it lists; the new one takes its place, and the others
        // stay as they are.
        for (const Ref<LevelUpReward>& reward : element.listOfRewards) {
            const Ref<CashLevelUpReward> coins = reward.As<CashLevelUpReward>();
            if (coins && coins->cashToReward > 0) currentCashReward = coins;
        }
        element.listOfRewards.RemoveIf(
            [this](const Ref<LevelUpReward>& old) { return old.Get() == currentCashReward.Get(); });
        auto& cash = assets::Create<CashLevelUpReward>();
        cash.SetCash(coinsPerLevel * level);
        element.listOfRewards.Add(cash);
    }
}
