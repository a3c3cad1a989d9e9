#pragma once

#include "game/core/singletons/component_singleton.hpp"

#include <deque>

class Button;
class DailyRewardElement;
class Template;

/// The daily panel: one cell a day, every seventh in the row of special days, and the collect button that claims
/// every ready day in turn, waiting each time for its reveal to be closed.
class DailyRewardPanelController final : public ComponentSingleton<DailyRewardPanelController> {
public:
    static inline Event<> onLoadCheck;  ///< Opened or closed: the manager checks the date and the ready rewards.
    static inline Event<> onGettingReward;

    std::function<DailyRewardElement&(SceneObject& parent)> dailyButton;    ///< Makes an ordinary day's cell.
    std::function<DailyRewardElement&(SceneObject& parent)> specialButton;  ///< Makes a special day's cell.
    Ref<Transform> dailyRewards;
    Ref<Transform> specialRewards;
    List<Ref<DailyRewardElement>> uiRewards;
    Ref<Button> closeButtonUI;
    std::deque<Ref<DailyRewardElement>> queueDailyAnamation;
    Ref<Button> collectButton;   ///< With a MainMenu_ElementBase that slides it.
    float collectPause = 0.25f;  ///< Seconds between the close of one reveal and the next claim.

    void Collect();
    /// A claim left its day unpaid; a collect chain goes on without waiting for a reveal.
    void ClaimWentWrong();
    /// Copies the rewards' states from the list into the cells' rewards.
    void RefrechRewards();

private:
    static constexpr int kSpecialEvery = 7;

    bool collecting = false;

    void OnEnable() override;
    void onLoad();
    void onclose();
    void gridMaking();
    void CollectElementFinish();
    void CollectElement();
    void QueueReadyCells();
};
