#pragma once

#include "engine/scene/component.hpp"
#include "game/progression/daily/daily_reward_manager.hpp"
#include "game/progression/weekly/weekly_reward_manager.hpp"
#include "game/ui/framework/effects/readiness_pulse.hpp"
#include "game/ui/menus/daily/daily_reward_panel_controller.hpp"
#include "game/ui/menus/weekly/weekly_reward_panel_controller.hpp"

/// Pulses the button that opens a reward panel while a reward of that panel is ready. When it is enabled it asks
/// the panel's manager, which answers at once through `Ready`.
template <Event<bool>& Ready, class Panel>
class RewardReadyButton : public Component {
public:
    static inline Event<> CheckForReadyRewards;

    void ClaimAnimation(bool ready) {
        pulse.Show(GetTransform(), ready);
        if (const Ref<Panel> panel = Panel::Instance()) panel->RefrechRewards();
    }

private:
    void OnEnable() override {
        Listen(Ready, &RewardReadyButton::ClaimAnimation);
        CheckForReadyRewards.Raise();
    }

    ReadinessPulse pulse;
};

class DailyUIAnimationButton final
    : public RewardReadyButton<DailyRewardManager::OnDailyRewardReady, DailyRewardPanelController> {};

class WeeklyUIButtonAnamation final
    : public RewardReadyButton<WeeklyRewardManager::OnWeeklyRewardReady, WeeklyRewardPanelController> {};
