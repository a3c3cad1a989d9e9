#include "game/ui/hud/highway/high_way_ui_handler.hpp"

#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "game/modes/highway/high_way_game_mode_manager.hpp"
#include "game/ui/framework/menu_base.hpp"

void HighWayUIHandler::OnEnable() {
    Listen(HighWayRetryWatchAd::OnClickWatchAdButton, &HighWayUIHandler::OnReplayWatchAds);
    Listen(HighWayCountDownAfterLose::OnTimerEnds, &HighWayUIHandler::OnCountDownEnded);
    Listen(HighWayGameModeManager::OnShowRetryPanel, &HighWayUIHandler::ShowRetryADPanel);
    Listen(HighWayGameModeManager::OnPlayerReplay, &HighWayUIHandler::CloseRetryADPanel);
    Listen(HighWayGameModeManager::OnLose, &HighWayUIHandler::OnCountDownEnded);
}

void HighWayUIHandler::Start() { highwayFailRetry->Owner().SetActive(false); }

void HighWayUIHandler::ShowRetryADPanel() {
    Log::Info("HighWayUIHandler -> ShowRetryADPanel: ");
    highwayFailRetry->Owner().SetActive(true);
    highwayFailRetry->Open();
    OnShowingRetryPanel.Raise();
}

void HighWayUIHandler::CloseRetryADPanel() {
    Log::Info("HighWayUIHandler -> CloseRetryADPanel: ");
    highwayFailRetry->Close();
    highwayFailRetry->Owner().SetActive(false);
}

void HighWayUIHandler::OnCountDownEnded() {
    Log::Info("HighWayUIHandler -> OnCountDownEnded: ");
    OnShowEndResult.Raise();
    CloseRetryADPanel();
}

void HighWayCountDownAfterLose::OnEnable() {
    Listen(HighWayRetryWatchAd::OnClickWatchAdButton, &HighWayCountDownAfterLose::PauseTimer);
    remainingDuration = _Duration = Duration + 1.0f;
    Step();
    Pause = false;
}

void HighWayCountDownAfterLose::PauseTimer() {
    Pause = true;
    remainingDuration = _Duration;
}

void HighWayCountDownAfterLose::Step() {
    if (!(remainingDuration >= 0.0f)) {
        OnTimerEnds.Raise();
        Pause = true;
        return;
    }
    // A count-down that stands still says nothing, so it shows only while time runs.
    if (face) face->SetActive(Time::Scale() > 0.0f && !Pause);
    if (Pause) return;
    uiText->text = std::to_string(static_cast<int>(remainingDuration));
    uiFill->fillAmount = _Duration == 0.0f ? 0.0f : Clamp01(remainingDuration / _Duration);
    // The frame's game time at the scale that holds now: a wreck stops time in the middle of the frame that opens this
    // screen, and that frame's delta was measured before it stopped.
    if (Time::Scale() > 0.0f) remainingDuration -= Time::Delta();
}
