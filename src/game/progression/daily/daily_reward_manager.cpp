/*
 * Drives the daily rewards while the menu runs: the date handler moves the saved gift index, every
 * reward up to that index is unlocked in the data holder, and menu events ask whether one is
 * ready. Claims go to the data holder by GUID, and their outcome comes back through OnSuccess or
 * OnFail. Date checks do nothing while monthlyData is empty, so Start has to find the handler
 * first.
 */
#include "game/progression/daily/daily_reward_manager.hpp"

#include "engine/core/log.hpp"
#include "game/progression/daily/daily_reward_data_holder.hpp"
#include "game/progression/dates/date_handler.hpp"
#include "game/ui/menus/daily/daily_reward_element.hpp"
#include "game/ui/menus/daily/daily_reward_panel_controller.hpp"
#include "game/ui/menus/home/start_button_main_menu.hpp"
#include "game/ui/menus/rewards/reward_ready_button.hpp"

void DailyRewardManager::OnEnable() {
    Listen(DailyRewardPanelController::onLoadCheck, &DailyRewardManager::CheckForReward);
    // A lambda, because ClaimDailyReward is overloaded and a bare member pointer would not say
    // which one is meant.
    Listen(DailyRewardElement::OnClaim, [this](DailyRewardBase& reward) { ClaimDailyReward(reward); });
    Listen(StartButtonMainMenu::OnTurnOffStartButton, &DailyRewardManager::CheckRewardsStateFirstTime);
    Listen(DailyUIAnimationButton::CheckForReadyRewards, &DailyRewardManager::CheckRewardsState);
    // The same event also runs CheckForReward; this report has to follow the unlocking, or a day
    // opened by that very check would be missing from it.
    Listen(DailyRewardPanelController::onLoadCheck, &DailyRewardManager::CheckRewardsState);
}

void DailyRewardManager::Start() {
    monthlyData = Get<MonthlyDateHandler>();
    if (!monthlyData) {
        Log::Error("DailyRewardManager: no MonthlyDateHandler on {}", Owner().name);
        return;
    }
    dataHolder->InitData();
    CheckForReward();
}

void DailyRewardManager::CheckForReward() {
    if (!monthlyData) return;
    monthlyData->CheckCurruntDate();
    UnlockUpTo(monthlyData->giftindex());
}

void DailyRewardManager::UnlockUpTo(int day) {
    const int lastDay = dataHolder->rewards.Count() - 1;
    // Starts from day 0 at each call, so no day is skipped when the index has moved. With 30
    // rewards, day 31 unlocks 0 to 29 and then goes on to the report below; day 29 ends without
    // one, and a negative day unlocks nothing.
    for (int each = 0; each <= std::min(day, lastDay); ++each) dataHolder->UnlockReward(each);
    if (day <= lastDay) return;
    // Every day past the calendar's end finds no reward: one report says so, and where the day came from.
    dataHolder->UnlockReward(lastDay + 1);
    Log::Warning("giftIndex of the daily rewards holds {}, past the last reward's day, {}", day, lastDay);
}

bool DailyRewardManager::AnyReady() const {
    return nullptr != dataHolder->rewards.Find([](const Ref<DailyRewardBase>& reward) {
        return reward->GetState() == DailyRewardState::ready;
    });
}

void DailyRewardManager::CheckRewardsState() const { OnDailyRewardReady.Raise(AnyReady()); }

void DailyRewardManager::CheckRewardsStateFirstTime() const {
    if (AnyReady()) OnDailyRewardReady.Raise(true);
}

void DailyRewardManager::ClaimDailyReward(DailyRewardBase& reward) {
    currentReward = &reward;
    dataHolder->ClaimReward(reward.GetGUID(), std::bind_front(&DailyRewardManager::OnSuccess, this),
                            std::bind_front(&DailyRewardManager::OnFail, this));
    // Raised whatever the outcome was, so a failed claim refreshes the panel too.
    onClaimRefresh.Raise();
}

void DailyRewardManager::ClaimDailyReward(int day) {
    // Matches the reward's own daily index, not its position in the list. This overload leaves
    // currentReward as it is and does not raise onClaimRefresh.
    const auto* reward =
        dataHolder->rewards.Find([day](const Ref<DailyRewardBase>& each) { return each->GetDailyIndex() == day; });
    if (!reward) {
        Log::Error("Reward Not Found");
        return;
    }
    dataHolder->ClaimReward((*reward)->GetGUID(), std::bind_front(&DailyRewardManager::OnSuccess, this),
                            std::bind_front(&DailyRewardManager::OnFail, this));
}

void DailyRewardManager::CheckForRewardXDays(int value) {
    if (!monthlyData) return;
    monthlyData->CheckDateForXDays(value);
    // A value of 3 stores index 3 but unlocks only days 0, 1 and 2; day 3 opens at the next
    // CheckForReward.
    UnlockUpTo(value - 1);
}

void DailyRewardManager::OnSuccess(const RewardSuccess& result) {
    Log::Info("dailyManager Success");
    // The cast is unchecked: whatever reports success here must pass a DailyRewardSuccess.
    const auto& daily = static_cast<const DailyRewardSuccess&>(result);
    if (daily.rewardBase) onCalimComplation.Raise(*daily.rewardBase);
}

void DailyRewardManager::OnFail(const RewardFail&) { Log::Info("dailyManager fail"); }
