#pragma once

#include "engine/scene/template.hpp"
#include "game/ui/framework/elements/slide_element.hpp"

struct LevelElement;
class Image;
class Label;
class UiGroup;

/// The panel of one new level: its name pops in with its effects, then one item for each reward.
class LevelUpPanelElement final : public Component {
public:
    Event<> OnClosePanelElement;  ///< It has faded out.

    Ref<Transform> rewardsListParent;
    Ref<Label> levelText;
    Ref<Label> levelUpText;
    Template cashLevelUpRewardPrefab;  ///< Carries a CashRewardChangeText.
    Ref<SceneObject> backGroundEffectGameObject;
    Ref<SceneObject> sunEffectGameObject;
    Ref<SceneObject> starsEffectGameObject;

    /// Fills the panel with the level's name and rewards, and pops them in.
    void Initiation(const LevelElement& levelElement);
    void ClosingThisPanel();
    void BackGroundEffect();
    void StarsEffect() {}

private:
    void OnCreate() override;
    void Opening();
    void PopIn(SceneObject& item);
    List<Ref<Transform>> Popped() const;

    Ref<UiGroup> canvasGroup;
};

/// Shows one level-up panel at a time in the main menu, each for `cooldownTimer` seconds, and says when it has
/// closed, so that the next level can follow.
class LevelUpPanelHandler final : public Component {
public:
    static inline Event<> OnPanelClose;
    static constexpr float kShowTime = 10.0f;  ///< Seconds.
    static constexpr float kFillDelay = 1.0f;  ///< Seconds before the panel shows its level.

    float cooldownTimer = kShowTime;
    Template levelUpPanelElement;
    Ref<Transform> panelParent;

    void CreatePanel(LevelElement& levelElement);
    void ClosePanel();

private:
    void OnEnable() override;
    void Update() override;
    void OpenDelay();
    void OnCurrentPanelClosed();

    Ref<SceneObject> currentLevelUpPanelElement;
    const LevelElement* currentLevelElement = nullptr;
    bool closing = false;
};

/// The saved reputation before the last levels, on a bar.
class LevelUpReputationBarElementHandler final : public SlideElement {
public:
    Ref<Image> reputationFillBar;
    Ref<Label> repValueText;

    LevelUpReputationBarElementHandler() { durationToMove = 0.5f; }
    void Open() override;
    void OpenFinished() override {}
    void HandleOnOpen() override { UIElementBase::OpenFinished(); }
    void HandlingTheBar() {}

private:
    float valueTween = 0.0f;
    float oldFillingValue = 0.0f;
};

/// The amount on a reward's item.
class CashRewardChangeText final : public Component {
public:
    Ref<Label> cashValueText;

    void ChangeText(const std::string& newTextValue);
};

class CarRewardChangeCars final : public Component {};
