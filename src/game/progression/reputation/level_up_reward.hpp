#pragma once

#include "engine/assets/data_asset.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/template.hpp"
#include "game/progression/rewards/reward.hpp"

/// Marks the rewards of reputation levels.
class ILevelUpReward {
protected:
    ~ILevelUpReward() = default;
};

/// Something that reaching a reputation level gives. It is granted with AddToPlayer, never claimed.
class LevelUpReward : public DataAsset, public IReward, public ILevelUpReward {
public:
    bool playerGotTheReward = false;  ///< In this run.

    FIELDS(guid)

    virtual void AddToPlayer() { playerGotTheReward = true; }

    void Claim(const RewardSuccessHandler&, const RewardFailHandler&) override {}
    bool IsClaimed() const override { return playerGotTheReward; }
    const std::string& GetGUID() const override { return guid; }
    void HandleOnSuccess(const RewardSuccess&) override { playerGotTheReward = true; }

private:
    std::string guid;
};

class CashLevelUpReward final : public LevelUpReward {
public:
    int cashToReward = 100;  ///< Coins.

    FIELDS_AFTER(LevelUpReward, AtLeast(cashToReward, 1))

    float GetCashValue() const { return static_cast<float>(cashToReward); }
    void SetCash(int coins) { cashToReward = coins; }
    void AddToPlayer() override;
};

class CarLevelUpReward final : public LevelUpReward {
public:
    static inline Event<const std::string&> OnCarUnlock;  ///< With the car's name.

    Template carToRewardPrefab;  ///< Carries a CarRewardUIElement, which names the car.

    FIELDS_AFTER(LevelUpReward, Required(carToRewardPrefab))

    const Template& GetRewardCar() const { return carToRewardPrefab; }
    /// A car that is owned already changes nothing.
    void AddToPlayer() override;
};
