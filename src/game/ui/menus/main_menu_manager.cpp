/*
 * Copies GameManager's state changes into the menu's own state and calls GetMainMenuScene whenever
 * a scene becomes active; its static calls pass menu choices on to the game's managers.
 */
#include "game/ui/menus/main_menu_manager.hpp"

#include "game/core/loading/scenes_loader_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/services/account/cloud_save_manager.hpp"
#include "game/services/analytics/analytics_manager.hpp"
#include "game/services/config/game_statestics_manager.hpp"

void MainMenuManager::OnEnable() {
    // The old state is dropped because SetGameState works from the menu's own gameState, which
    // starts as Prepare.
    Listen(GameManager::GameStateChanged, [this](GameState state, GameState /*oldState*/) { SetGameState(state); });
    Listen(ScenesLoaderManager::OnActiveScene, [] { ScenesLoaderManager::Instance()->GetMainMenuScene(); });
}

void MainMenuManager::Start() {
    AnalyticsManager::SetupCustomDimension();
    CloudSaveManager::Instance()->SavePlayerData();
}

void MainMenuManager::SetGameMode(GameModeEnum mode) { GameStatesticsManager::Instance()->m_GameMode = mode; }

void MainMenuManager::ResetSaveData() { CloudSaveManager::Instance()->ResetPlayerSaveDataPlayerData(); }
