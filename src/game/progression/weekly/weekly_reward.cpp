/*
 * Pays out weekly rewards: currencies go through PlayerDataManager, which answers by a success or
 * a fail handler, and cars go straight into the save.
 */
#include "game/progression/weekly/weekly_reward.hpp"

#include "engine/assets/guid.hpp"
#include "game/core/resources/player_data_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/garage/cars/car_catalogue.hpp"

void WeeklyRewardBase::ResetGUID() { guid = NewGuid(); }

void CurrencyWeeklyReward::Claim(const RewardSuccessHandler& onSuccess, const RewardFailHandler& onFail) {
    // Holds references to the arguments of Claim, so it must be called before Claim returns.
    const auto handleAdded = [&](const auto&) {
        if (onSuccess) onSuccess(WeeklyRewardSuccess(this));
    };
    const auto handleRefused = [&](const auto&) {
        if (onFail) onFail(WeeklyRewardFail(this));
    };
    PlayerDataManager::AddResources(Currency(), Amount(), handleAdded, handleRefused);
}

void WeeklyCarsRewards::Claim(const RewardSuccessHandler&, const RewardFailHandler&) {
    // Listeners hear of a car only when it was really granted.
    if (const auto car = SaveDataManager::GrantCar(giftedCar->carIDgUID)) OnCarUnlock.Raise(car->carName);
    HandleOnSuccess({});
}
