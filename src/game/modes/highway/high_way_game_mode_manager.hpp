#pragma once

#include "game/core/singletons/component_singleton.hpp"

/// Turns a wreck into the offer of a retry, a limited number of times in a run, or into the end of the run.
class HighWayGameModeManager final : public ComponentSingleton<HighWayGameModeManager> {
public:
    static inline Event<> OnPlayerLoseAllHealth;  ///< At every loss.
    static inline Event<> OnShowRetryPanel;       ///< A retry is offered.
    static inline Event<> OnLose;                 ///< The run is over.
    static inline Event<> OnPlayerReplay;         ///< Play goes on after a loss.

    int numberOfRetries = 1;         ///< Offered in each run.
    int currentNumberOfRetries = 0;  ///< Left; set at the first frame and never refilled.
    bool playerLose = false;         ///< From a loss until the next replay.

    void OnPlayerLose();
    /// The player asks to go on: after an ad if one is ready, else the run ends.
    void OnClickedWatchAds_Replay();
    /// Goes on without an ad; for a control to call.
    void OnReplay();
    /// For an ad's result: true goes on, false ends the run.
    void MaxAdsManager_OnFinishedCallbackForReplay(bool watched);

private:
    void OnEnable() override;
    void Start() override { currentNumberOfRetries = numberOfRetries; }

    /// A restart of the mode brings a new car, and it is no wreck.
    void HandleModeReset() { playerLose = false; }
};
