#pragma once

#include "engine/scene/component.hpp"

namespace online::ads {
struct AdReport;
}

/// The game's one way to an ad. Keeps an interstitial and a rewarded ad loaded, and mutes and freezes the game while
/// one is on screen. It outlives the scenes, so a callback that uses a component should hold a Ref to it and test that.
class MaxAdsManager final : public Component {
public:
    static inline Ref<MaxAdsManager> instance;
    static inline Event<> OnInintFinish;

    std::string SDK_Key;  ///< Never logged.
    std::string Android_interstitialAdUnitId;
    std::string Android_rewardedAdUnitId;
    std::string Android_bannerAdUnitId;
    bool testPhase = false;           ///< Shows the ad service's debugger after start-up.
    float rewardedRetryDelay = 3.0f;  ///< Seconds of game time after a failed load.

    void Initialize();

    bool IsInterstitialReady() const;
    /// `callback` runs when the game may go on: after the ad, or at once when there is none to show. It replaces one
    /// that is still waiting; without a callback the waiting one stays.
    void ShowIntrestitialAds(std::function<void()> callback = {});
    /// Real seconds since the run began.
    float LastInterstitialShowTime() const { return lastInterstitialShowTime; }

    bool IsVideoReady() const;
    /// `callback` hears whether the reward was earned. It is not called while no ad is ready.
    void ShowRewardedAds(std::function<void(bool)> callback = {});

    static void StopTime(bool value);

    void InitializeBannerAds() const;
    static void ShowBannerAds() { Log::Info("ShowBannerAds"); }
    static void HideBannerAds() { Log::Info("HideBannerAds"); }

private:
    using AdReport = online::ads::AdReport;

    void OnCreate() override;
    void HandleSdkInitialized();
    void SetUpInterstitials();
    void SetUpRewardedAds();
    void LoadInterstitial() const;
    void LoadRewardedAd() const;
    void FinishInterstitial();
    void FinishRewardedAd(bool rewarded);

    std::function<void()> OnInterstitialFinishedCallback;
    std::function<void(bool)> OnFinishedCallback;
    float lastInterstitialShowTime = 0.0f;
};
