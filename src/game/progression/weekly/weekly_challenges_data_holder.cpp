/*
 * Keeps the pool of weekly challenges in step with the player's save. InitData copies the saved
 * states into the challenge objects, draws a new set when the save's flag asks for one, and
 * rebuilds thisWeekList from the saved guids, so it has to run before that list is read. Later
 * changes go to the challenge object first and then, through SaveState, to the save record.
 * ClaimReward also calls Save; the other changes stay in the record until something else does.
 */
#include "game/progression/weekly/weekly_challenges_data_holder.hpp"

#include "game/core/save/save_data_manager.hpp"

namespace {

constexpr std::string_view kChallengeNotFound = "weekly rewards is not Found";
constexpr std::string_view kRewardNotFound = "The DailyReward Indexs is not Found";

WeeklySaveData& Saved() { return SaveDataManager::SaveData().weeklySaveData; }

// Changes existing entries only: a guid that neither list holds is passed over without a log.
void SaveState(std::string_view guid, WeeklyChallengeState state) {
    Saved().SetInBothLists(guid, &weekSaveData::challngeWeekState, state);
}

/// Made when there is none, so that the pool can grow.
Shared<weekSaveData> EntryOf(const WeeklyChallengesBase& challenge) {
    auto& all = Saved().challangeWeeklyRewards;
    // A new entry starts as locked, so a challenge added to the pool later can still be drawn.
    const auto entry = all.FindBy(&weekSaveData::guid, challenge.guid);
    return entry ? entry : all.AddNew({challenge.guid});
}

}  // namespace

void WeeklyChallengesDataHolder::InitData() {
    // The states must be in place before the draw, because DrawWeek picks by GetState.
    for (const auto& challenge : challngesList) challenge->SetState(EntryOf(*challenge)->challngeWeekState);
    if (Saved().ReadyToRefreshChallenges) DrawWeek();

    thisWeekList.Clear();
    for (const auto& entry : Saved().thisWeekRewards) {
        // A saved guid that has left the pool is skipped silently, so this list can be shorter
        // than the saved one.
        if (const auto challenge = Find(entry->guid)) thisWeekList.Add(challenge);
    }
}

void WeeklyChallengesDataHolder::DrawWeek() const {
    auto& week = Saved().thisWeekRewards;
    week.Clear();
    for (const auto& challenge : challngesList) {
        // With a pool of six whose first two are claimed, the third to the sixth are taken. With
        // two locked ones left the week has two, and with none it is empty.
        if (week.Count() == kChallengesPerWeek) break;
        if (challenge->GetState() == WeeklyChallengeState::locked) week.Add(EntryOf(*challenge));
    }
    Saved().ReadyToRefreshChallenges = false;
}

void WeeklyChallengesDataHolder::InProgress(std::string_view guid) const {
    const auto challenge = FindOrReport(guid, kChallengeNotFound);
    if (!challenge) return;
    challenge->ChallengeInProgress();
    SaveState(guid, WeeklyChallengeState::inprogress);
}

void WeeklyChallengesDataHolder::UnlockChallenge(std::string_view guid) const {
    const auto challenge = FindOrReport(guid, kChallengeNotFound);
    if (!challenge) return;
    challenge->UnlockChallenge();
    // The save follows the challenge, so a claimed one stays claimed there too and can never be paid again.
    SaveState(guid, challenge->GetState());
}

void WeeklyChallengesDataHolder::ClaimReward(std::string_view guid, const RewardSuccessHandler& onSuccess,
                                             const RewardFailHandler& onFail) const {
    const auto challenge = GetReward(guid);
    // An unknown guid ends here, before any write and with neither handler called.
    if (!challenge) return;
    // Paid and marked in one write, also when the rewards are cars, which save nothing themselves.
    const SaveBatch oneWrite;
    challenge->Claim(onSuccess, onFail);
    SaveState(guid, WeeklyChallengeState::claimed);
    SaveDataManager::Save();
}

Ref<WeeklyChallengesBase> WeeklyChallengesDataHolder::GetReward(std::string_view guid) const {
    return FindOrReport(guid, kRewardNotFound);
}

Ref<WeeklyChallengesBase> WeeklyChallengesDataHolder::Find(std::string_view guid) const {
    const auto* found = challngesList.Find([guid](const auto& challenge) { return challenge->guid == guid; });
    return found != nullptr ? *found : nullptr;
}

Ref<WeeklyChallengesBase> WeeklyChallengesDataHolder::FindOrReport(std::string_view guid,
                                                                   std::string_view error) const {
    const auto challenge = Find(guid);
    if (!challenge) Log::Write(Log::Level::Error, error);
    return challenge;
}
