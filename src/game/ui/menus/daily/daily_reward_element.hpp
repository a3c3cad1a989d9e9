#pragma once

#include "engine/scene/component.hpp"
#include "game/progression/daily/daily_reward_save_data.hpp"

class DailyRewardBase;
class Icon;
class Label;
enum class MainMenuUIAction;

/// One day of the daily reward panel. Every cell hears every daily button press, and acts only while its own reward
/// is ready.
class DailyRewardElement final : public Component {
public:
    static inline Event<DailyRewardBase&> OnClaim;
    static inline Event<> OnDailyRewardButtonClicked;  ///< Straight after OnClaim.

    int id = 0;  ///< The day, from 1.
    Ref<Label> text;
    Ref<Label> text1;
    DailyRewardState state = DailyRewardState::locked;  ///< As last read from the reward.
    Ref<SceneObject> locked;
    Ref<SceneObject> ready;
    Ref<SceneObject> claim;
    Ref<Icon> readyImage;   ///< Shows the reward's collected picture.
    Ref<Icon> lockedImage;  ///< Shows its locked picture.
    Ref<Label> amount;      ///< The reward's amount, or the car's name, or the words for a kit part.
    Ref<DailyRewardBase> currentRewardData;

    /// For the grid: takes the reward and shows its state.
    void SetUp(int day, DailyRewardBase& reward);
    /// Claims its reward if that is ready, and plays the claimed mark.
    void HandleRewardButtonClick();
    void RefrechPanel();

private:
    void OnEnable() override;
    void Start() override;
    void OnClick(const MainMenuUIAction& action);
    void Claim();
    void ShowState();
};
