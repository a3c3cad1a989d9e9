/*
 * Shows a panel for a gained level, and separately counts up a reputation bar from the save. The
 * handler creates the panel, fills it after a delay and asks it to fade when the countdown ends.
 * The panel then reports back through its own event, on which the handler destroys it and raises
 * OnPanelClose.
 */
#include "game/ui/menus/level_up/level_up_panel_handler.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "engine/core/text.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/progression/reputation/level_element.hpp"
#include "game/progression/reputation/level_up_reward.hpp"
#include "game/progression/reputation/reward_manager.hpp"
#include "kits/tween/canvas_tweens.hpp"
#include "kits/tween/transform_tweens.hpp"

namespace {

constexpr float kFadeOutTime = 1.0f;  ///< Seconds.
constexpr float kItemGrowTime = 0.5f;
constexpr float kItemSettleTime = 0.25f;
constexpr float kItemOvershoot = 1.2f;
constexpr float kTitleTime = 0.2f;
constexpr float kStarsScale = 125.0f;  ///< The stars' effect is drawn that small.
constexpr float kBarCountTime = 0.5f;
constexpr int kTopLevel = 50;

void ScaleTo(Ref<Transform> target, float to, float duration, Ease ease = Ease::OutQuad) {
    tween::Scale(target, to, duration).SetEase(ease);
}

}  // namespace

void LevelUpPanelElement::OnCreate() {
    canvasGroup = Get<UiGroup>();
    // Zero scale from creation on keeps these parts out of sight during the delay before
    // Initiation.
    for (const Ref<Transform>& part : Popped()) part->SetLocalScale(Vec3(0.0f));
}

// The two labels must be set, but the effects are optional: an unset one is left out here and
// skipped in BackGroundEffect.
List<Ref<Transform>> LevelUpPanelElement::Popped() const {
    List<Ref<Transform>> parts{levelText->GetTransform(), levelUpText->GetTransform()};
    for (const Ref<SceneObject>& effect : {backGroundEffectGameObject, sunEffectGameObject, starsEffectGameObject}) {
        if (effect) parts.Add(effect->GetTransform());
    }
    return parts;
}

void LevelUpPanelElement::Initiation(const LevelElement& levelElement) {
    levelText->text = levelElement.levelTextName;
    Opening();
    for (const Ref<LevelUpReward>& reward : levelElement.listOfRewards) {
        // A reward that is neither cash nor a car gets no item.
        if (const auto cash = reward.As<CashLevelUpReward>()) {
            SceneObject& item = cashLevelUpRewardPrefab.Instantiate(rewardsListParent);
            item.Get<CashRewardChangeText>()->ChangeText(ToText(static_cast<float>(cash->cashToReward)));
            PopIn(item);
        } else if (const auto car = reward.As<CarLevelUpReward>()) {
            PopIn(car->GetRewardCar().Instantiate(rewardsListParent));
        }
    }
}

void LevelUpPanelElement::PopIn(SceneObject& item) {
    const Ref<Transform> transform = item.GetTransform();
    transform->SetLocalScale(Vec3(0.0f));
    // The item grows from 0 to 1.2 in 0.5 seconds, then settles at 1 in another 0.25. The
    // transform is captured by value because the callback runs after this method has returned.
    tween::Scale(transform, kItemOvershoot, kItemGrowTime).OnComplete([transform] {
        ScaleTo(transform, 1.0f, kItemSettleTime, Ease::InOutSine);
    });
}

void LevelUpPanelElement::Opening() {
    for (const Ref<Transform>& part : Popped()) part->SetLocalScale(Vec3(0.0f));
    // The level text reaches 1.5 before BackGroundEffect starts, which shrinks it to 1 while the
    // effects grow. The title runs its own bounce alongside, from 1.3 back to 1.
    tween::Scale(levelText->GetTransform(), 1.5f, kTitleTime).OnComplete(this, &LevelUpPanelElement::BackGroundEffect);
    const Ref<Transform> title = levelUpText->GetTransform();
    tween::Scale(title, 1.3f, kTitleTime).OnComplete([title] { ScaleTo(title, 1.0f, kTitleTime, Ease::InOutSine); });
}

void LevelUpPanelElement::BackGroundEffect() {
    ScaleTo(levelText->GetTransform(), 1.0f, 0.4f, Ease::InOutSine);
    if (backGroundEffectGameObject) ScaleTo(backGroundEffectGameObject->GetTransform(), 1.0f, 0.3f);
    if (starsEffectGameObject) ScaleTo(starsEffectGameObject->GetTransform(), kStarsScale, 0.5f);
    if (sunEffectGameObject) ScaleTo(sunEffectGameObject->GetTransform(), 1.0f, 0.5f);
}

void LevelUpPanelElement::ClosingThisPanel() {
    tween::Fade(canvasGroup, 0.0f, kFadeOutTime).OnComplete(this, [this] { OnClosePanelElement.Raise(); });
}

void LevelUpPanelHandler::OnEnable() { Listen(RewardManager::OnOpenLevelUpPanel, &LevelUpPanelHandler::CreatePanel); }

void LevelUpPanelHandler::CreatePanel(LevelElement& levelElement) {
    currentLevelElement = &levelElement;
    // The countdown starts with the creation, not the filling: of the 10 seconds, the first passes
    // before the level appears, which leaves about 9 to read it.
    cooldownTimer = kShowTime;
    SceneObject& panel = levelUpPanelElement.Instantiate(panelParent);
    currentLevelUpPanelElement = panel;
    tween::DelayedCall(this, kFillDelay, &LevelUpPanelHandler::OpenDelay);
    panel.Get<LevelUpPanelElement>()->OnClosePanelElement.Subscribe(this, &LevelUpPanelHandler::OnCurrentPanelClosed);
}

void LevelUpPanelHandler::OpenDelay() {
    // Both are null once a panel has closed, so a call that comes after that does nothing.
    if (currentLevelUpPanelElement && currentLevelElement) {
        currentLevelUpPanelElement->Get<LevelUpPanelElement>()->Initiation(*currentLevelElement);
    }
}

void LevelUpPanelHandler::Update() {
    if (cooldownTimer > 0.0f) {
        cooldownTimer -= Time::Delta();
        return;
    }
    // Once the time is up this runs on every frame, and it relies on ClosePanel to return early
    // when there is no panel or a fade is under way.
    ClosePanel();
}

void LevelUpPanelHandler::ClosePanel() {
    // One fade is enough: later requests wait for it.
    if (!currentLevelUpPanelElement || closing) return;
    closing = true;
    currentLevelUpPanelElement->Get<LevelUpPanelElement>()->ClosingThisPanel();
}

void LevelUpPanelHandler::OnCurrentPanelClosed() {
    Destroy(*currentLevelUpPanelElement);
    currentLevelUpPanelElement = nullptr;
    currentLevelElement = nullptr;
    closing = false;
    // Raised last, after the state is cleared: a listener may create the next panel at once, and
    // clearing afterwards would wipe the references to it.
    OnPanelClose.Raise();
}

void LevelUpReputationBarElementHandler::Open() {
    SaveData& save = SaveDataManager::SaveData();
    const bool maxed = save.reputationLevel >= static_cast<float>(kTopLevel);
    // At the top level the number is not counted up, since the tween would keep writing over the
    // "MAXED" set below.
    if (!maxed) {
        // The target is cut to whole points: a score of 340.7 counts up to 340.
        tween::Value(this, 0.0f, std::trunc(save.oldReputationScore), kBarCountTime, [this](float value) {
            valueTween = value;
            repValueText->text = ToText(value);
        });
    }
    oldFillingValue = 0.0f;
    tween::Value(this, 0.0f, save.oldReputationFilling, kBarCountTime, [this](float value) {
        oldFillingValue = value;
        reputationFillBar->fillAmount = value;
    });
    if (maxed) {
        // This changes the save itself, not just the display: a level of 52 goes back to 50, and
        // its filling and score go to zero.
        save.reputationLevel = static_cast<float>(kTopLevel);
        save.reputationFillBar = 0.0f;
        save.reputationScore = 0.0f;
        repValueText->text = "MAXED";
    }
    SlideElement::Open();
}

void CashRewardChangeText::ChangeText(const std::string& newTextValue) { cashValueText->text = newTextValue; }
