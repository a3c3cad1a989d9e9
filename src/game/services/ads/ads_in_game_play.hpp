#pragma once

#include "engine/scene/component.hpp"

class Label;
class UIElementBase;

/// Counts down to an interstitial during free play, with a warning for the last seconds. The count holds while an
/// encounter, a police chase, the map, a wreck or the result is on, and an ad that falls due in one waits for its end.
class AdsInGamePlay final : public Component {
public:
    Ref<Label> timerText;
    Ref<UIElementBase> adsUI;   ///< The warning.
    float timer = 300.0f;       ///< Seconds between two ads.
    float warningTime = 10.0f;  ///< Seconds.

    void OnShowPopUp();
    void OnClosePopUp();
    void ResetTimer() { secondsLeft = timer; }

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void StopCounting() { startTimer = false; }
    void StartCounting() { startTimer = true; }
    /// Neither in an encounter nor chased.
    static bool PlayerIsFree();

    float secondsLeft = 0.0f;
    bool startTimer = false;
};
