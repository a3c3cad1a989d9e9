#include "game/services/ads/ads_in_game_play.hpp"

#include "engine/canvas/label.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controller_base.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controllers_manager.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/modes/highway/high_way_game_mode_manager.hpp"
#include "game/services/ads/max_ads_manager.hpp"
#include "game/services/config/game_statestics_manager.hpp"
#include "game/ui/framework/menus/play_menus.hpp"
#include "game/ui/framework/ui_element_base.hpp"
#include "game/ui/hud/game_play_ui_handler.hpp"
#include "game/ui/hud/map/mini_map_enlargement_handler.hpp"
#include "kits/online/ads.hpp"

void AdsInGamePlay::OnEnable() {
    online::ads::ReportEvents& interstitial = online::ads::Reports(online::ads::Format::Interstitial);
    Listen(interstitial.OnDisplayed, &AdsInGamePlay::ResetTimer);
    // Some other ad may come in the middle of the warning, which would then stand for the whole new count.
    Listen(interstitial.OnDisplayed, &AdsInGamePlay::OnClosePopUp);
    Listen(interstitial.OnHidden, &AdsInGamePlay::ResetTimer);

    const auto holdBetween = [this](auto& begins, auto& ends) {
        Listen(begins, &AdsInGamePlay::StopCounting);
        Listen(ends, &AdsInGamePlay::StartCounting);
    };
    holdBetween(EncounterControllersManager::OnEncounterAccept, EncounterControllersManager::OnEncounterResume);
    holdBetween(DynamicEncounterControllersManager::OnDynamicEncounterAccept,
                DynamicEncounterControllersManager::OnDynamicEncounterResume);
    holdBetween(MiniMapEnlargementHandler::OnOpenMiniMapEnlargment,
                MiniMapEnlargementHandler::OnCloseMiniMapEnlargment);
    holdBetween(HighWayGameModeManager::OnPlayerLoseAllHealth, HighWayGameModeManager::OnPlayerReplay);
    // A police chase is never accepted: it begins.
    holdBetween(DynamicEncounterControllerBase::OnDynamicnEncounterStarts,
                DynamicEncounterControllersManager::OnDynamicEncounterResume);
    Listen(GamePlayUIHandler::OnEndGame, &AdsInGamePlay::StopCounting);
}

void AdsInGamePlay::Start() {
    StartCounting();
    ResetTimer();
}

void AdsInGamePlay::Update() {
    // Whatever let the count run on, it holds while an encounter, a chase or a result is on, and an ad never cuts
    // into one of them: it waits for the player.
    const bool counting = startTimer && PlayerIsFree();
    if (counting && secondsLeft > 0.0f) {
        secondsLeft -= Time::Delta();
        if (secondsLeft > warningTime) return;
        timerText->text = fmt::format("ADs After {}", TruncateToInt(secondsLeft));
        OnShowPopUp();
        return;
    }

    OnClosePopUp();
    if (counting && GameStatesticsManager::Instance()->AdsAfterTimeGamePlay) {
        MaxAdsManager::instance->ShowIntrestitialAds();
        ResetTimer();
    }
}

bool AdsInGamePlay::PlayerIsFree() {
    const auto running = [](const auto& manager) {
        return manager && manager->GetCurrentPlayerEncounterState() == EncounterState::InEncounter;
    };
    // A speed trap's result is no encounter that was accepted, and its closing comes after free play is back.
    return !running(EncounterControllersManager::Instance()) &&
           !running(DynamicEncounterControllersManager::Instance()) && !EncountersEndMenu::AnyShows();
}

void AdsInGamePlay::OnShowPopUp() {
    if (adsUI->elementState != UIElementState::Open) adsUI->Open();
}

void AdsInGamePlay::OnClosePopUp() {
    if (adsUI->elementState != UIElementState::Close) adsUI->Close();
}
