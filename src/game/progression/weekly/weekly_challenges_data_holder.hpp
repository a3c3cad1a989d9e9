#pragma once

#include "game/progression/weekly/weekly_challenge.hpp"

/// The pool of weekly challenges. Each week takes the first four that have never been drawn.
/// An id that is not in the pool is logged as an error and changes nothing.
class WeeklyChallengesDataHolder final : public DataAsset {
public:
    static constexpr int kChallengesPerWeek = 4;

    List<Ref<WeeklyChallengesBase>> challngesList;

    FIELDS(challngesList)

    List<Ref<WeeklyChallengesBase>> thisWeekList;  ///< Filled by InitData.

    /// Takes the states from the save, and draws a new week if the save asks for one.
    void InitData();
    void InProgress(std::string_view guid) const;
    void UnlockChallenge(std::string_view guid) const;
    /// The payment and the new state go into one write.
    void ClaimReward(std::string_view guid, const RewardSuccessHandler& onSuccess,
                     const RewardFailHandler& onFail) const;
    Ref<WeeklyChallengesBase> GetReward(std::string_view guid) const;

    void OnLoaded() override { RejectDuplicates("challngesList", challngesList, &WeeklyChallengesBase::guid); }

private:
    Ref<WeeklyChallengesBase> Find(std::string_view guid) const;
    Ref<WeeklyChallengesBase> FindOrReport(std::string_view guid, std::string_view error) const;
    void DrawWeek() const;
};
