/*
 * Assembles the first scene: the logo with its sound, the ad and account services, the startup
 * steps, the loading screen and the ad card. The logo is made first, since the boot manager and
 * the loading screen both need it. Keys and tokens come from one ServiceSettings asset and are
 * handed to the components as these are created. The rest of the work is left to those components,
 * as nothing here waits for a result.
 */
#include "engine/canvas/label.hpp"
#include "engine/canvas/video_player.hpp"
#include "game/core/boot/boot_manager.hpp"
#include "game/core/loading/scenes_loader_manager.hpp"
#include "game/core/quality/performance_manager.hpp"
#include "game/services/account/auth_sign_in_manager.hpp"
#include "game/services/account/cloud_save_manager.hpp"
#include "game/services/account/platform_sign_in.hpp"
#include "game/services/ads/max_ads_manager.hpp"
#include "game/services/config/remote_config_manager.hpp"
#include "game/services/heat_map/firebase.hpp"
#include "game/services/preload/content_preload_manager.hpp"
#include "game/services/startup/service_settings.hpp"
#include "game/services/startup/startup_steps.hpp"
#include "scenes/boot/boot_screens.hpp"
#include "scenes/scenes.hpp"
#include "scenes/sound/scene_sound.hpp"

namespace {

void BuildAds(const ServiceSettings& settings) {
    auto& ads = SceneObject::Create("MaxAdsManager").Add<MaxAdsManager>();
    ads.SDK_Key = settings.adKey;
    ads.Android_interstitialAdUnitId = settings.interstitialUnitId;
    ads.Android_rewardedAdUnitId = settings.rewardedUnitId;
    ads.Android_bannerAdUnitId = settings.bannerUnitId;
}

// The label is passed on while still hidden, as BuildDebugLabel leaves it switched off.
void BuildServiceManagers() {
    SceneObject::Create("RemoteConfigManager").Add<RemoteConfigManager>().debugLabel = BuildDebugLabel();

    SceneObject& database = SceneObject::Create("Database");
    database.Add<FirebaseManager>();
    database.Add<FirebaseDatabaseController>();
    database.Add<FirebaseCloudMessaging>();

    SceneObject& account = SceneObject::Create("Account");
    account.Add<GoogleGameCenterSignIn>();
    account.Add<GoogleGameCenterSignInManager>();
    account.Add<AppleAchievementsManager>();
    account.Add<AuthSignInManager>();
    account.Add<CloudSaveManager>();
}

// The steps share one object with SDKsInitializer, so a new service's step belongs on this object
// too.
void BuildStartupQueue(const ServiceSettings& settings) {
    SceneObject& queue = SceneObject::Create("SDKsInitializer");
    queue.Add<SDKsInitializer>();
    queue.Add<AdjustQueue>().adjust = {.appToken = settings.attributionToken, .appSecret = settings.attributionSecret};
    queue.Add<ApplovinQueue>();
    queue.Add<FacebookQueue>();
    queue.Add<FirebaseInitializerQueue>();
    queue.Add<GameAnalyticsInitializerQueue>();
    queue.Add<GoogleGameCenterSignInQueue>();
    queue.Add<ServicesInitializerQueue>();
    queue.Add<AuthQueue>();
    queue.Add<CloudSaveDataQueue>();
}

}  // namespace

void BuildBootScene() {
    auto& boot = SceneObject::Create("BootManager").Add<BootManager>();
    VideoPlayer& logo = BuildLogo();
    PlayLogoSting();
    boot.tarnwickLogoVideo = logo;
    // The holder is the root of the logo's canvas and not the video's own object, so switching it
    // off removes the whole logo screen.
    boot.tarnwickLogoHolder = logo.Owner().Root().GetTransform();

    // Dereferenced without a test, so the settings asset has to be available before this scene is
    // built.
    const ServiceSettings& settings = *ServiceSettings::Instance();
    BuildAds(settings);
    BuildServiceManagers();
    BuildStartupQueue(settings);
    SceneObject::Create("ContentPreloadManager").Add<ContentPreloadManager>();
    SceneObject::Create("ScenesLoaderManager").Add<ScenesLoaderManager>();
    SceneObject::Create("PerformanceManager").Add<PerformanceManager>();

    // The loading picture stays under a dark veil for as long as this root is active, and the veil
    // starts to fade when the logo is switched off.
    BuildLoadingScreen(logo.Owner().Root());
    BuildAdCard();
}
