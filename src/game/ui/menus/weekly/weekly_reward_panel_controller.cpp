/*
 * Runs the weekly panel from opening to close and claims its ready rewards one at a time. An
 * opening builds the cells once, brings them up to date through events and then queues the ready
 * challenges. Collecting is a chain: a claim is made, the close of its reveal calls back after a
 * pause, and that call makes the next claim, until the queue is empty.
 */
#include "game/ui/menus/weekly/weekly_reward_panel_controller.hpp"

#include "engine/canvas/controls/button.hpp"
#include "game/progression/weekly/weekly_challenges_data_holder.hpp"
#include "game/progression/weekly/weekly_prize_data_holder.hpp"
#include "game/progression/weekly/weekly_reward_manager.hpp"
#include "game/ui/menus/home/main_menu_home_menu_handler.hpp"
#include "game/ui/menus/reveals/explosion_panel.hpp"
#include "game/ui/menus/rewards/panel_buttons.hpp"
#include "game/ui/menus/weekly/weekly_reward_elements.hpp"
#include "kits/tween/tween.hpp"

void WeeklyRewardPanelController::OnEnable() {
    Listen(MainMenu_HomeMenuHandler::OnWeeklyReward, &WeeklyRewardPanelController::onLoad);
    Listen(MainMenu_HomeMenuHandler::OnClose, &WeeklyRewardPanelController::onclose);
    Listen(WeeklyExplosionPanelManager::OnWeeklyPanelClose, &WeeklyRewardPanelController::CollectElementFinish);
}

void WeeklyRewardPanelController::onLoad() {
    queueOfElementReadyToClaim.clear();
    gridMaking();
    // The cells have to exist by now, since one built after the event would miss it. The queue is
    // filled last, from the states that these steps leave behind.
    onLoadCheck.Raise();
    RefrechRewards();
    OnProgressionStart.Raise();
    OnRefreshingPanels.Raise();
    ShowCloseButton(*closeButtonUI, true);
    QueueReadyCells();
    if (!queueOfElementReadyToClaim.empty()) ShowCollectButton(*collectButton, true);
}

void WeeklyRewardPanelController::gridMaking() {
    // Once, also when the week has no challenge, so that reopening never adds a second prize cell.
    if (built) return;
    built = true;
    const Ref<WeeklyRewardManager> manager = WeeklyRewardManager::Instance();
    int number = 1;
    for (const auto& challenge : manager->dataHolder->thisWeekList) {
        // Both makers have to be assigned before the first opening, because calling an empty
        // std::function throws.
        WeeklyRewardElement& cell = weeklyButton(WeeklyRewards->Owner());
        // Four challenges get the numbers 1 to 4, which leaves 5 for the prize.
        cell.SetUp(number++, *challenge);
        uiRewards.Add(cell);
    }
    // A week whose prize the pool lacks shows no prize cell.
    const Ref<WeeklyChallengesBase> prize = manager->prizeHolder->ThisWeeksPrize();
    if (!prize) return;
    WeeklyPrizeElement& cell = weeklySpicalButton(WeeklySpicalRewards->Owner());
    cell.SetUp(number, *prize);
    currentPrize = cell;
}

void WeeklyRewardPanelController::RefrechRewards() {
    const auto& week = WeeklyRewardManager::Instance()->dataHolder->thisWeekList;
    // Cells and list are paired by position, and the shorter of the two ends the loop.
    for (int i = 0; i < uiRewards.Count() && i < week.Count(); ++i) {
        uiRewards[i]->currentRewardData->SetState(week[i]->GetState());
    }
}

bool WeeklyRewardPanelController::PrizeReady() const {
    return currentPrize && currentPrize->currentRewardData->GetState() == WeeklyChallengeState::ready;
}

void WeeklyRewardPanelController::QueueReadyCells() {
    queueOfElementReadyToClaim.clear();
    for (const auto& cell : uiRewards) {
        if (cell->currentRewardData->GetState() == WeeklyChallengeState::ready)
            queueOfElementReadyToClaim.push_back(cell);
    }
}

void WeeklyRewardPanelController::onclose() {
    OnProgressionStart.Raise();
    OnRefreshingPanels.Raise();
    ShowCloseButton(*closeButtonUI, false);
    ShowCollectButton(*collectButton, false);
}

void WeeklyRewardPanelController::Collect() {
    if (PrizeReady()) {
        currentPrize->HandleRewardButtonClick();
        return;
    }
    QueueReadyCells();
    collectButton->interactable = false;
    CollectElement();
}

void WeeklyRewardPanelController::CollectElementFinish() {
    tween::DelayedCall(this, collectPause, &WeeklyRewardPanelController::CollectElement);
}

// Makes at most one claim a call. With A, B and C queued and B tapped meanwhile, the first call
// claims A, the second drops B and claims C, and the third hides the button. A prize that becomes
// ready on the way goes first.
void WeeklyRewardPanelController::CollectElement() {
    if (PrizeReady()) {
        currentPrize->HandleRewardButtonClick();
        return;
    }
    // A challenge may have been claimed by a tap since it was queued.
    while (!queueOfElementReadyToClaim.empty()) {
        // Copied before the pop, which destroys the element that `front` refers to.
        const Ref<WeeklyRewardElement> cell = queueOfElementReadyToClaim.front();
        queueOfElementReadyToClaim.pop_front();
        if (!cell || cell->currentRewardData->GetState() != WeeklyChallengeState::ready) continue;
        cell->HandleRewardButtonClick();
        return;
    }
    ShowCollectButton(*collectButton, false);
}
