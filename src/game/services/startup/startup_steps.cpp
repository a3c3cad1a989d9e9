/*
 * Adapts each online service to the start-up queue: Init sets the service going, and QeueableExite
 * tells SDKsInitializer to move on. Some steps finish inside Init, others in a continuation or on
 * a manager's event. Failure ends a step just as success does, because the queue has no time limit
 * and would otherwise wait forever. The steps run in the order of the components on their object,
 * not in the order used here.
 */
#include "game/services/startup/startup_steps.hpp"

#include "game/services/account/auth_sign_in_manager.hpp"
#include "game/services/account/cloud_save_manager.hpp"
#include "game/services/account/platform_sign_in.hpp"
#include "game/services/ads/max_ads_manager.hpp"
#include "game/services/heat_map/firebase.hpp"
#include "kits/online/account.hpp"
#include "kits/online/analytics.hpp"

void AdjustQueue::Init() {
    try {
        online::attribution::Start(adjust);
    } catch (const std::exception& failure) {
        // Attribution is optional: the failure is logged and the step ends as usual.
        Log::Warning("Attribution is off: {}", failure.what());
    }
    QeueableExite();
}

void ApplovinQueue::Init() {
    // Subscribing comes first so that a finish raised during Initialize itself is not missed.
    MaxAdsManager::OnInintFinish.Subscribe(this, &ApplovinQueue::HandleInitialized);
    MaxAdsManager::instance->Initialize();
}

void ApplovinQueue::HandleInitialized() {
    // This call starts the next step before it returns, so the line after it runs when later steps
    // may already be under way.
    QeueableExite();
    MaxAdsManager::OnInintFinish.Unsubscribe(this, &ApplovinQueue::HandleInitialized);
}

void FacebookQueue::Init() {
    if (online::social::IsInitialized()) {
        HandleInitialized();
    } else {
        online::social::Initialize().ContinueWith(this, &FacebookQueue::HandleInitialized);
    }
}

void FacebookQueue::HandleInitialized() {
    // The continuation is handed no result, so the SDK's own state decides whether the app is
    // activated.
    const bool initialized = online::social::IsInitialized();
    if (initialized) online::social::ActivateApp();
    QeueableExite();
    if (!initialized) Log::Info("Failed to Initialize the Facebook SDK");
}

void FirebaseInitializerQueue::OnEnable() {
    // Listening begins on enable, well before Init, so an outcome cannot slip by. An event outside
    // the step's turn does not move the queue, which is subscribed only from just before Init
    // until the step finishes.
    Listen(FirebaseManager::OnFirebaseDependenciesAsyinc, &IQeueable::QeueableExite);
    Listen(FirebaseManager::OnfirebaseDependenciesAsyincFaled, &IQeueable::QeueableExite);
}

void FirebaseInitializerQueue::Init() { FirebaseManager::Instance()->Init(); }

void GameAnalyticsInitializerQueue::Init() {
    online::analytics::RecordAdImpressions();
    // SDKsInitializer::OnCreate has already called Start before the queue runs, so Start has to
    // bear a second call.
    online::analytics::Start();
    QeueableExite();
}

void GoogleGameCenterSignInQueue::OnEnable() {
    Listen(GoogleGameCenterSignInManager::OnSignInToGooglePlayGameCenterSecssuse, &IQeueable::QeueableExite);
    Listen(GoogleGameCenterSignInManager::OnSignInToGooglePlayGameCenterFailer, &IQeueable::QeueableExite);
}

void GoogleGameCenterSignInQueue::Init() { GoogleGameCenterSignInManager::Instance()->InitGoogleGameCenterLogin(); }

void ServicesInitializerQueue::Init() {
    // The continuation takes no result, so the step ends without looking at whether initialization
    // succeeded.
    online::account::Initialize(environment).ContinueWith(this, &IQeueable::QeueableExite);
}

void AuthQueue::OnEnable() {
    // A later sign-in raises these events again, but by then the queue has unsubscribed and does
    // not advance twice.
    Listen(AuthSignInManager::OnAuthSignInSucceeded, &IQeueable::QeueableExite);
    Listen(AuthSignInManager::OnAuthSignInFalier, &IQeueable::QeueableExite);
}

void AuthQueue::Init() { AuthSignInManager::Instance()->HandleAllInitialied(); }

void CloudSaveDataQueue::OnEnable() {
    Listen(CloudSaveManager::OnCloudSaveDataIshere, &IQeueable::QeueableExite);
    Listen(CloudSaveManager::OnCloudSaveDataFalid, &IQeueable::QeueableExite);
}

void CloudSaveDataQueue::Init() { CloudSaveManager::Instance()->GetCloudDataOnStart(); }
