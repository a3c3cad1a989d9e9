#include "game/progression/score/score_collectors.hpp"

void ScoreCollectorBase::SetScore(float score) {
    OnScoreSet.Raise(score);
    updateTimeStamp = Time::Now();
    defferunsScore += score;
    // The whole of what is pending counts in about a second at a steady frame rate.
    updateDeltaTime = defferunsScore * Time::Delta();
}

void ScoreCollectorBase::UpdateScore() {
    if (defferunsScore == 0.0f) return;
    const float before = curruntScore;
    curruntScore += updateDeltaTime;
    defferunsScore = MoveTowards(defferunsScore, 0.0f, updateDeltaTime);
    if (curruntScore != before) OnScoreUpdated.Raise(curruntScore, updateDeltaTime);
}

void ScoreCollectorBase::RestDeltaScore() {
    if (Time::Now() - updateTimeStamp > timeToRest) defferunsScore = 0.0f;
}
