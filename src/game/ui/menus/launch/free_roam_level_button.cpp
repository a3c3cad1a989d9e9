/*
 * Starts a free drive or a highway run behind an interstitial. Both entry points share one helper,
 * whose ad callback sets the mode, loads the scene and then announces the car and level names.
 */
#include "game/ui/menus/launch/free_roam_level_button.hpp"

#include "game/core/loading/scenes_loader_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/services/ads/max_ads_manager.hpp"
#include "game/services/config/game_statestics_manager.hpp"
#include "game/ui/menus/launch/free_roam_level_select_handler.hpp"

namespace {

void StartAfterAd(GameModeEnum mode, int sceneIndex, const char* levelName) {
    // With this setting off, a click does nothing: no ad and no start.
    if (!GameStatesticsManager::Instance()->AfterClickMode) return;
    MaxAdsManager::instance->ShowIntrestitialAds([=] {
        // The car is looked up when the callback runs, not at the click, so ownership is judged
        // for the car current at that moment.
        const CarData& car = GameManager::GetCurrentCar();
        if (!car.isPurchased) return;
        GameManager::Instance()->SetGameMode(mode);
        ScenesLoaderManager::Instance()->LoadGamePlaySceneAddressable(sceneIndex);
        FreeRoamLevelButton::OnStartCarName.Raise(car.carName);
        FreeRoamLevelButton::OnSelectFreeRoamLevelName.Raise(levelName);
        if (mode == GameModeEnum::FreeRoaming) SaveDataManager::SaveData().firstTimeEnterFreeRoam = false;
    });
}

}  // namespace

void FreeRoamLevelButton::EnterFreeRoaming() const {
    StartAfterAd(GameModeEnum::FreeRoaming, FreeRoamLevelSelectHandler::kNightScene, "NightCityLevel");
}

void FreeRoamLevelButton::EnterHighWay() const {
    StartAfterAd(GameModeEnum::HighWay, FreeRoamLevelSelectHandler::kDayScene, "HighWay");
}
