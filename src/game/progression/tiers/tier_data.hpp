#pragma once

#include "engine/assets/data_asset.hpp"

class TierChallengeBase;
class TierRewardBase;

class ITierData {
public:
    virtual const std::string& GetGUID() const = 0;
    virtual const std::string& GetTierName() const = 0;
    virtual bool IsTierFinished() const = 0;
    virtual void SetTierFinished() = 0;
    virtual const List<Ref<TierChallengeBase>>& GetTierChallenges() const = 0;
    virtual const List<Ref<TierRewardBase>>& GetTierRewardBases() const = 0;
    virtual void GivePlayerRewards() = 0;
    virtual bool PlayerGotRewards() const = 0;
    virtual bool TierFinished() const = 0;

protected:
    virtual ~ITierData() = default;
};

/// One chapter of free roaming: encounters to win, and the rewards for winning them all.
class TiersDataBases : public DataAsset, public ITierData {
public:
    FIELDS(Required(guid), tierName, isThisTierFinished, tierChallenges, tierRewards)

    const std::string& GetGUID() const override { return guid; }
    const std::string& GetTierName() const override { return tierName; }
    const List<Ref<TierChallengeBase>>& GetTierChallenges() const override { return tierChallenges; }
    const List<Ref<TierRewardBase>>& GetTierRewardBases() const override { return tierRewards; }

    // These two go by the save entry of the current tier, so they are for that tier only.
    bool IsTierFinished() const override;
    void SetTierFinished() override;
    /// This asset's own flag, which a new save entry starts with.
    bool TierFinished() const override { return isThisTierFinished; }

    /// Claims all its rewards, in one write.
    void GivePlayerRewards() override;
    bool PlayerGotRewards() const override;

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
