#pragma once

#include "game/core/singletons/component_singleton.hpp"

class DailyRewardBase;
class DailyRewardDataHolder;
class MonthlyDateHandler;
struct RewardSuccess;
struct RewardFail;

/// Unlocks the daily rewards by date, and grants them. It works with the MonthlyDateHandler on its own object, which
/// must be added before it so that the stamps are set before the first daily check.
class DailyRewardManager final : public ComponentSingleton<DailyRewardManager> {
public:
    static inline Event<DailyRewardBase&> onCalimComplation;  ///< A currency claim has succeeded.
    static inline Event<> onClaimRefresh;                     ///< After every claim from the panel.
    static inline Event<bool> OnDailyRewardReady;             ///< Whether any reward can be claimed.

    Ref<DailyRewardDataHolder> dataHolder;
    Ref<MonthlyDateHandler> monthlyData;
    Ref<DailyRewardBase> currentReward;  ///< The one claimed last; the reveal shows it.

    /// Runs the daily rule, then unlocks every day up to the gift index.
    void CheckForReward();
    void CheckRewardsState() const;
    /// Reports only a ready reward.
    void CheckRewardsStateFirstTime() const;
    void ClaimDailyReward(DailyRewardBase& reward);
    void ClaimDailyReward(int day);
    /// For developers: sets the gift index and unlocks the days before it.
    void CheckForRewardXDays(int value);

private:
    void OnEnable() override;
    void Start() override;
    bool AnyReady() const;
    /// Unlocks the rewards of days 0 to `day`.
    void UnlockUpTo(int day);
    void OnSuccess(const RewardSuccess& result);
    void OnFail(const RewardFail& result);
};
