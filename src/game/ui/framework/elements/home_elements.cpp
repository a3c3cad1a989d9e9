/*
 * Ties the pulses of the reward buttons to their managers' ready events, and gives the weekly one
 * its late slide.
 */
#include "game/ui/framework/elements/home_elements.hpp"

#include "game/progression/daily/daily_reward_manager.hpp"
#include "game/progression/weekly/weekly_reward_manager.hpp"

void DailyRewardUIElement::OnEnable() {
    Listen(DailyRewardManager::OnDailyRewardReady, &DailyRewardUIElement::ClaimAnimation);
}

void WeeklyRewardUIElement::OnEnable() {
    Listen(WeeklyRewardManager::OnWeeklyRewardReady, &WeeklyRewardUIElement::ClaimAnimation);
}

void WeeklyRewardUIElement::HandleOnOpen() {
    // Named outright, because this class's own Open does nothing. The main step is reported
    // finished while the slide still runs.
    SlideElement::Open();
    OpenFinished();
}
