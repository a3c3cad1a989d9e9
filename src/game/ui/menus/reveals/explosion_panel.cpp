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
    tween::KillAll(group);
    group->alpha = 1.0f;
    Listen(relay->OnAction, &FadeAfterCue::Fade);
}

void FadeAfterCue::Fade() { tween::Fade(Get<UiGroup>(), 0.0f, seconds); }

void ExplosionPanelManager::CloseEverything() {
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

UiGroup& ExplosionPanelRewardController::Special() const { return *parentForSpecialRewardContent->Get<UiGroup>(); }

void ExplosionPanelRewardController::OnEnable() {
    // It goes off with the items, and not before: so the continue button waits for them.
    animatorEvent->Owner().SetActive(false);
    Listen(ExplosionPanelManager::OnUnlockedFinished, &ExplosionPanelRewardController::InitElements);
    Listen(ExplosionPanelManager::OnCloseEverything, &ExplosionPanelRewardController::OnPressToContinue);
}

void ExplosionPanelRewardController::Start() {
    Special().alpha = 0.0f;
    parentForNormalRewardContent->alpha = 0.0f;
    parentForSpecialRewardContent->GetTransform().SetLocalScale(Vec3(slamScale));
}

void ExplosionPanelRewardController::InitElements() {
    Start();
    Get<UiGroup>()->alpha = 1.0f;
    animatorEvent->Owner().SetActive(false);
}

void ExplosionPanelRewardController::AfterInitElements() {
    tween::Fade(Special(), 1.0f, 0.1f);
    tween::Scale(parentForSpecialRewardContent->GetTransform(), 1.0f, 0.2f)
        .OnComplete(this, &ExplosionPanelRewardController::OpenElements);
}

void ExplosionPanelRewardController::OpenElements() {
    OnCameraShake.Raise();
    animatorEvent->Owner().SetActive(true);
    tween::Fade(parentForNormalRewardContent, 1.0f, 0.2f);
    tween::Fade(Special(), 1.0f, 0.2f);
}

void ExplosionPanelRewardController::OnPressToContinue() {
    Start();
    ClearItems();
    tween::Fade(Get<UiGroup>(), 0.0f, 0.5f).OnComplete(this, [] { OnCloseThis.Raise(); });
}

void ExplosionPanelRewardController::ClearItems() {
    for (const Ref<SceneObject>& item : instantiateObjects) Destroy(item);
    instantiateObjects.Clear();
}

void ExplosionPanelRewardController::AddItem(const Template& item, std::optional<float> amount) {
    SceneObject& made = item.Instantiate(parentForSpecialRewardContent->GetTransform());
    if (const Ref<CashRewardChangeText> label = made.Get<CashRewardChangeText>()) {
        label->ChangeText(amount ? ToText(*amount) : std::string());
    }
    instantiateObjects.Add(made);
}

void DailyExplosionPanelRewardController::InitElements() {
    ExplosionPanelRewardController::InitElements();
    currentData = DailyRewardManager::Instance()->currentReward;
    ClearItems();
    const bool hasAmount = dynamic_cast<const CurrencyDailyReward*>(currentData.Get()) != nullptr;
    AddItem(currentData->prefabOfObjectToShow, hasAmount ? std::optional(currentData->GetRewardValue()) : std::nullopt);
    AfterInitElements();
}

void WeeklyExplosionPanelRewardController::InitElements() {
    ExplosionPanelRewardController::InitElements();
    currentData = WeeklyRewardManager::Instance()->currentReward;
    ClearItems();
    for (const Ref<WeeklyRewardBase>& reward : currentData->weeklyReward) {
        AddItem(reward->prefabOfObjectToShow,
                reward->HasAmount() ? std::optional(reward->GetRewardValue()) : std::nullopt);
    }
    AfterInitElements();
}
