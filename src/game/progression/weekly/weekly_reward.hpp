#pragma once

#include "engine/assets/data_asset.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/template.hpp"
#include "game/core/resources/player_resources_name.hpp"
#include "game/progression/rewards/reward.hpp"

class CarDataScriptableObject;

enum class WeeklyRewardsState { locked, inprogress, ready, claim };

/// Something that a weekly challenge or prize pays.
class WeeklyRewardBase : public DataAsset, public IReward {
public:
    WeeklyRewardsState rewardsState = WeeklyRewardsState::locked;  ///< Only in memory.
    std::string guid;
    Template prefabOfObjectToShow;  ///< For the reveal.

    FIELDS(Required(guid), prefabOfObjectToShow)

    WeeklyRewardsState GetState() const { return rewardsState; }
    void SetState(WeeklyRewardsState state) { rewardsState = state; }
    void UnlockReward() {
        if (rewardsState != WeeklyRewardsState::claim) rewardsState = WeeklyRewardsState::ready;
    }
    void InProgress() {
        if (rewardsState != WeeklyRewardsState::ready) rewardsState = WeeklyRewardsState::inprogress;
    }
    /// Grants it with its own steps behind the caller's.
    void ClaimWeeklyReward(RewardSuccessHandler onSuccess, RewardFailHandler onFail) {
        Claim(ThenOwn(std::move(onSuccess)), ThenOwn(std::move(onFail)));
    }
    /// The amount that the reveal shows, for the kinds that have one.
    virtual float GetRewardValue() const { return 0.0f; }
    virtual bool HasAmount() const { return false; }
    /// For authoring.
    void ResetGUID();

    void Claim(const RewardSuccessHandler&, const RewardFailHandler&) override {}
    bool IsClaimed() const override { return rewardsState == WeeklyRewardsState::claim; }
    const std::string& GetGUID() const override { return guid; }
    void HandleOnSuccess(const RewardSuccess&) override { rewardsState = WeeklyRewardsState::claim; }
};

struct WeeklyRewardSuccess final : RewardSuccess {
    explicit WeeklyRewardSuccess(Ref<WeeklyRewardBase> reward) : rewardBase(reward) {}
    Ref<WeeklyRewardBase> rewardBase;
};

struct WeeklyRewardFail final : RewardFail {
    explicit WeeklyRewardFail(Ref<WeeklyRewardBase> reward) : rewardBase(reward) {}
    Ref<WeeklyRewardBase> rewardBase;
};

/// An amount of one currency; a refused payment reaches the fail steps.
class CurrencyWeeklyReward : public WeeklyRewardBase {
public:
    void Claim(const RewardSuccessHandler& onSuccess, const RewardFailHandler& onFail) override;
    float GetRewardValue() const override { return static_cast<float>(Amount()); }
    bool HasAmount() const override { return true; }

private:
    virtual PlayerResourcesName Currency() const = 0;
    virtual int Amount() const = 0;
};

class WeeklyCashRewards final : public CurrencyWeeklyReward {
public:
    int cashValue = 0;
    FIELDS_AFTER(WeeklyRewardBase, AtLeast(cashValue, 1))

private:
    PlayerResourcesName Currency() const override { return PlayerResourcesName::Coins; }
    int Amount() const override { return cashValue; }
};

class WeeklyGemsRewards final : public CurrencyWeeklyReward {
public:
    int gemsValue = 0;
    FIELDS_AFTER(WeeklyRewardBase, AtLeast(gemsValue, 1))

private:
    PlayerResourcesName Currency() const override { return PlayerResourcesName::Gems; }
    int Amount() const override { return gemsValue; }
};

class WeeklyTicketsRewards final : public CurrencyWeeklyReward {
public:
    int ticketValue = 0;
    FIELDS_AFTER(WeeklyRewardBase, AtLeast(ticketValue, 1))

private:
    PlayerResourcesName Currency() const override { return PlayerResourcesName::Tickets; }
    int Amount() const override { return ticketValue; }
};

/// A car. One that is owned already, or has no record, grants nothing and still counts as claimed. It reports to
/// no caller.
class WeeklyCarsRewards final : public WeeklyRewardBase {
public:
    static inline Event<const std::string&> OnCarUnlock;  ///< With the car's name.

    Ref<CarDataScriptableObject> giftedCar;
    FIELDS_AFTER(WeeklyRewardBase, Required(giftedCar))

    void Claim(const RewardSuccessHandler& onSuccess, const RewardFailHandler& onFail) override;
};

/// Grants nothing; the content has none of them.
class WeeklyCarPartsRewards final : public WeeklyRewardBase {
public:
    void Claim(const RewardSuccessHandler&, const RewardFailHandler&) override { HandleOnSuccess({}); }
};
