#pragma once

#include "game/ui/framework/effects/readiness_pulse.hpp"
#include "game/ui/framework/elements/slide_element.hpp"

// The cards, buttons and sheets of the home screen, which only slide.
class HomeMenuUIELement final : public SlideElement {};
class OpenWorldUIElement final : public SlideElement {};
class LongDistanceUIElement final : public SlideElement {};
class ParkingUIElement final : public SlideElement {};
class ChaseMoodUIElement final : public SlideElement {};
class MultiplayerUIElement final : public SlideElement {};
class LeaderBoardUIElement final : public SlideElement {};
class GarageButtonUIElement final : public SlideElement {};
class BackButtonUIELement final : public SlideElement {};
class SettingsButtonUiELement final : public SlideElement {};
class SettingsPanelUIELement final : public SlideElement {};
class UserProfileUIElement final : public SlideElement {};

/// The home screen's button for the daily reward, which pulses while one is ready.
class DailyRewardUIElement final : public SlideElement {
public:
    void ClaimAnimation(bool ready) { dailyRewarDButtonAnimation.Show(GetTransform(), ready); }

private:
    void OnEnable() override;

    ReadinessPulse dailyRewarDButtonAnimation;
};

/// The same for the weekly challenges. It slides in at its main step and has no entry step, so an open list that
/// holds it would stall: call HandleOnOpen instead.
class WeeklyRewardUIElement final : public SlideElement {
public:
    void Open() override {}
    void HandleOnOpen() override;
    void ClaimAnimation(bool ready) { weeklyRewarDButtonAnimation.Show(GetTransform(), ready); }

private:
    void OnEnable() override;

    ReadinessPulse weeklyRewarDButtonAnimation;
};
