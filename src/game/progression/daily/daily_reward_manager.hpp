#pragma once

#include "game/core/singletons/component_singleton.hpp"

class DailyRewardBase;

/// Unlocks the daily rewards by date, and grants them.
class DailyRewardManager final : public ComponentSingleton<DailyRewardManager> {
public:
    static inline Event<DailyRewardBase&> onCalimComplation;  ///< A claim has succeeded.
    static inline Event<> onClaimRefresh;
    static inline Event<bool> OnDailyRewardReady;  ///< Whether any reward can be claimed.
};
