/*
 * Starts the menu music once and keeps its instance until a scene change stops it, while button,
 * unlock, level-up and upgrade events are answered with one-shots. The garage lift has its own
 * small controller.
 */
#include "game/vehicle/sound/menu_sound.hpp"

#include "game/core/state/game_manager.hpp"
#include "game/garage/carousel/main_menu_ui_garage_panel_handler.hpp"
#include "game/garage/upgrades/game_play_store_manager.hpp"
#include "game/progression/reputation/reward_manager.hpp"
#include "game/ui/framework/effects/button_feed_back.hpp"
#include "game/vehicle/sound/sound_support.hpp"

void FModMainMenuController::OnEnable() {
    Listen(ButtonFeedBack::OnButtonClicked, &FModMainMenuController::ButtonSound);
    Listen(MainMenu_UIGaragePanelHandler::OnCarUnlockSound, &FModMainMenuController::CarUnlockSound);
    Listen(GameManager::OnChangeSceneStopSounds, &FModMainMenuController::StopBackGroundMusic);
    Listen(RewardManager::OnLevelUpPanelStartSound, &FModMainMenuController::LevelUpSound);
    Listen(GamePlayStoreManager::OnUpgradeButtonSFX, &FModMainMenuController::AirWranchound);
    MuteDuringInterstitials(*this);
}

void FModMainMenuController::Start() {
    // Held as an instance because StopBackGroundMusic has to reach it later, which a one-shot
    // would not allow.
    backGroundMusicEventInstance = sound::Instance(backGroundMusicEventReference);
    backGroundMusicEventInstance.Start();
}

void SFXSoundsController::OnEnable() { Listen(GamePlayStoreManager::PumpTheCar, &SFXSoundsController::OnUpgradeSound); }
