/*
 * Claims tier rewards and pays them out. The paying rewards go through ClaimFirst, which runs
 * Claim and tells whether it succeeded; only then are resources added or a car granted. The
 * asset's own flag decides whether a claim is refused.
 */
#include "game/progression/tiers/tier_reward.hpp"

#include "engine/assets/enum_name.hpp"
#include "engine/core/log.hpp"
#include "game/core/resources/player_data_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/garage/cars/car_catalogue.hpp"

void TierRewardBase::Claim(const RewardSuccessHandler& onSuccess, const RewardFailHandler& onFail) {
    if (isRewardGiven) {
        if (onFail) onFail(RewardFail{});
        return;
    }
    SaveData& save = SaveDataManager::SaveData();
    // With the index past the last entry there is no record to mark, and the claim still succeeds.
    if (save.currentIndexPlayerTier < save.tierDataBase.Count()) {
        auto& rewards = save.tierDataBase[save.currentIndexPlayerTier]->tierRewards;
        const auto entry =
            std::find_if(rewards.begin(), rewards.end(), [this](const auto& r) { return r->guid == guid; });
        if (entry != rewards.end()) {
            (*entry)->isRewardGiven = true;
        } else {
            // A reward added to the tier after its record was made.
            rewards.AddNew(TierRewardBaseSaveData{guid, true});
        }
    }
    // Set before the handler runs, so a claim made from inside the handler is refused.
    isRewardGiven = true;
    if (onSuccess) onSuccess(RewardSuccess{});
}

void TierRewardBase::HandleOnSuccess(const RewardSuccess&) { Log::Info("Claimed Tier Reward"); }
void TierRewardBase::HandleOnFail(const RewardFail&) { Log::Info("Error While Claim Tier Reward"); }

bool TierRewardBase::ClaimFirst(const RewardSuccessHandler& onSuccess, const RewardFailHandler& onFail) {
    bool claimed = false;
    // Claim runs its handlers before it returns, so the local captured by reference is still alive
    // and already holds the answer below.
    Claim(
        [&](const RewardSuccess& result) {
            claimed = true;
            if (onSuccess) onSuccess(result);
        },
        onFail);
    return claimed;
}

void TierResourceReward::ClaimTierReward(const RewardSuccessHandler& onSuccess, const RewardFailHandler& onFail) {
    if (!ClaimFirst(onSuccess, onFail)) return;
    // The cast drops the fraction, so 99.9 pays 99. The caller's onSuccess has already run for the
    // claim and can run again for the payment.
    PlayerDataManager::AddResources(
        ResourceId(resourceName), static_cast<int>(rewardValue),
        [&onSuccess](const auto&) {
            if (onSuccess) onSuccess(RewardSuccess{});
        },
        [&onFail](const auto&) {
            if (onFail) onFail(RewardFail{});
        });
}

void TierCarReward::ClaimTierReward(const RewardSuccessHandler& onSuccess, const RewardFailHandler& onFail) {
    if (ClaimFirst(onSuccess, onFail)) SaveDataManager::GrantCar(carToReward->carIDgUID);
}
