#pragma once

#include "engine/assets/data_asset.hpp"

class TierChallengeBase;
class TierRewardBase;

/// One chapter of free roaming: encounters to win, and the rewards for winning them all.
class TiersDataBases : public DataAsset {
public:
    FIELDS(Required(guid), tierName, isThisTierFinished, tierChallenges, tierRewards)

    const std::string& GetGUID() const { return guid; }
    const std::string& GetTierName() const { return tierName; }
    const List<Ref<TierChallengeBase>>& GetTierChallenges() const { return tierChallenges; }
    const List<Ref<TierRewardBase>>& GetTierRewardBases() const { return tierRewards; }

    // These two go by the save entry of the current tier, so they are for that tier only.
    bool IsTierFinished() const;
    void SetTierFinished();
    /// This asset's own flag, which a new save entry starts with.
    bool TierFinished() const { return isThisTierFinished; }

    /// Claims all its rewards, in one write.
    void GivePlayerRewards();
    bool PlayerGotRewards() const;

    void OnLoaded() override;

private:
    std::string guid;
    std::string tierName;
    bool isThisTierFinished = false;
    List<Ref<TierChallengeBase>> tierChallenges;
    List<Ref<TierRewardBase>> tierRewards;
};

class TierDataInfo final : public TiersDataBases {};

/// The tiers in the order they are played. Saves match them by position.
class TierSystemDataBase final : public DataAsset {
public:
    List<Ref<TierDataInfo>> tiersDatas;

    FIELDS(tiersDatas)

    void OnLoaded() override { RejectDuplicates("tiersDatas", tiersDatas, &TierDataInfo::GetGUID); }
};
