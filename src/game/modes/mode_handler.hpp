#pragma once

#include "game/core/singletons/component_singleton.hpp"

class AdsShowingUIElement;

/// What sets the open modes, the city and the highway, apart from the levels: hits on cars cost no life, and a
/// countdown may interrupt play with an ad.
class ModeHandler final : public ComponentSingleton<ModeHandler> {
public:
    bool active = false;                  ///< The countdown runs only while this is set.
    float timerToShowAds = 40.0f;         ///< Seconds of game time between ads.
    Ref<AdsShowingUIElement> adsElement;  ///< Warns of the coming ad. May be empty.

    bool freeRoamModeDamage = false;
    bool startCountingForAds = false;
    float _TimerToShowAds = 0.0f;  ///< Seconds left.

    void OnAdsFinish() { startCountingForAds = true; }

private:
    void OnEnable() override;
    void Update() override;

    void OnFreeModeStart() { Begin(true); }
    void OnParkingModeStart() { Begin(false); }
    void Begin(bool isOpenMode);
    void ShowAd();
};
