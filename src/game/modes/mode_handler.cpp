/*
 * Counts down to an ad in the open modes and keeps the count off in the levels. Each start or
 * reset of a mode refills the timer through Begin, Update spends it, and ShowAd stops the count
 * until the ad's callback starts it again.
 */
#include "game/modes/mode_handler.hpp"

#include "game/modes/highway/long_distance_mode.hpp"
#include "game/modes/modes.hpp"
#include "game/services/ads/max_ads_manager.hpp"
#include "game/ui/hud/widgets/ads_showing_ui_element.hpp"

namespace {

constexpr float kWarningTime = 6.0f;  ///< Seconds before the ad.

bool IsAdReady() { return MaxAdsManager::instance && MaxAdsManager::instance->IsInterstitialReady(); }

}  // namespace

void ModeHandler::OnEnable() {
    for (Event<>* event : {&FreeRoamingMode::OnModeStart, &FreeRoamingMode::OnModeReset, &LongDistanceMode::OnModeStart,
                           &LongDistanceMode::OnModeReset}) {
        Listen(*event, &ModeHandler::OnFreeModeStart);
    }
    for (Event<>* event : {&QuaystrideMode::OnModeStart, &QuaystrideMode::OnModeReset, &ParkingMode::OnModeStart,
                           &ParkingMode::OnModeReset}) {
        Listen(*event, &ModeHandler::OnParkingModeStart);
    }
}

void ModeHandler::Update() {
    if (!active) return;
    // Time counts only while an ad is ready; otherwise the timer stands still.
    if (startCountingForAds && IsAdReady()) {
        if (_TimerToShowAds > 0.0f) {
            _TimerToShowAds -= Time::Delta();
        } else {
            ShowAd();
        }
    }
    // With 40 seconds set, the warning opens once 34 have been counted. ShowAd has refilled the
    // timer by now, so the element it closed is not reopened in the same frame.
    if (_TimerToShowAds <= kWarningTime && adsElement && IsAdReady()) adsElement->Open();
}

void ModeHandler::Begin(bool isOpenMode) {
    freeRoamModeDamage = isOpenMode;
    startCountingForAds = isOpenMode;
    _TimerToShowAds = timerToShowAds;
}

void ModeHandler::ShowAd() {
    // Cleared first: when the ad is withheld, the callback runs inside the call.
    startCountingForAds = false;
    // The component may be gone when the ad ends, so the callback tests its reference.
    MaxAdsManager::instance->ShowIntrestitialAds([self = Ref<ModeHandler>(this)] {
        if (self) self->OnAdsFinish();
    });
    if (adsElement) adsElement->Close();
    _TimerToShowAds = timerToShowAds;
}
