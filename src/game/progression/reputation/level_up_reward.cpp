/*
 * Pays out what a reputation level gives, coins into the player's resources and cars into the
 * save, and marks each reward as got.
 */
#include "game/progression/reputation/level_up_reward.hpp"

#include "game/core/resources/player_data_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/cars/car_info.hpp"
#include "game/ui/menus/rewards/car_reward_ui_element.hpp"

void CashLevelUpReward::AddToPlayer() {
    // The reward is marked only when AddResources runs this callback.
    PlayerDataManager::AddResources(PlayerResourcesName::Coins, cashToReward,
                                    [this](const auto&) { LevelUpReward::AddToPlayer(); });
}

void CarLevelUpReward::AddToPlayer() {
    LevelUpReward::AddToPlayer();
    const Template& garageCar = carToRewardPrefab.Get<CarRewardUIElement>()->garageCarPrefabObject;
    // Cars are granted again at later menu starts; one already owned raises no unlock event.
    if (const auto car = SaveDataManager::GrantCar(CarInfo::DataOf(garageCar).carIDgUID)) {
        OnCarUnlock.Raise(car->carName);
    }
}
