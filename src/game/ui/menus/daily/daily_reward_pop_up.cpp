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

void DailyRewardPopUpPanel::HideContent() const {
    parentForSpecialRewardContent->Get<UiGroup>()->alpha = 0.0f;
    parentForSpecialRewardContent->GetTransform().SetLocalScale(Vec3(slamScale));
}

void DailyRewardPopUpPanel::Start() { HideContent(); }

void DailyRewardPopUpPanel::ClearItems() {
    for (const Ref<SceneObject>& item : instantiateObjects) Destroy(item);
    instantiateObjects.Clear();
}

void DailyRewardPopUpPanel::InitElements(DailyRewardBase& reward) {
    currentDailyReward = &reward;
    HideContent();
    Get<UiGroup>()->alpha = 1.0f;
    animatorEvent->Owner().SetActive(false);
    ClearItems();
    SceneObject& item = reward.prefabOfObjectToShow.Instantiate(parentForSpecialRewardContent->GetTransform());
    const Ref<CashRewardChangeText> label = item.Get<CashRewardChangeText>();
    if (label && dynamic_cast<const CashDailyReward*>(&reward) != nullptr)
        label->ChangeText(ToText(reward.GetRewardValue()));
    instantiateObjects.Add(item);
    tween::Fade(parentForSpecialRewardContent->Get<UiGroup>(), 1.0f, 0.1f);
    tween::Scale(parentForSpecialRewardContent->GetTransform(), 1.0f, 0.2f)
        .OnComplete(this, &DailyRewardPopUpPanel::OpenElements);
}

void DailyRewardPopUpPanel::OpenElements() {
    OnCameraShake.Raise();
    animatorEvent->Owner().SetActive(true);
}

void DailyRewardPopUpPanel::OnPressToContinue() {
    HideContent();
    ClearItems();
    tween::Fade(Get<UiGroup>(), 0.0f, 0.5f).OnComplete(this, [] { OnCloseThis.Raise(); });
}
