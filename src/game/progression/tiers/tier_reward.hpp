#pragma once

#include "engine/assets/data_asset.hpp"
#include "engine/scene/template.hpp"
#include "game/progression/rewards/reward.hpp"

/// Something that finishing a tier gives.
class TierRewardBase : public DataAsset, public IReward {
public:
    Template prefabOfObjectToShow;  ///< For the reveal.

    FIELDS(Required(guid), prefabOfObjectToShow)

    /// Claims and grants it.
    virtual void ClaimTierReward(const RewardSuccessHandler& onSuccess, const RewardFailHandler& onFail) = 0;

    const std::string& GetGUID() const override { return guid; }

private:
    std::string guid;
};
