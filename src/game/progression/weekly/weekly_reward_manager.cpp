/*
 * Runs the weekly challenges in the main menu, between the UI events and the two data holders.
 * Start settles the week and fills the holders; after that, events from the weekly panel and its
 * elements trigger recounting, ready checks and claims. A claim goes to the holder with OnSuccess
 * and OnFail bound to this object, and the outcome is passed on to the UI through static events.
 * The holders own the lists and the saving, while this class keeps only references to what was
 * claimed last and to the week's prize.
 */
#include "game/progression/weekly/weekly_reward_manager.hpp"

#include "game/progression/dates/date_handler.hpp"
#include "game/progression/weekly/weekly_challenges_data_holder.hpp"
#include "game/progression/weekly/weekly_prize_data_holder.hpp"
#include "game/progression/weekly/weekly_reward.hpp"
#include "game/ui/menus/home/start_button_main_menu.hpp"
#include "game/ui/menus/rewards/reward_ready_button.hpp"
#include "game/ui/menus/weekly/weekly_reward_elements.hpp"
#include "game/ui/menus/weekly/weekly_reward_panel_controller.hpp"

void WeeklyRewardManager::OnEnable() {
    Listen(WeeklyRewardPanelController::OnProgressionStart, &WeeklyRewardManager::CheckProgress);
    Listen(WeeklyRewardElement::OnClaim,
           [this](WeeklyChallengesBase& challenge) { ClaimWeeklyChallengeReward(challenge); });
    Listen(WeeklyRewardElement::OnRefrechingChalnges, &WeeklyRewardManager::CheckProgress);
    Listen(WeeklyPrizeElement::OnClaim, [this](WeeklyChallengesBase& prize) { ClaimPrize(prize); });
    Listen(WeeklyUIButtonAnamation::CheckForReadyRewards, &WeeklyRewardManager::CheckRewardsState);
    Listen(WeeklyRewardPanelController::OnProgressionStart, &WeeklyRewardManager::CheckRewardsState);
    Listen(StartButtonMainMenu::OnTurnOffStartButton, &WeeklyRewardManager::CheckRewardsStateFirstTime);
}

void WeeklyRewardManager::Start() {
    weeklyData = Get<WeeklyDateHandler>();
    // Without the date handler nothing is restored or drawn, as the rest of the start depends on
    // the week being settled.
    if (!weeklyData) {
        Log::Error("WeeklyRewardManager: no WeeklyDateHandler on {}", Owner().name);
        return;
    }
    weeklyData->CheckForThisWeek();
    // Both holders are filled before the steps below, which walk thisWeekList and look up the
    // prize guid that InitData sets.
    dataHolder->InitData();
    prizeHolder->InitData();
    SetupPrize();
    SetUpFinalPrize();
    InitThisWeekChallenges();
}

// After a fresh draw all are locked, so each is started and currentReward ends on the last. In a
// week under way, such as claimed, inprogress, inprogress, it stops at the second.
void WeeklyRewardManager::SetupPrize() {
    for (const auto& challenge : dataHolder->thisWeekList) {
        const WeeklyChallengeState state = challenge->GetState();
        if (state == WeeklyChallengeState::locked) {
            dataHolder->InProgress(challenge->guid);
            currentReward = challenge;
        } else if (state == WeeklyChallengeState::inprogress) {
            currentReward = challenge;
            return;
        }
    }
}

void WeeklyRewardManager::SetUpFinalPrize() { finaldayInWeekReward = prizeHolder->ThisWeeksPrize(); }

void WeeklyRewardManager::InitThisWeekChallenges() const {
    for (const auto& challenge : dataHolder->thisWeekList) challenge->Initiation();
}

void WeeklyRewardManager::CheckProgress() {
    for (const auto& challenge : dataHolder->thisWeekList) challenge->CheckChallenge();
    if (const auto prize = prizeHolder->ThisWeeksPrize()) prize->CheckChallenge();
}

bool WeeklyRewardManager::AnyChallengeReady() const {
    return nullptr != dataHolder->thisWeekList.Find([](const Ref<WeeklyChallengesBase>& challenge) {
        return challenge->GetState() == WeeklyChallengeState::ready;
    });
}

void WeeklyRewardManager::CheckRewardsState() {
    // Counting comes first, so that the states read below are current.
    CheckProgress();
    const bool prizeReady = finaldayInWeekReward && finaldayInWeekReward->GetState() == WeeklyChallengeState::ready;
    // Raised with false as well, so that listeners can take back an earlier sign.
    OnWeeklyRewardReady.Raise(AnyChallengeReady() || prizeReady);
}

void WeeklyRewardManager::CheckRewardsStateFirstTime() const {
    // Does not count anew and stays silent when nothing is ready.
    if (AnyChallengeReady()) OnWeeklyRewardReady.Raise(true);
}

void WeeklyRewardManager::ClaimWeeklyChallengeReward(WeeklyChallengesBase& challenge) {
    // Set before the claim, because onCalimComplation can be raised while it runs and its
    // listeners may read this.
    currentReward = &challenge;
    dataHolder->ClaimReward(challenge.guid, std::bind_front(&WeeklyRewardManager::OnSuccess, this),
                            std::bind_front(&WeeklyRewardManager::OnFail, this));
    // Follows also when the payment was refused or the guid was not found.
    onClaimRefresh.Raise();
}

void WeeklyRewardManager::ClaimPrize(WeeklyChallengesBase& prize) {
    currentReward = &prize;
    prizeHolder->ClaimReward(prize.guid, std::bind_front(&WeeklyRewardManager::OnSuccess, this),
                             std::bind_front(&WeeklyRewardManager::OnFail, this));
    onClaimRefresh.Raise();
}

void WeeklyRewardManager::OnSuccess(const RewardSuccess& result) {
    Log::Info("dailyManager Success");
    // The cast is unchecked, so a reward that reports success to this handler must pass a
    // WeeklyRewardSuccess, as CurrencyWeeklyReward does.
    const auto& weekly = static_cast<const WeeklyRewardSuccess&>(result);
    currentClaim = weekly.rewardBase;
    if (currentClaim) onCalimComplation.Raise(*currentClaim);
}

void WeeklyRewardManager::OnFail(const RewardFail&) { Log::Info("dailyManager fail"); }
