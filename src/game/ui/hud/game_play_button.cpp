/*
 * Raises the button's action for its listeners; a main-menu press may ask for an interstitial
 * first, if the configuration says so.
 */
#include "game/ui/hud/game_play_button.hpp"

#include "game/services/ads/max_ads_manager.hpp"
#include "game/services/config/game_statestics_manager.hpp"

void GamePlayButton::InvokeAction() const {
    if (uiAction == GamePlayUIAction::MainMenu && GameStatesticsManager::Instance()->AdsWhenHitBackToMainMenu) {
        MaxAdsManager::instance->ShowIntrestitialAds();
    }
    OnButtonClicked.Raise(uiAction);
}
