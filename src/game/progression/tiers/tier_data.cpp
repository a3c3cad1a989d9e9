/*
 * Answers for a tier from two sources: the finished state comes from the save entry at the current
 * index, the claimed state from the reward assets. That entry must exist before the finished state
 * is read or set.
 */
#include "game/progression/tiers/tier_data.hpp"

#include "game/core/save/save_data_manager.hpp"
#include "game/progression/tiers/tier_challenge.hpp"
#include "game/progression/tiers/tier_reward.hpp"

namespace {

TierDataInfoSaveData& CurrentEntry() {
    const SaveData& save = SaveDataManager::SaveData();
    return *save.tierDataBase[save.currentIndexPlayerTier];
}

}  // namespace

bool TiersDataBases::IsTierFinished() const { return CurrentEntry().isThisTierFinished; }

void TiersDataBases::SetTierFinished() {
    isThisTierFinished = true;
    CurrentEntry().isThisTierFinished = true;
}

void TiersDataBases::GivePlayerRewards() {
    // Has to outlive the loop, since it is what joins the claims into a single write.
    const SaveBatch batch;
    for (const auto& reward : tierRewards) {
        reward->ClaimTierReward(std::bind_front(&IReward::HandleOnSuccess, reward.Get()),
                                std::bind_front(&IReward::HandleOnFail, reward.Get()));
    }
}

bool TiersDataBases::PlayerGotRewards() const {
    // A tier without rewards counts as rewarded, because all_of is true for an empty list.
    return std::all_of(tierRewards.begin(), tierRewards.end(), std::mem_fn(&IReward::IsClaimed));
}

void TiersDataBases::OnLoaded() {
    RejectDuplicates("tierChallenges", tierChallenges, &TierChallengeBase::GetGUID);
    RejectDuplicates("tierRewards", tierRewards, &TierRewardBase::GetGUID);
}
