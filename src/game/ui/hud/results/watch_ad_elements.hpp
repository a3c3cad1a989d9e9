#pragma once

#include "game/ui/framework/elements/slide_element.hpp"

/// The offer to double a result's reward for an ad. It slides in, and when the ad is over it asks for the doubled
/// reward and is put away until the next result opens it. Each kind of result has its own static events and its own
/// words for analytics, given by `Kind::kAdsText`; `Kind::kRewardsFirst` says whether the reward is asked for before
/// analytics hears of it.
template <class Kind>
class WatchAdElement : public SlideElement {
public:
    static inline Event<> OnGiveRewards;
    static inline Event<const std::string&> OnAdsGiveDouble;  ///< With the kind's words, for analytics.
    static inline Event<> OnAdsButtonFinishedMoving;

    void Open() override;
    void HandleOnOpen() override { OpenFinished(); }
    /// Slides away and reports only the end of the closing: it raises no OnCloseElement.
    void Close() override;
    void GiveRewards();

protected:
    void OnEnable() override;
    /// It has arrived.
    virtual void Arrive();
};

class CameraWatchAdUIElement final : public WatchAdElement<CameraWatchAdUIElement> {
public:
    static constexpr char kAdsText[] = "Camera Ads";
    static constexpr bool kRewardsFirst = false;
};

class ChaseWatchAdUIElement final : public WatchAdElement<ChaseWatchAdUIElement> {
public:
    static constexpr char kAdsText[] = "Chase Ads";
    static constexpr bool kRewardsFirst = false;
};

class CheckPointWatchAdUIElement final : public WatchAdElement<CheckPointWatchAdUIElement> {
public:
    static constexpr char kAdsText[] = "Race Ads";
    static constexpr bool kRewardsFirst = false;
};

class DriftWatchAdUIElement final : public WatchAdElement<DriftWatchAdUIElement> {
public:
    static constexpr char kAdsText[] = "Drift Ads";
    static constexpr bool kRewardsFirst = true;
};

class RaceWatchAdUIElement final : public WatchAdElement<RaceWatchAdUIElement> {
public:
    static constexpr char kAdsText[] = "Race Ads";
    static constexpr bool kRewardsFirst = true;
};

/// The offer under a drive's result: it comes in quickly, on game time, with a sweep and an impact.
class EndResultWatchAdUIElement final : public WatchAdElement<EndResultWatchAdUIElement> {
public:
    static constexpr char kAdsText[] = "End Game Result Ads";
    static constexpr bool kRewardsFirst = true;
    static constexpr float kMoveInTime = 0.1f;  ///< Seconds.

    EndResultWatchAdUIElement();

    void Open() override;

private:
    void Arrive() override;
};
