/*
 * Keeps the calendar's reward states and their copy in the save in step. Loading rejects repeated
 * ids and numbers the days, and InitData then fills in the states from the save. Unlocking and
 * claiming both change one reward and rewrite the whole copy, but only a claim also asks for the
 * save to be written.
 */
#include "game/progression/daily/daily_reward_data_holder.hpp"

#include "engine/core/text.hpp"
#include "game/core/save/save_data_manager.hpp"

namespace {

RecordList<DailyRewrdSaveData>& SavedStates() { return SaveDataManager::SaveData().m_dailyRewarddata.rewardsTaken; }

// For "Rewards/Day 12 Cash" the steps leave "Day 12 Cash", then "12 Cash", then "12". Where no
// slash or space is found, npos + 1 wraps to 0 and nothing is cut. A name without a number counts
// as 0.
int64_t NumberInName(const DataAsset& asset) {
    std::string_view name = asset.Path();
    name.remove_prefix(name.rfind('/') + 1);
    name.remove_prefix(name.find(' ') + 1);
    return ParseInteger(name.substr(0, name.find(' '))).value_or(0);
}

}  // namespace

void DailyRewardDataHolder::OnLoaded() {
    RejectDuplicates("rewards", rewards, &DailyRewardBase::guid);
    SetUPDayIndex();
}

void DailyRewardDataHolder::InitData() {
    const auto& saved = SavedStates();
    for (int day = 0; day < rewards.Count(); ++day) {
        // States are matched by position and not by id, so a reward added at the end starts
        // locked, while reordering the list gives rewards each other's states.
        rewards[day]->SetState(saved.HasIndex(day) ? saved[day]->currentRewardState : DailyRewardState::locked);
    }
    if (saved.IsEmpty()) SaveData();
}

void DailyRewardDataHolder::UnlockReward(int day) {
    Unlock(FindReward([day](const Ref<DailyRewardBase>& reward) { return reward->GetDailyIndex() == day; }));
}

void DailyRewardDataHolder::UnlockReward(std::string_view guid) { Unlock(GetReward(guid)); }

void DailyRewardDataHolder::Unlock(Ref<DailyRewardBase> reward) {
    if (!reward) return;
    // A collected reward stays collected, so unlocking it again cannot make it claimable.
    reward->UnlockDailyReward();
    SaveData();
}

void DailyRewardDataHolder::ClaimReward(std::string_view guid, const RewardSuccessHandler& onSuccess,
                                        const RewardFailHandler& onFail) {
    const Ref<DailyRewardBase> reward = GetReward(guid);
    if (!reward) return;
    // The payment and the claimed state reach the disk together, whatever the kind: a kill mid-claim can neither
    // pay twice nor lose the reward.
    const SaveBatch oneWrite;
    reward->ClaimDailyReward(onSuccess, onFail);
    // Has to follow the claim, as it copies the state that the claim has just set. After a refused
    // payment it copies the unchanged state.
    SaveData();
    SaveDataManager::Save();
}

Ref<DailyRewardBase> DailyRewardDataHolder::GetReward(std::string_view guid) const {
    return FindReward([guid](const Ref<DailyRewardBase>& reward) { return reward->guid == guid; });
}

Ref<DailyRewardBase> DailyRewardDataHolder::FindReward(FunctionRef<bool(const Ref<DailyRewardBase>&)> matches) const {
    if (const auto* found = rewards.Find(matches)) return *found;
    Log::Error("The DailyReward Indexs is not Found");
    return nullptr;
}

void DailyRewardDataHolder::SaveData() const {
    auto& saved = SavedStates();
    // Rebuilt from nothing so that each entry's position equals its reward's day, which InitData
    // relies on.
    saved.Clear();
    for (const auto& reward : rewards) saved.AddNew({reward->GetState(), reward->guid});
}

// Compares numbers, so "Day 2" comes before "Day 10". The day indices are not touched, so
// SetUPDayIndex has to run afterwards.
void DailyRewardDataHolder::SortTheRewardsList() {
    rewards.Sort([](const auto& a, const auto& b) { return NumberInName(*a) < NumberInName(*b); });
}

void DailyRewardDataHolder::SetUPDayIndex() {
    for (int day = 0; day < rewards.Count(); ++day) rewards[day]->SetIndex(day);
}
