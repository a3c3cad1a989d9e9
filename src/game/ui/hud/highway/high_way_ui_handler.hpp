#pragma once

#include "engine/scene/component.hpp"

class MenuBase;

/// Opens and closes the highway's retry screen, and turns the player's choice, or the end of its count-down, into the
/// mode's announcements. It sits on an object that is always active.
class HighWayUIHandler final : public Component {
public:
    static inline Event<> OnShowingRetryPanel;
    static inline Event<> OnReplayAdClicked;  ///< The player asks for an ad, to go on.
    static inline Event<> OnShowEndResult;    ///< The run is over.

    Ref<MenuBase> highwayFailRetry;

    void ShowRetryADPanel();
    void CloseRetryADPanel();
    /// Ends the run: the result, and the retry screen closed.
    void OnCountDownEnded();
    void OnReplayWatchAds() { OnReplayAdClicked.Raise(); }
    /// Shows the result and leaves the retry screen open.
    void OnPlayerLostNoReplay() { OnShowEndResult.Raise(); }

private:
    void OnEnable() override;
    void Start() override;
};

/// The button of the retry screen that asks for an ad.
class HighWayRetryWatchAd final : public Component {
public:
    static inline Event<> OnClickWatchAdButton;

    void Button_WatchAd() { OnClickWatchAdButton.Raise(); }
};

class Image;
class Label;

/// The seconds that the retry offer stands, counted in game time from each enabling. It sits under the retry screen.
class HighWayCountDownAfterLose final : public Component {
public:
    static inline Event<> OnTimerEnds;

    Ref<Image> uiFill;  ///< Its fill is the share of the time that is left.
    Ref<Label> uiText;  ///< The whole seconds left.
    /// What shows it, below this component's object: hidden while the count-down stands, as it does in stopped time.
    Ref<SceneObject> face;
    float Duration = 60.0f;  ///< Seconds; it counts one more.

    /// Stops it where it stands, with the time full again for the next enabling.
    void PauseTimer();
    float RemainingDuration() const { return remainingDuration; }
    bool IsPaused() const { return Pause; }

private:
    void OnCreate() override { _Duration = Duration + 1.0f; }
    void OnEnable() override;
    void Start() override { _Duration = Duration + 1.0f; }
    void Update() override { Step(); }

    void Step();

    float remainingDuration = 60.0f;
    float _Duration = 60.0f;
    bool Pause = false;
};
