#pragma once

#include "game/core/singletons/component_singleton.hpp"

#include <deque>
#include <functional>

class Button;
class WeeklyPrizeElement;
class WeeklyRewardElement;

/// The weekly panel: a cell for each of the week's challenges and one for its prize. The collect button claims the
/// prize first, then the ready challenges in turn, waiting each time for the reveal to be closed.
class WeeklyRewardPanelController final : public ComponentSingleton<WeeklyRewardPanelController> {
public:
    static inline Event<> onLoadCheck;  ///< Opened: the challenge cells show their progress afresh.
    static inline Event<> onGettingReward;
    static inline Event<> OnProgressionStart;  ///< Opened or closed: the manager checks the week again.
    static inline Event<> OnRefreshingPanels;  ///< Every cell shows whether it can be claimed.

    std::function<WeeklyRewardElement&(SceneObject& parent)> weeklyButton;       ///< Makes a challenge's cell.
    std::function<WeeklyPrizeElement&(SceneObject& parent)> weeklySpicalButton;  ///< Makes the prize's cell.
    Ref<Transform> WeeklyRewards;
    Ref<Transform> WeeklySpicalRewards;
    Ref<Button> closeButtonUI;
    Ref<Button> collectButton;  ///< With a MainMenu_ElementBase that slides it.
    List<Ref<WeeklyRewardElement>> uiRewards;
    Ref<WeeklyPrizeElement> currentPrize;  ///< Empty when the save names no prize that the pool has.
    std::deque<Ref<WeeklyRewardElement>> queueOfElementReadyToClaim;
    float collectPause = 0.25f;  ///< Seconds between the close of one reveal and the next claim.

    void Collect();
    /// Copies the states of the week's list into the cells' challenges.
    void RefrechRewards();

private:
    void OnEnable() override;
    void onLoad();
    void onclose();
    void gridMaking();
    void CollectElementFinish();
    void CollectElement();
    void QueueReadyCells();
    bool PrizeReady() const;

    bool built = false;
};
