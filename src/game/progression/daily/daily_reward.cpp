/*
 * Grants the kinds of daily reward: currencies through the player's resources, cars and parts
 * directly in the save. Currencies answer through the callbacks, while cars and parts ignore them
 * and mark themselves collected at once.
 */
#include "game/progression/daily/daily_reward.hpp"

#include "engine/assets/guid.hpp"
#include "game/core/resources/player_data_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/garage/cars/car_catalogue.hpp"

void DailyRewardBase::ResetGUID() { guid = NewGuid(); }

void CurrencyDailyReward::Claim(const RewardSuccessHandler& onSuccess, const RewardFailHandler& onFail) {
    // Both handlers refer to Claim's own arguments, so they are valid only until it returns.
    const auto handleAdded = [&](const auto&) {
        if (onSuccess) onSuccess(DailyRewardSuccess(this));
    };
    const auto handleRefused = [&](const auto&) {
        if (onFail) onFail(DailyRewardFail(this));
    };
    PlayerDataManager::AddResources(Currency(), Amount(), handleAdded, handleRefused);
}

void CarsDailyRewards::Claim(const RewardSuccessHandler&, const RewardFailHandler&) {
    if (const auto car = SaveDataManager::GrantCar(giftedCar->carIDgUID)) OnCarUnlock.Raise(car->carName);
    HandleOnSuccess({});
}

// Needs the car and the part to be in the save already. If either is missing, nothing is purchased
// and the reward still counts as collected.
void CarPartsDailyRewards::Claim(const RewardSuccessHandler&, const RewardFailHandler&) {
    if (const auto car = SaveDataManager::SaveData().FindCar(carName->carIDgUID)) {
        const auto& parts = car->carBodyCustomizeData.allParts;
        const auto part = parts.FindBy(&CarPartCustomizeDataDataInfoSaveData::partName, partsIDName);
        if (part) part->isThisPartPurchased = true;
    }
    HandleOnSuccess({});
}
