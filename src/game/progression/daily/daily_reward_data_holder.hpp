#pragma once

#include "game/progression/daily/daily_reward.hpp"

/// The reward calendar. The rewards hold their states; the save has a copy, by position, which every change rewrites.
/// A day or id that no reward has is logged as an error and changes nothing.
class DailyRewardDataHolder final : public DataAsset {
public:
    List<Ref<DailyRewardBase>> rewards;

    FIELDS(rewards)

    /// Takes the states from the save, or locks every reward when the save has none yet.
    void InitData();
    void UnlockReward(int day);
    void UnlockReward(std::string_view guid);
    /// The payment and the new state go into one write.
    void ClaimReward(std::string_view guid, const RewardSuccessHandler& onSuccess, const RewardFailHandler& onFail);
    Ref<DailyRewardBase> GetReward(std::string_view guid) const;
    /// Copies the states into the save record, without writing it.
    void SaveData() const;

    /// For authoring: orders the rewards by the number that is the second word of their files' names, as in "Day 12".
    void SortTheRewardsList();
    void SetUPDayIndex();

    void OnLoaded() override;

private:
    Ref<DailyRewardBase> FindReward(FunctionRef<bool(const Ref<DailyRewardBase>&)> matches) const;
    void Unlock(Ref<DailyRewardBase> reward);
};
