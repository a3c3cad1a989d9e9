#pragma once

#include "engine/assets/data_asset.hpp"
#include "engine/scene/template.hpp"
#include "game/progression/rewards/reward.hpp"

/// Something that a weekly challenge or prize pays.
class WeeklyRewardBase : public DataAsset, public IReward {
public:
    std::string guid;
    Template prefabOfObjectToShow;  ///< For the reveal.

    FIELDS(Required(guid), prefabOfObjectToShow)

    void ClaimWeeklyReward(RewardSuccessHandler onSuccess, RewardFailHandler onFail) {
        Claim(ThenOwn(std::move(onSuccess)), ThenOwn(std::move(onFail)));
    }

    const std::string& GetGUID() const override { return guid; }
};
