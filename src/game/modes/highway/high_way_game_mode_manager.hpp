#pragma once

#include "game/core/singletons/component_singleton.hpp"

/// Turns a wreck into the offer of a retry, or the end of the run.
class HighWayGameModeManager final : public ComponentSingleton<HighWayGameModeManager> {
public:
    static inline Event<> OnPlayerLoseAllHealth;  ///< At every loss.
    static inline Event<> OnShowRetryPanel;
    static inline Event<> OnLose;          ///< The run is over.
    static inline Event<> OnPlayerReplay;  ///< Play goes on after a loss.

    bool playerLose = false;  ///< From a loss until the next replay.
};
