#pragma once

#include "engine/assets/data_asset.hpp"
#include "game/progression/reputation/level_element.hpp"

class CashLevelUpReward;

/// The reputation levels. Content gives the generator's figures and the rewards beyond coins; the table is built from
/// them at loading.
class LevelsRewardScriptableObject final : public DataAsset {
public:
    struct ExtraReward {
        int level = 0;
        Ref<LevelUpReward> reward;

        FIELDS(AtLeast(level, 2), Required(reward))
    };

    /// Element i is level i, from 0 to maxRepLevel.
    RecordList<LevelElement> levelsElements;
    int maxRepLevel = 50;

    FIELDS(InRange(maxRepLevel, 1, 50), AtLeast(expAmount, 1), AtLeast(MultiplieExp, 1),
           AtLeast(moneyAmountMultiplierPerLevel, 1), extraRewards)

    void AddRewardsToPlayer(int TargetLevel) { levelsElements[TargetLevel]->AddRewardsToPlayer(); }

    /// The generator. From level 2 on, level i takes 3 x points x pointsFactor x i points and pays coinsPerLevel x i
    /// coins, in place of the coins that it paid last. The table must hold maxLevel + 1 elements.
    void RenameElementsInList(int maxLevel, int points, float pointsFactor, int coinsPerLevel);

    void OnLoaded() override;

private:
    int expAmount = 50;
    float MultiplieExp = 1.0f;
    int moneyAmountMultiplierPerLevel = 100;
    List<ExtraReward> extraRewards;
    Ref<CashLevelUpReward> currentCashReward;  ///< The generator's: the coins that the level in hand paid before.
};
