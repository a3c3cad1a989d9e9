#pragma once

#include "game/core/singletons/component_singleton.hpp"

class WeeklyChallengesBase;
class WeeklyChallengesDataHolder;
class WeeklyDateHandler;
class WeeklyPrizeDataHolder;
class WeeklyRewardBase;
struct RewardSuccess;
struct RewardFail;
struct weekSaveData;

/// Settles the week when the main menu starts (a new week, the draw, the prize, the counting), and grants the
/// challenges and the prize. It works with the WeeklyDateHandler on its own object, which must be added before it.
class WeeklyRewardManager final : public ComponentSingleton<WeeklyRewardManager> {
public:
    static inline Event<WeeklyRewardBase&> onCalimComplation;  ///< A currency reward of a claim has been paid.
    static inline Event<> onClaimRefresh;                      ///< After every claim.
    static inline Event<bool> OnWeeklyRewardReady;             ///< Whether anything can be claimed.

    Ref<WeeklyChallengesDataHolder> dataHolder;
    Ref<WeeklyPrizeDataHolder> prizeHolder;
    Ref<WeeklyDateHandler> weeklyData;
    Ref<WeeklyChallengesBase> currentReward;         ///< The challenge or prize claimed last; the reveal shows it.
    Ref<WeeklyChallengesBase> finaldayInWeekReward;  ///< This week's prize.
    Ref<WeeklyRewardBase> currentClaim;

    void CheckProgress();
    void CheckRewardsState();
    /// Reports only a ready challenge, as last worked out.
    void CheckRewardsStateFirstTime() const;
    void ClaimWeeklyChallengeReward(WeeklyChallengesBase& challenge);
    void ClaimPrize(WeeklyChallengesBase& prize);

private:
    void OnEnable() override;
    void Start() override;
    void SetupPrize();
    void SetUpFinalPrize();
    void InitThisWeekChallenges() const;
    bool AnyChallengeReady() const;
    void OnSuccess(const RewardSuccess& result);
    void OnFail(const RewardFail& result);
};
