#pragma once

#include "game/core/singletons/component_singleton.hpp"

/// Decides that a valet or parking level is won or lost, scores it, and gives its stars. Only the first end of a run
/// counts: a hit after the win, or a second announcement of it, changes nothing until the next replay.
class WinGameOverTest final : public ComponentSingleton<WinGameOverTest> {
public:
    static inline Event<> OnPanelsShowCalculateScores;  ///< First, at either end.
    static inline Event<> ShowFinishedPanel;            ///< Won.
    static inline Event<> ShowLostPanel;

    bool finish = false;  ///< This run has ended.

    void HandleCommandFinishMissions();
    void HandleLoseCondtion();

    /// Of three: a score above 59, every life left, and more than half the time left.
    static int StarsFor(int score, int livesLeft, int lives, float timeLeft, float levelTime);

private:
    void OnEnable() override;
    void OnDestroy() override;

    void WinHandler();
    void GiveStarsOnWin();
    void LoseHandler();
    void OnReset();

    int bestBefore = 0;  ///< The level's best score as the run began.
};

/// Works out what a finished level has earned.
class ValetModeGamePlayStatistic final : public ComponentSingleton<ValetModeGamePlayStatistic> {
public:
    static inline Event<> OnStatisticsReady;  ///< The level's money is final.

    float nearHitAmount = 0.0f;
    float driftAmount = 0.0f;
    float fullDountDriftAmount = 0.0f;

    void SetAddNearHitAmount(float value) { nearHitAmount = value; }
    void SetDriftAmount(float value) { driftAmount = value; }
    void SetAddFullDountsAmount(float value) { fullDountDriftAmount = value; }
    void HandleFinalScore();

private:
    void OnEnable() override;
    void Zero();
};
