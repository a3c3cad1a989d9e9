/*
 * Counts progress towards a weekly goal in the save and moves the challenge on to ready and
 * claimed. Reported statistics raise the saved value, CheckChallenge compares it with the goal,
 * and Claim hands out the rewards. A challenge with no entry in this week's list reads as 0 and
 * ignores writes.
 */
#include "game/progression/weekly/weekly_challenge.hpp"

#include "engine/assets/guid.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/progression/weekly/weekly_reward.hpp"

namespace {

WeeklySaveData& Saved() { return SaveDataManager::SaveData().weeklySaveData; }

}  // namespace

Shared<weekSaveData> WeeklyChallengesBase::ThisWeeksEntry() const {
    return Saved().thisWeekRewards.FindBy(&weekSaveData::guid, guid);
}

int WeeklyChallengesBase::GetCurruntValue() const {
    const auto entry = ThisWeeksEntry();
    return entry ? entry->currnetValue : 0;
}

void WeeklyChallengesBase::SetCurruntValue(int value) const {
    if (ThisWeeksEntry()) Saved().SetInBothLists(guid, &weekSaveData::currnetValue, value);
}

// Saved progress is found by guid, so entries under the old one no longer match.
void WeeklyChallengesBase::ResetGUID() { guid = NewGuid(); }

void WeeklyChallengesBase::Claim(const RewardSuccessHandler& onSuccess, const RewardFailHandler& onFail) {
    for (const auto& reward : weeklyReward) reward->ClaimWeeklyReward(ThenOwn(onSuccess), ThenOwn(onFail));
    m_ChallengeState = WeeklyChallengeState::claimed;
}

void WeeklyCountingChallenge::CheckChallenge() {
    const auto entry = ThisWeeksEntry();
    if (!entry || entry->challngeWeekState != WeeklyChallengeState::inprogress) return;
    if (entry->currnetValue >= challengeCompleatValue) UnlockChallenge();
}

void WeeklyCountingChallenge::HandleStatisticsUpdata(int amount) const {
    const int value = GetCurruntValue();
    // Counting stops at the goal, but the last step may pass it: with a goal of 10, a value of 9
    // and an amount of 3, 12 is saved.
    if (value >= challengeCompleatValue || GetState() != WeeklyChallengeState::inprogress) return;
    SetCurruntValue(value + amount);
}

void WeeklyPrizeChallnge::CheckChallenge() {
    const auto& week = Saved().thisWeekRewards;
    // Five claimed out of six is not enough; an empty week, 0 of 0, passes.
    if (week.CountBy(&weekSaveData::challngeWeekState, WeeklyChallengeState::claimed) == week.Count()) {
        UnlockChallenge();
    }
}
