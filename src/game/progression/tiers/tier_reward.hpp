#pragma once

#include "engine/assets/data_asset.hpp"
#include "engine/scene/template.hpp"
#include "game/core/resources/player_resources_name.hpp"
#include "game/progression/rewards/reward.hpp"

class CarDataScriptableObject;
class TierRewardBase;

class ITierReward {
public:
    virtual TierRewardBase& GetRewardInfo() = 0;

protected:
    virtual ~ITierReward() = default;
};

/// Something that finishing a tier gives. Claiming marks it in the current tier's save record; granting pays it.
class TierRewardBase : public DataAsset, public IReward, public ITierReward {
public:
    Template prefabOfObjectToShow;  ///< What the reveal shows of it.
    PlayerResourcesName resourceName = PlayerResourcesName::Coins;
    float rewardValue = 0.0f;  ///< Paid truncated.

    FIELDS(Required(guid), prefabOfObjectToShow, resourceName, AtLeast(rewardValue, 0))

    TierRewardBase& GetRewardInfo() override { return *this; }
    virtual float GetRewardValue() const { return rewardValue; }
    /// Claims and grants it.
    virtual void ClaimTierReward(const RewardSuccessHandler& onSuccess, const RewardFailHandler& onFail) {
        Claim(onSuccess, onFail);
    }
    void Claim(const RewardSuccessHandler& onSuccess, const RewardFailHandler& onFail) override;
    bool IsClaimed() const override { return isRewardGiven; }
    const std::string& GetGUID() const override { return guid; }
    void HandleOnSuccess(const RewardSuccess&) override;
    void HandleOnFail(const RewardFail&) override;

protected:
    /// Claims it, and says whether this was its first claim. One reported as claimed before is granted no more.
    bool ClaimFirst(const RewardSuccessHandler& onSuccess, const RewardFailHandler& onFail);

    bool isRewardGiven = false;  ///< In this run.

private:
    std::string guid;
};

/// Adds `rewardValue` of the resource that `resourceName` names.
class TierResourceReward : public TierRewardBase {
public:
    void ClaimTierReward(const RewardSuccessHandler& onSuccess, const RewardFailHandler& onFail) override;
};

class TierCashReward final : public TierResourceReward {};
class TierGemReward final : public TierResourceReward {};
class TierTicketsReward final : public TierResourceReward {};

/// Gives a car. One that is owned already stays where it is in the owned order.
class TierCarReward final : public TierRewardBase {
public:
    Ref<CarDataScriptableObject> carToReward;

    FIELDS_AFTER(TierRewardBase, Required(carToReward))

    void ClaimTierReward(const RewardSuccessHandler& onSuccess, const RewardFailHandler& onFail) override;
};
