/*
 * Builds the day cells once, brings them up to date at each opening, and claims the ready ones as
 * a chain. Collect() fills the queue, and CollectElement() claims the first cell that is still
 * ready and returns. The close of the reveal, or a claim that went wrong, leads through
 * CollectElementFinish() to the next step after a pause, and an empty queue ends the chain.
 */
#include "game/ui/menus/daily/daily_reward_panel_controller.hpp"

#include "engine/canvas/controls/button.hpp"
#include "game/progression/daily/daily_reward_data_holder.hpp"
#include "game/progression/daily/daily_reward_manager.hpp"
#include "game/ui/menus/daily/daily_reward_element.hpp"
#include "game/ui/menus/home/main_menu_home_menu_handler.hpp"
#include "game/ui/menus/reveals/explosion_panel.hpp"
#include "game/ui/menus/rewards/panel_buttons.hpp"
#include "kits/tween/tween.hpp"

void DailyRewardPanelController::OnEnable() {
    Listen(MainMenu_HomeMenuHandler::OnDailyReward, &DailyRewardPanelController::onLoad);
    Listen(MainMenu_HomeMenuHandler::OnClose, &DailyRewardPanelController::onclose);
    Listen(DailyExplosionPanelManager::OnDailyPanelClose, &DailyRewardPanelController::CollectElementFinish);
}

void DailyRewardPanelController::onLoad() {
    queueDailyAnamation.clear();
    gridMaking();
    onLoadCheck.Raise();
    RefrechRewards();
    ShowCloseButton(*closeButtonUI, true);
    // A day reached by the date check just now is ready in its reward; the cell catches up before it is queued.
    for (const Ref<DailyRewardElement>& cell : uiRewards) {
        if (cell->state != DailyRewardState::Collected) cell->SetUp(cell->id, *cell->currentRewardData);
    }
    QueueReadyCells();
    if (!queueDailyAnamation.empty()) ShowCollectButton(*collectButton, true);
}

void DailyRewardPanelController::gridMaking() {
    // The cells are made at the first opening and used again at later ones.
    if (!uiRewards.IsEmpty()) return;
    const Ref<DailyRewardManager> manager = DailyRewardManager::Instance();
    int day = 1;
    for (const Ref<DailyRewardBase>& reward : manager->dataHolder->rewards) {
        // Days count from 1, so days 7, 14 and 21 go to the special row.
        const bool special = day % kSpecialEvery == 0;
        DailyRewardElement& cell =
            special ? specialButton(specialRewards->Owner()) : dailyButton(dailyRewards->Owner());
        cell.SetUp(day, *reward);
        uiRewards.Add(cell);
        ++day;
    }
}

void DailyRewardPanelController::QueueReadyCells() {
    // Both onLoad() and Collect() fill the queue, and without clearing it a cell would stand in it
    // twice.
    queueDailyAnamation.clear();
    for (const Ref<DailyRewardElement>& cell : uiRewards) {
        if (cell->state == DailyRewardState::ready) queueDailyAnamation.push_back(cell);
    }
}

void DailyRewardPanelController::RefrechRewards() {
    const auto& rewards = DailyRewardManager::Instance()->dataHolder->rewards;
    // Both counts bound the loop, so lists of different lengths are copied only as far as both
    // reach.
    for (int i = 0; i < uiRewards.Count() && i < rewards.Count(); ++i) {
        uiRewards[i]->currentRewardData->SetState(rewards[i]->GetState());
    }
}

void DailyRewardPanelController::onclose() {
    onLoadCheck.Raise();
    ShowCloseButton(*closeButtonUI, false);
    ShowCollectButton(*collectButton, false);
}

void DailyRewardPanelController::Collect() {
    // Cells tapped since the opening are no longer ready, so the queue is built afresh.
    QueueReadyCells();
    // A second press would start another chain on top of this one.
    collectButton->interactable = false;
    // This must be set before the first claim, because a refused one calls ClaimWentWrong() while
    // CollectElement() is still running.
    collecting = true;
    CollectElement();
}

void DailyRewardPanelController::ClaimWentWrong() {
    // After a single tap there is no chain to continue, and a failed claim must not set off the
    // claims of other days.
    if (collecting) CollectElementFinish();
}

void DailyRewardPanelController::CollectElementFinish() {
    // The delay also lets a refused claim return before the next begins, so that several in a row
    // do not nest.
    tween::DelayedCall(this, collectPause, &DailyRewardPanelController::CollectElement);
}

void DailyRewardPanelController::CollectElement() {
    // A day may have been claimed by a tap since it was queued.
    while (!queueDailyAnamation.empty()) {
        const Ref<DailyRewardElement> cell = queueDailyAnamation.front();
        queueDailyAnamation.pop_front();
        // With days 3 and 4 queued and day 3 already taken, day 3 is dropped and day 4 is claimed
        // in the same call.
        if (!cell || cell->currentRewardData->GetState() != DailyRewardState::ready) continue;
        cell->HandleRewardButtonClick();
        // One claim is made per call, since its reveal has to be closed before the next.
        return;
    }
    collecting = false;
    ShowCollectButton(*collectButton, false);
}
