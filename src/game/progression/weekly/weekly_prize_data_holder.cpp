/*
 * Chooses one prize from the pool for the week and keeps its state in the save. InitData first
 * makes sure that each prize has a saved entry, then restores the states, and then picks the next
 * locked prize if one is due. Claiming and unlocking change both the prize object and its entry,
 * which are separate copies of the state. The week's prize is remembered by guid, so
 * ThisWeeksPrize looks it up anew at each call.
 */
#include "game/progression/weekly/weekly_prize_data_holder.hpp"

#include "game/core/save/save_data_manager.hpp"

namespace {

WeeklySaveData& Saved() { return SaveDataManager::SaveData().weeklySaveData; }

Shared<PrizeSaveData> EntryOf(std::string_view guid) {
    return Saved().PrizeWeeklyRewards.FindBy(&PrizeSaveData::guid, guid);
}

}  // namespace

void WeeklyPrizeDataHolder::InitData() {
    auto& saved = Saved().PrizeWeeklyRewards;
    if (saved.IsEmpty()) {
        for (const auto& prize : PrizeList) {
            prize->SetState(WeeklyChallengeState::locked);
            saved.AddNew({prize->guid, WeeklyChallengeState::locked});
        }
    }
    // Prizes added to the pool later get their entries here.
    for (const auto& prize : PrizeList) {
        if (!EntryOf(prize->guid)) saved.AddNew({prize->guid, WeeklyChallengeState::locked});
    }
    // Pairs by index, not by guid, which holds as long as new prizes are put at the end of the
    // pool. It stops at the shorter list: five entries and three prizes restore three states.
    for (int i = 0; i < saved.Count() && i < PrizeList.Count(); ++i) PrizeList[i]->SetState(saved[i]->prizeWeekState);

    WeeklySaveData& week = Saved();
    // The current prize stays unless a refresh is due. An empty guid, as in a new save, leads to a
    // choice whatever the flag says.
    if (!week.thisWeekPrizeGUID.empty() && !week.ReadyToRefreshPrize) return;
    const auto* next = PrizeList.Find(
        [](const Ref<WeeklyChallengesBase>& prize) { return prize->GetState() == WeeklyChallengeState::locked; });
    if (next) {
        week.thisWeekPrizeGUID = (*next)->guid;
        // The entry cannot be missing, since the loop above added one for each prize. No longer
        // being locked in the save is what keeps this prize from being chosen again after the next
        // restore.
        EntryOf((*next)->guid)->prizeWeekState = WeeklyChallengeState::inprogress;
    }
    week.ReadyToRefreshPrize = false;
}

Ref<WeeklyChallengesBase> WeeklyPrizeDataHolder::Find(std::string_view guid) const {
    const auto* found = PrizeList.Find([guid](const auto& prize) { return prize->guid == guid; });
    return found != nullptr ? *found : nullptr;
}

void WeeklyPrizeDataHolder::ClaimReward(std::string_view guid, const RewardSuccessHandler& success,
                                        const RewardFailHandler& fail) {
    const auto prize = Find(guid);
    if (!prize) {
        Log::Error("The prize Indexs is not Found");
        return;
    }
    const SaveBatch oneWrite;
    prize->Claim(success, fail);
    Saved().SetInBothLists(guid, &weekSaveData::challngeWeekState, WeeklyChallengeState::claimed);
    // This is the entry that InitData restores the prize from; the call above reaches only the
    // lists of challenges.
    if (const auto entry = EntryOf(guid)) entry->prizeWeekState = WeeklyChallengeState::claimed;
    SaveDataManager::Save();
}

void WeeklyPrizeDataHolder::UnlockChallenge(std::string_view guid) {
    const auto prize = Find(guid);
    if (!prize) {
        Log::Error("weekly prize rewards is not Found");
        return;
    }
    prize->UnlockChallenge();
    const auto entry = EntryOf(guid);
    // A claimed entry must not go back to ready, or the prize would be offered again after a
    // restart.
    if (entry && entry->prizeWeekState != WeeklyChallengeState::claimed) {
        entry->prizeWeekState = WeeklyChallengeState::ready;
    }
}

Ref<WeeklyChallengesBase> WeeklyPrizeDataHolder::GetReward(std::string_view guid) const {
    const auto prize = Find(guid);
    if (!prize) Log::Error("The Prize Indexs is not Found");
    return prize;
}

Ref<WeeklyChallengesBase> WeeklyPrizeDataHolder::GetCurruntPrize() const {
    Ref<WeeklyChallengesBase> last;
    for (const auto& prize : PrizeList) {
        // Later matches replace earlier ones: with the first and third prizes ready, the third is
        // returned.
        if (prize->GetState() == WeeklyChallengeState::ready) last = prize;
    }
    return last;
}

Ref<WeeklyChallengesBase> WeeklyPrizeDataHolder::ThisWeeksPrize() const {
    const std::string& guid = Saved().thisWeekPrizeGUID;
    return guid.empty() ? nullptr : Find(guid);
}
