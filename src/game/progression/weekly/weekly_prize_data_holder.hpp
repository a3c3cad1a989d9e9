#pragma once

#include "game/progression/weekly/weekly_challenge.hpp"

/// The pool of weekly prizes. Each week's prize is the first one never chosen; once all have been, the last stays.
/// A prize's state is restored by its place in the pool.
class WeeklyPrizeDataHolder final : public DataAsset {
public:
    List<Ref<WeeklyChallengesBase>> PrizeList;

    FIELDS(PrizeList)

    /// Restores the states, and chooses this week's prize if the save asks for one.
    void InitData();
    /// Claims its rewards; the payment and the claimed state go into one write.
    void ClaimReward(std::string_view guid, const RewardSuccessHandler& success, const RewardFailHandler& fail);
    void UnlockChallenge(std::string_view guid);
    Ref<WeeklyChallengesBase> GetReward(std::string_view guid) const;
    /// The last ready one, if any.
    Ref<WeeklyChallengesBase> GetCurruntPrize() const;
    /// This week's; empty when the save names none that the pool has.
    Ref<WeeklyChallengesBase> ThisWeeksPrize() const;

    void OnLoaded() override { RejectDuplicates("PrizeList", PrizeList, &WeeklyChallengesBase::guid); }

private:
    Ref<WeeklyChallengesBase> Find(std::string_view guid) const;
};
