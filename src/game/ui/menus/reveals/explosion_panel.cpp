/*
 * Drives the full-screen reveals of claimed daily and weekly rewards. A click on a reward element
 * opens the panel of its kind; once the two stages have finished, OnUnlockedFinished makes the
 * content controller read the current reward from its manager, rebuild the items and slam them in.
 * Closing raises the shared cue, resets the panel and then raises the cue of its own kind.
 */
#include "game/ui/menus/reveals/explosion_panel.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/controls/button.hpp"
#include "engine/core/text.hpp"
#include "game/progression/daily/daily_reward.hpp"
#include "game/progression/daily/daily_reward_manager.hpp"
#include "game/progression/weekly/weekly_challenge.hpp"
#include "game/progression/weekly/weekly_reward.hpp"
#include "game/progression/weekly/weekly_reward_manager.hpp"
#include "game/ui/menus/daily/daily_reward_element.hpp"
#include "game/ui/menus/level_up/level_up_panel_handler.hpp"
#include "game/ui/menus/weekly/weekly_reward_elements.hpp"
#include "kits/tween/canvas_tweens.hpp"
#include "kits/tween/transform_tweens.hpp"

void FadeAfterCue::OnEnable() {
    const Ref<UiGroup> group = Get<UiGroup>();
    // A fade left from an earlier activation would otherwise keep lowering the alpha that is
    // restored here.
    tween::KillAll(group);
    group->alpha = 1.0f;
    Listen(relay->OnAction, &FadeAfterCue::Fade);
}

void FadeAfterCue::Fade() { tween::Fade(Get<UiGroup>(), 0.0f, seconds); }

void ExplosionPanelManager::CloseEverything() {
    // Raised while the panel's children are still active: ResetPanel switches them off, and the
    // content controller that answers this cue lives among them.
    OnCloseEverything.Raise();
    ResetPanel();
}

void DailyExplosionPanelManager::OnEnable() {
    RevealPanel::OnEnable();
    Listen(DailyRewardElement::OnDailyRewardButtonClicked, &DailyExplosionPanelManager::OpenPanel);
}

void DailyExplosionPanelManager::CloseEverything() {
    ExplosionPanelManager::CloseEverything();
    OnDailyPanelClose.Raise();
}

void WeeklyExplosionPanelManager::OnEnable() {
    RevealPanel::OnEnable();
    Listen(WeeklyRewardElement::OnWeeklyRewardButtonClicked, &WeeklyExplosionPanelManager::OpenPanel);
    Listen(WeeklyPrizeElement::OnWeeklyRewardButtonClicked, &WeeklyExplosionPanelManager::OpenPanel);
}

void WeeklyExplosionPanelManager::CloseEverything() {
    ExplosionPanelManager::CloseEverything();
    OnWeeklyPanelClose.Raise();
}

void ExplosionPanelRewardController::OnEnable() {
    // It goes off with the items, and not before: so the continue button waits for them.
    animatorEvent->Owner().SetActive(false);
    Listen(ExplosionPanelManager::OnUnlockedFinished, &ExplosionPanelRewardController::InitElements);
    Listen(ExplosionPanelManager::OnCloseEverything, &ExplosionPanelRewardController::OnPressToContinue);
}

void ExplosionPanelRewardController::OpenElements() {
    RevealContent::OpenElements();
    tween::Fade(parentForSpecialRewardContent, 1.0f, 0.2f);
}

// Needs parentForSpecialRewardContent, since the items go under its transform. The amount reaches
// the base class as a given value even when it is empty, so a label on the item is overwritten
// rather than left with its template's text.
void ExplosionPanelRewardController::AddItem(const Template& item, std::string amount) {
    RevealContent::AddItem(item, parentForSpecialRewardContent->GetTransform(), std::move(amount));
}

void DailyExplosionPanelRewardController::InitElements() {
    ExplosionPanelRewardController::InitElements();
    currentData = DailyRewardManager::Instance()->currentReward;
    ClearItems();
    // The pointer form of dynamic_cast gives null for any other kind of reward, so a number is
    // shown for currency rewards and an empty text for the rest.
    const bool hasAmount = dynamic_cast<const CurrencyDailyReward*>(currentData.Get()) != nullptr;
    AddItem(currentData->prefabOfObjectToShow, hasAmount ? ToText(currentData->GetRewardValue()) : std::string());
    AfterInitElements();
}

void WeeklyExplosionPanelRewardController::InitElements() {
    ExplosionPanelRewardController::InitElements();
    currentData = WeeklyRewardManager::Instance()->currentReward;
    ClearItems();
    // All rewards of the challenge share one showing, which is why the old items are cleared once
    // before the loop and the slam starts once after it.
    for (const Ref<WeeklyRewardBase>& reward : currentData->weeklyReward) {
        AddItem(reward->prefabOfObjectToShow, reward->HasAmount() ? ToText(reward->GetRewardValue()) : std::string());
    }
    AfterInitElements();
}
