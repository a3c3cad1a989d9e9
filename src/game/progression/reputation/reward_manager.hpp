#pragma once

#include "engine/assets/shared.hpp"
#include "engine/scene/component.hpp"

#include <deque>

struct LevelElement;
class LevelsRewardScriptableObject;

/// At each start of the main menu: grants the rewards of every level reached, once, and shows one level-up panel for
/// each level gained since the last visit, one after another. The start panel waits behind them.
class RewardManager final : public Component {
public:
    static inline Event<LevelElement&> OnOpenLevelUpPanel;
    static inline Event<> OnLevelUpPanelStartSound;

    Ref<LevelsRewardScriptableObject> levelsUpRewards;
    Ref<SceneObject> StartPanel;
    Ref<SceneObject> blurCanvas;  ///< Behind the panels; may be empty.

    /// The next panel, or the start panel when none is left.
    void OpenLevelUpPanel();

private:
    void OnEnable() override;
    void Start() override;

    void ShowNext(bool showBlur);

    std::deque<Shared<LevelElement>> queueOfLevelToOpen;
    int differance = 0;
};
