#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/template.hpp"
#include "game/core/singletons/component_singleton.hpp"

#include <vector>

class Button;
class Icon;
class Image;
class Label;
class LevelsContainerScriptableObject;

/// One level's place on the level select: locked, to be played for the first time, or played, with its best stars and
/// score. Its buttons lead to the level while it is open.
class LevelIconUIBase : public Component {
public:
    List<Ref<Icon>> iconStarts;
    Ref<SceneObject> iconLevelNumber;
    Ref<SceneObject> iconLockPanel;
    Ref<Label> highestScoreInThisLevel;
    Ref<Label> levelNumber;
    Color filledStar;
    Color emptyStar;
    Ref<Button> forFirstTimeButton;
    Ref<Button> retryButton;

    virtual void isThisLevelLocked(bool locked);
    virtual void SetHighestScoreInIcon(int score);
    /// The first `count` stars filled, and the rest empty.
    virtual void SetStarsData(int count);
    virtual void PlayForFirstTime(bool first);

    /// Both buttons lead to that level.
    void LeadTo(std::function<void()> choose);
    void DropListeners();

private:
    void ShowPlayed(bool shown);

    std::vector<Subscription> listeners;
};

/// The page buttons and the slide of the level select's two pages, and the marks of the pages.
class LevelsMenuMover final : public ComponentSingleton<LevelsMenuMover> {
public:
    /// True when page 1 is the one that comes in.
    static inline Event<bool> onClickRightNextSixOnContainer1;
    static inline Event<bool> onClickLeftPreviousSixOnContainer1;

    static constexpr float kRightSlide = 0.5f;  ///< Seconds.
    static constexpr float kLeftSlide = 0.8f;

    Ref<Transform> LevelsIconContainerLeft;
    Ref<Transform> LevelsIconContainerMiddle;
    Ref<Transform> LevelsIconContainerRight;
    Ref<Transform> levelsContainer1Trans;
    Ref<Transform> levelsContainer2Trans;
    List<Ref<Image>> section;
    Color openedSection;
    Color closedSection;
    Ref<Button> rightButton;
    Ref<Button> leftButton;
    float centerPos = 0.0f;
    float leftPos = 0.0f;
    float rightPos = 0.0f;
    int indexForSections = 0;

    void Left();
    void Right();
    void ResetSection();
    void DisableEnableRightButton(bool shown);
    void DisableEnableLeftButton(bool shown);
    void ButtonReset();
    void MarkSection();

private:
    void OnEnable() override;
    void Start() override;
    void Slide(bool toTheRight);
    void SetButtons(bool interactable);
};

/// Builds the level select's icons once, fills a page of them from the save, and records the level chosen.
class MainMenuInitializer final : public ComponentSingleton<MainMenuInitializer> {
public:
    static constexpr int kPerPage = 6;

    static inline Event<bool> onDisableEnableRightButton;
    static inline Event<bool> onDisableEnableLeftButton;
    /// A level was chosen: its record and the mode are set, and its scene is to load.
    static inline Event<int> OnLevelChosen;

    List<Ref<LevelIconUIBase>> levelsIcon1;
    List<Ref<LevelIconUIBase>> levelsIcon2;
    Ref<LevelsContainerScriptableObject> levelsContainer;
    Template levelIconPrefab;
    Ref<SceneObject> levelsIconUIContainer1;
    Ref<SceneObject> levelsIconUIContainer2;
    int lastIndex = 0;
    int levelsCount = 0;
    Ref<LevelsMenuMover> levelsMenuMover;
    int differance = 0;

    void StartLevelsInstantiate();
    void SetNextLevels(bool toContainer1);
    void SetPreviousLevels(bool toContainer1);
    void SetDataForLevelsIcon(int first, int end, bool toContainer1);
    static void Button_GoToLevel(int level);
    /// While the first level is not completed, the first icon leads to it.
    void ForFirstLevel();
    void OnReset(bool container1);

private:
    void OnEnable() override;
    void Start() override;
    void FirstFill();
    List<Ref<LevelIconUIBase>>& Icons(bool container1) { return container1 ? levelsIcon1 : levelsIcon2; }
};
