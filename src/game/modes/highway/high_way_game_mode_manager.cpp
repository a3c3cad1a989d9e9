/*
 * Answers a wreck by freezing time and raising either the retry panel or the final loss. A request
 * to replay leads through an ad to OnReplay, which unfreezes time and raises the event on which
 * the damage controller mends the car.
 */
#include "game/modes/highway/high_way_game_mode_manager.hpp"

#include "game/modes/highway/high_way_damage_controller.hpp"
#include "game/modes/highway/long_distance_mode.hpp"
#include "game/services/ads/max_ads_manager.hpp"
#include "game/ui/hud/highway/high_way_ui_handler.hpp"

void HighWayGameModeManager::OnEnable() {
    Listen(HighWayDamageController::OnLoseAllHealth, &HighWayGameModeManager::OnPlayerLose);
    Listen(HighWayUIHandler::OnReplayAdClicked, &HighWayGameModeManager::OnClickedWatchAds_Replay);
    Listen(LongDistanceMode::OnModeReset, &HighWayGameModeManager::HandleModeReset);
}

void HighWayGameModeManager::OnPlayerLose() {
    Time::SetScale(0.0f);
    playerLose = true;
    OnPlayerLoseAllHealth.Raise();
    // The retry is spent when offered, not when taken: with one retry, the first loss shows the
    // panel and the second ends the run.
    if (currentNumberOfRetries >= 1) {
        --currentNumberOfRetries;
        OnShowRetryPanel.Raise();
    } else {
        OnLose.Raise();
    }
}

void HighWayGameModeManager::OnClickedWatchAds_Replay() {
    const Ref<MaxAdsManager> ads = MaxAdsManager::instance;
    if (!ads || !ads->IsInterstitialReady()) {
        OnLose.Raise();
        return;
    }
    // The manager may be gone when the ad calls back, so the captured reference is tested first.
    ads->ShowIntrestitialAds([self = Ref<HighWayGameModeManager>(this)] {
        if (self) self->OnReplay();
    });
}

void HighWayGameModeManager::OnReplay() {
    Time::SetScale(1.0f);
    playerLose = false;
    OnPlayerReplay.Raise();
}

void HighWayGameModeManager::MaxAdsManager_OnFinishedCallbackForReplay(bool watched) {
    if (watched) {
        OnReplay();
    } else {
        OnLose.Raise();
    }
}
