/*
 * Runs the boot as a chain of events. The logo routine ends by starting the SDKs, their finish
 * event starts the preload, and either outcome of the preload leads to the first scene load. Each
 * link is subscribed in OnEnable, so a step that raises no event halts the chain there.
 */
#include "game/core/boot/boot_manager.hpp"

#include "engine/canvas/video_player.hpp"
#include "game/core/loading/scenes_loader_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/services/analytics/game_custom_dimensions.hpp"
#include "game/services/preload/content_preload_manager.hpp"
#include "game/services/startup/sdks_initializer.hpp"

void BootManager::OnCreate() {
    ComponentSingleton::OnCreate();
    GameCustomDimensions::Instance()->SetGameanalyticsCutomDimensions01();
    GameCustomDimensions::Instance()->SetGameanalyticsCutomDimensions02();
    GetTransform().SetParent(nullptr);
}

void BootManager::OnEnable() {
    Listen(SDKsInitializer::OnAllSDksInitiFinished, &BootManager::HandleAllAskHasFinished);
    Listen(ContentPreloadManager::OnPreLoadAddressableCompleat, &BootManager::HandleLoadingCoreScene);
    // The game is whole without the preload.
    Listen(ContentPreloadManager::OnPreLoadAddressableFaild, &BootManager::HandleLoadingCoreScene);
}

Routine BootManager::ShowLogo() {
    co_await EndOfFrame();
    const float startTime = Time::Now();
    tarnwickLogoVideo->Play();
    // With the defaults of 1 and 5 seconds, a clip of 0.4 s still holds the logo for 1 s, one of 3
    // s plays out, and one of 20 s is cut soon after 5 s.
    co_await Seconds(shortestLogoTime);
    while (tarnwickLogoVideo->IsPlaying() && Time::Now() - startTime <= longestLogoTime) co_await NextFrame();

    tarnwickLogoHolder->Owner().SetActive(false);
    SDKsInitializer::Instance()->InitSdks();
}

void BootManager::HandleAllAskHasFinished() { ContentPreloadManager::Instance()->InitAddressable(); }

void BootManager::HandleLoadingCoreScene() {
    // Not earlier: a fresh stamp would make the local record look newer than the cloud's.
    SaveDataManager::Instance()->canRefreshTheSaveDataTimeStamp = true;
    ScenesLoaderManager::Instance()->SetBootSceneActive();
    ScenesLoaderManager::Instance()->FirstLoadForTheScenesFromAddressable();
}
