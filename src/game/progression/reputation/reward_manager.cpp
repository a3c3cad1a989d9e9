/*
 * Settles reputation levels when the menu starts: it grants what the reached levels pay, queues
 * the newly gained ones and shows them one by one. Each closed panel calls for the next, and an
 * empty queue brings up the start panel.
 */
#include "game/progression/reputation/reward_manager.hpp"

#include "game/core/save/save_data_manager.hpp"
#include "game/progression/reputation/levels_reward.hpp"
#include "game/ui/menus/level_up/level_up_panel_handler.hpp"

namespace {

/// Every player has level 1 from the start: neither it nor level 0 pays.
constexpr int kFirstPaidLevel = 2;

}  // namespace

void RewardManager::OnEnable() { Listen(LevelUpPanelHandler::OnPanelClose, &RewardManager::OpenLevelUpPanel); }

void RewardManager::Start() {
    // The grants, their claimed flags and the queued levels reach the disk together.
    const SaveBatch batch;
    queueOfLevelToOpen.clear();
    if (StartPanel) StartPanel->SetActive(false);

    SaveData& save = SaveDataManager::SaveData();
    const auto& table = levelsUpRewards->levelsElements;
    differance = table.Count() - save.levelElements.Count();
    // Only adds entries: with a save longer than the table the difference is negative and the loop
    // does not run.
    for (int i = 0; i < differance; ++i) save.levelElements.AddNew();

    const int reached = TruncateToInt(save.reputationLevel);
    // Goes over all reached levels each time; the saved flag of each level stops a second payment.
    for (int level = kFirstPaidLevel; level <= reached && level < table.Count(); ++level) {
        levelsUpRewards->AddRewardsToPlayer(level);
    }
    for (int level = kFirstPaidLevel; level < table.Count(); ++level) {
        if (save.oldReputationLevel < save.reputationLevel && level <= reached &&
            static_cast<float>(level) > save.oldReputationLevel) {
            // Rises with each queued level: from 3 to a reputation level of 5, levels 4 and 5 are
            // queued and it ends at 5. Levels thus count as shown once queued.
            save.oldReputationLevel += 1.0f;
            queueOfLevelToOpen.push_back(table[level]);
        }
    }
    if (!queueOfLevelToOpen.empty()) SaveDataManager::Save();
    ShowNext(false);
}

void RewardManager::OpenLevelUpPanel() { ShowNext(true); }

void RewardManager::ShowNext(bool showBlur) {
    if (queueOfLevelToOpen.empty()) {
        if (blurCanvas) blurCanvas->SetActive(false);
        if (StartPanel) StartPanel->SetActive(true);
        return;
    }
    const Shared<LevelElement> level = queueOfLevelToOpen.front();
    // Removed before the events, so that a panel closed from within a listener moves on to the
    // next level.
    queueOfLevelToOpen.pop_front();
    OnLevelUpPanelStartSound.Raise();
    OnOpenLevelUpPanel.Raise(*level);
    if (showBlur && blurCanvas) blurCanvas->SetActive(true);
}
