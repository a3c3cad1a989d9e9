#pragma once

#include "engine/assets/data_asset.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/template.hpp"
#include "game/core/resources/player_resources_name.hpp"
#include "game/progression/daily/daily_reward_save_data.hpp"
#include "game/progression/rewards/reward.hpp"

class CarDataScriptableObject;

/// One day of the reward calendar.
class DailyRewardBase : public DataAsset, public IReward {
public:
    std::string guid;
    DailyRewardState currentRewardState = DailyRewardState::locked;  ///< Restored from the save.
    int dayIndex = 0;                                                ///< Its place in the calendar, from 0.
    // The names of the pictures of its cell.
    std::string collctedImage;
    std::string lockedImage;
    Template prefabOfObjectToShow;  ///< For the reveal.

    FIELDS(Required(guid), collctedImage, lockedImage, prefabOfObjectToShow)

    void SetIndex(int index) { dayIndex = index; }
    int GetDailyIndex() const { return dayIndex; }
    void SetState(DailyRewardState state) { currentRewardState = state; }
    DailyRewardState GetState() const { return currentRewardState; }
    /// The amount, for rewards that have one.
    virtual float GetRewardValue() const { return 0.0f; }

    void UnlockDailyReward() {
        if (!IsClaimed()) currentRewardState = DailyRewardState::ready;
    }
    /// Grants it, whatever its state. Only currencies call back; they do so before the reward counts as collected.
    void ClaimDailyReward(RewardSuccessHandler onSuccess, RewardFailHandler onFail) {
        Claim(ThenOwn(std::move(onSuccess)), ThenOwn(std::move(onFail)));
    }
    /// For authoring.
    void ResetGUID();

    bool IsClaimed() const override { return currentRewardState == DailyRewardState::Collected; }
    const std::string& GetGUID() const override { return guid; }
    void HandleOnSuccess(const RewardSuccess&) override { currentRewardState = DailyRewardState::Collected; }
};

struct DailyRewardSuccess final : RewardSuccess {
    explicit DailyRewardSuccess(Ref<DailyRewardBase> reward) : rewardBase(reward) {}
    Ref<DailyRewardBase> rewardBase;
};

struct DailyRewardFail final : RewardFail {
    explicit DailyRewardFail(Ref<DailyRewardBase> reward) : rewardBase(reward) {}
    Ref<DailyRewardBase> rewardBase;
};

/// An amount of one currency. When the payment is refused it stays ready.
class CurrencyDailyReward : public DailyRewardBase {
public:
    void Claim(const RewardSuccessHandler& onSuccess, const RewardFailHandler& onFail) override;
    float GetRewardValue() const override { return static_cast<float>(Amount()); }

private:
    virtual PlayerResourcesName Currency() const = 0;
    virtual int Amount() const = 0;
};

class CashDailyReward final : public CurrencyDailyReward {
public:
    int cashValue = 0;
    FIELDS_AFTER(DailyRewardBase, AtLeast(cashValue, 1))

private:
    PlayerResourcesName Currency() const override { return PlayerResourcesName::Coins; }
    int Amount() const override { return cashValue; }
};

class GemsDailyRewards final : public CurrencyDailyReward {
public:
    int gemsValue = 0;
    FIELDS_AFTER(DailyRewardBase, AtLeast(gemsValue, 1))

private:
    PlayerResourcesName Currency() const override { return PlayerResourcesName::Gems; }
    int Amount() const override { return gemsValue; }
};

class TickesDailyRewards final : public CurrencyDailyReward {
public:
    int ticketsValue = 0;
    FIELDS_AFTER(DailyRewardBase, AtLeast(ticketsValue, 1))

private:
    PlayerResourcesName Currency() const override { return PlayerResourcesName::Tickets; }
    int Amount() const override { return ticketsValue; }
};

/// A car. One that is owned already grants nothing, and still counts as collected.
class CarsDailyRewards final : public DailyRewardBase {
public:
    static inline Event<const std::string&> OnCarUnlock;  ///< With the car's name.

    Ref<CarDataScriptableObject> giftedCar;
    FIELDS_AFTER(DailyRewardBase, Required(giftedCar))

    void Claim(const RewardSuccessHandler& onSuccess, const RewardFailHandler& onFail) override;
};

/// A body part of one car; it is not fitted.
class CarPartsDailyRewards final : public DailyRewardBase {
public:
    Ref<CarDataScriptableObject> carName;
    std::string partsIDName;
    FIELDS_AFTER(DailyRewardBase, Required(carName), Required(partsIDName))

    void Claim(const RewardSuccessHandler& onSuccess, const RewardFailHandler& onFail) override;
};
