/*
 * Turns a claimed daily reward into a staged reveal. A claim event makes the controller remember
 * the reward and start the inherited opening; when UnlockedFinished is reached, a static event
 * hands the reward to the panel, which builds the item. A second static event makes the panel fade
 * out.
 */
#include "game/ui/menus/daily/daily_reward_pop_up.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/controls/button.hpp"
#include "engine/core/text.hpp"
#include "game/progression/daily/daily_reward.hpp"
#include "game/progression/daily/daily_reward_manager.hpp"
#include "game/ui/menus/level_up/level_up_panel_handler.hpp"
#include "kits/tween/canvas_tweens.hpp"
#include "kits/tween/transform_tweens.hpp"

void DailyRewardPopUpPanelController::OnEnable() {
    RevealPanel::OnEnable();
    Listen(DailyRewardManager::onCalimComplation, [this](DailyRewardBase& reward) { OpenPanel(reward); });
}

void DailyRewardPopUpPanelController::OpenPanel(DailyRewardBase& reward) {
    currentDailyReward = &reward;
    ExplosionPanelManager::OpenPanel();
}

void DailyRewardPopUpPanelController::UnlockedFinished() {
    // The event carries a reference, so nothing is raised until a claim has set the reward.
    if (currentDailyReward) OnUnlockedFinished.Raise(*currentDailyReward);
}

void DailyRewardPopUpPanelController::CloseEverything() {
    OnCloseEverything.Raise();
    HideButton();
    DeactivateChildren();
}

void DailyRewardPopUpPanel::OnEnable() {
    Listen(DailyRewardPopUpPanelController::OnUnlockedFinished, &DailyRewardPopUpPanel::InitElements);
    Listen(DailyRewardPopUpPanelController::OnCloseEverything, &DailyRewardPopUpPanel::OnPressToContinue);
}

void DailyRewardPopUpPanel::InitElements(DailyRewardBase& reward) {
    currentDailyReward = &reward;
    PrepareContent();
    ClearItems();
    // Only a cash reward passes an amount to AddItem; any other kind passes nullopt.
    const bool isCash = dynamic_cast<const CashDailyReward*>(&reward) != nullptr;
    AddItem(reward.prefabOfObjectToShow, parentForSpecialRewardContent->GetTransform(),
            isCash ? std::optional(ToText(reward.GetRewardValue())) : std::nullopt);
    SlamIn();
}
