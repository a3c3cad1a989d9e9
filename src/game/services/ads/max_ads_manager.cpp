/*
 * Runs interstitial, rewarded and banner ads for one instance that outlives scene changes. Once
 * the ad service has started, the reports of both full-screen formats are subscribed and a first
 * ad of each is requested. A show request stores its callback, mutes the game and asks for the ad;
 * the reports then freeze time, bring sound and time back, request the next ad and release the
 * callback. Each format has a single callback slot.
 */
#include "game/services/ads/max_ads_manager.hpp"

#include "engine/scene/scene_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/services/config/game_statestics_manager.hpp"
#include "kits/online/ads.hpp"
#include "kits/online/analytics.hpp"
#include "kits/online/marketing.hpp"

namespace {

namespace ads = online::ads;
using ads::Format;
using online::analytics::AdAction;
using online::analytics::AdType;

constexpr Color kBannerBackground = kWhite.WithAlpha(0.05f);

void Report(AdAction action, AdType type) { online::analytics::AdEvent(action, type, "Max", "Default"); }

void ReportRevenue(const ads::AdReport& ad) {
    online::attribution::Track({.source = online::attribution::kAdServiceSource,
                                .revenue = ad.revenue,
                                .currency = "USD",
                                .network = ad.network,
                                .unit = ad.unitId,
                                .placement = ad.placement});
}

// Runs on the displayed report, not on the request, so time keeps running until an ad is really on
// screen. OnHidden has to undo both the mute and the stop.
void FreezeBehindAd(AdType type) {
    GameManager::MuteAll(true);
    Report(AdAction::Show, type);
    MaxAdsManager::StopTime(true);
}

}  // namespace

void MaxAdsManager::OnCreate() {
    // A second manager, such as one from a scene that is loaded again, removes its own object. The
    // return keeps it from replacing the instance that holds the subscriptions and the waiting
    // callbacks.
    if (instance) {
        Destroy(Owner());
        Log::Info("Destroyed");
        return;
    }
    instance = this;
    Log::Info("Assigned");
    SceneManager::KeepAcrossScenes(Owner());
}

void MaxAdsManager::Initialize() {
    ads::Start(SDK_Key).ContinueWith(this, &MaxAdsManager::HandleSdkInitialized);
    ads::SetVerboseLogging(true);
}

void MaxAdsManager::HandleSdkInitialized() {
    if (testPhase) ads::ShowDebugger();
    SetUpInterstitials();
    SetUpRewardedAds();
    // Raised after both set-ups, so a listener finds the reports subscribed and the first loads
    // requested.
    OnInintFinish.Raise();
    Log::Info("OnSdkInitializedEvent");
}

void MaxAdsManager::StopTime(bool value) {
    if (value) {
        Time::SetScale(0.0f);
    } else {
        // The scale to go back to is GameManager's to decide, so no fixed value is set here.
        GameManager::RestoreTimeScale();
    }
}

void MaxAdsManager::InitializeBannerAds() const { ads::CreateBanner(Android_bannerAdUnitId, kBannerBackground); }

// Interstitials.

void MaxAdsManager::SetUpInterstitials() {
    ads::ReportEvents& reports = ads::Reports(Format::Interstitial);
    reports.OnLoaded.Subscribe(this, [](const AdReport& ad) {
        Log::Info("OnInterstitialLoadedEvent: {}", ad.unitId);
        Report(AdAction::Loaded, AdType::Interstitial);
    });
    reports.OnLoadFailed.Subscribe(this, [this](const AdReport& ad) {
        LoadInterstitial();
        Log::Info("OnInterstitialFailedEvent: {} error code: {}", ad.unitId, ad.error);
    });
    reports.OnDisplayed.Subscribe(this, [](const AdReport& ad) {
        Log::Info("OnInterstitialDisplayedEvent: {}", ad.unitId);
        FreezeBehindAd(AdType::Interstitial);
    });
    reports.OnClicked.Subscribe(this, [](const AdReport& ad) {
        Log::Info("OnInterstitialClickedEvent: {}", ad.unitId);
        Report(AdAction::Clicked, AdType::Interstitial);
    });
    reports.OnHidden.Subscribe(this, [this](const AdReport& ad) {
        GameManager::MuteAll(false);
        LoadInterstitial();
        // Runs while time is still stopped; StopTime(false) below has the last word on the time
        // scale, even if the callback changes it.
        FinishInterstitial();
        Log::Info("OnInterstitialDismissedEvent: {}", ad.unitId);
        StopTime(false);
    });
    reports.OnDisplayFailed.Subscribe(this, [this](const AdReport& ad) {
        // Undoes the mute made by the show request. Time is left alone, because only OnDisplayed
        // stops it.
        GameManager::MuteAll(false);
        LoadInterstitial();
        FinishInterstitial();
        Log::Info("InterstitialFailedToDisplayEvent: {} error code: {}", ad.unitId, ad.error);
        Report(AdAction::FailedShow, AdType::Interstitial);
    });
    reports.OnRevenuePaid.Subscribe(this, ReportRevenue);
    // Comes last, so that every subscription above is in place before the first load can report.
    LoadInterstitial();
}

void MaxAdsManager::LoadInterstitial() const {
    ads::Load(Format::Interstitial, Android_interstitialAdUnitId);
    Log::Info("LoadInterstitial: {}", Android_interstitialAdUnitId);
    Report(AdAction::Request, AdType::Interstitial);
}

bool MaxAdsManager::IsInterstitialReady() const {
    return ads::IsReady(Format::Interstitial, Android_interstitialAdUnitId);
}

void MaxAdsManager::ShowIntrestitialAds(std::function<void()> callback) {
    // Without a callback of its own, this request neither drops the waiting one nor calls it before its ad has closed.
    const bool hasCallback = static_cast<bool>(callback);
    // The test was stored beforehand because a moved-from function can no longer tell whether
    // there was a callback.
    if (hasCallback) OnInterstitialFinishedCallback = std::move(callback);

    const bool adsAreOn = GameStatesticsManager::Instance()->ShowAds();
    if (adsAreOn && IsInterstitialReady()) {
        lastInterstitialShowTime = Time::RealNow();
        GameManager::MuteAll(true);
        ads::Show(Format::Interstitial, Android_interstitialAdUnitId);
        Log::Info("ShowIntrestitialAds");
    } else if (hasCallback) {
        FinishInterstitial();
    }
    if (adsAreOn) ++SaveDataManager::SaveData().adsPlayed;
}

// Empties the slot before the call, so the callback may itself ask for an ad with a new callback
// without having that one cleared afterwards.
void MaxAdsManager::FinishInterstitial() {
    // Behind a Guard, so that a faulty caller cannot leave the game frozen.
    if (const auto callback = std::exchange(OnInterstitialFinishedCallback, {})) Guard(this, callback);
}

// Rewarded ads.

void MaxAdsManager::SetUpRewardedAds() {
    ads::ReportEvents& reports = ads::Reports(Format::Rewarded);
    reports.OnLoaded.Subscribe(this, [](const AdReport& ad) {
        Log::Info("OnRewardedAdLoadedEvent: {}", ad.unitId);
        Report(AdAction::Loaded, AdType::RewardedVideo);
    });
    reports.OnLoadFailed.Subscribe(this, [this] {
        CallLater(rewardedRetryDelay, &MaxAdsManager::LoadRewardedAd);
        // Answers a caller whose request found no ad ready: it hears false now instead of waiting
        // for the retry.
        FinishRewardedAd(false);
    });
    reports.OnDisplayed.Subscribe(this, [] { FreezeBehindAd(AdType::RewardedVideo); });
    reports.OnClicked.Subscribe(this, [] { Report(AdAction::Clicked, AdType::RewardedVideo); });
    reports.OnRewardReceived.Subscribe(this, [this] {
        FinishRewardedAd(true);
        Report(AdAction::RewardReceived, AdType::RewardedVideo);
    });
    reports.OnHidden.Subscribe(this, [this] {
        GameManager::MuteAll(false);
        LoadRewardedAd();
        // After a reward the slot is already empty and this false reaches nobody. The caller hears
        // it only when the ad closes before a reward was reported.
        FinishRewardedAd(false);
        StopTime(false);
    });
    reports.OnDisplayFailed.Subscribe(this, [this] {
        GameManager::MuteAll(false);
        LoadRewardedAd();
        Report(AdAction::FailedShow, AdType::RewardedVideo);
    });
    reports.OnRevenuePaid.Subscribe(this, ReportRevenue);
    LoadRewardedAd();
}

void MaxAdsManager::LoadRewardedAd() const {
    ads::Load(Format::Rewarded, Android_rewardedAdUnitId);
    Report(AdAction::Request, AdType::RewardedVideo);
}

bool MaxAdsManager::IsVideoReady() const { return ads::IsReady(Format::Rewarded, Android_rewardedAdUnitId); }

void MaxAdsManager::ShowRewardedAds(std::function<void(bool)> callback) {
    // Stored before the readiness test, so without a ready ad the callback stays in the slot until
    // a later report settles it or another callback replaces it.
    if (callback) OnFinishedCallback = std::move(callback);
    if (!IsVideoReady()) return;
    GameManager::MuteAll(true);
    ads::Show(Format::Rewarded, Android_rewardedAdUnitId);
    Log::Info("ShowRewardedAds");
}

void MaxAdsManager::FinishRewardedAd(bool rewarded) {
    if (const auto callback = std::exchange(OnFinishedCallback, {})) Guard(this, [&] { callback(rewarded); });
}
