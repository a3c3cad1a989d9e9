#pragma once

#include "game/core/singletons/component_singleton.hpp"

class WeeklyChallengesBase;
class WeeklyRewardBase;

/// Draws the week's challenges, and grants their rewards and the prize.
class WeeklyRewardManager final : public ComponentSingleton<WeeklyRewardManager> {
public:
    static inline Event<WeeklyRewardBase&> onCalimComplation;  ///< A claim has succeeded.
    static inline Event<> onClaimRefresh;
    static inline Event<bool> OnWeeklyRewardReady;  ///< Whether anything can be claimed.

    Ref<WeeklyChallengesBase> currentReward;  ///< The challenge or prize claimed last; the reveal shows it.
};
