#include "game/garage/carousel/main_menu_ui_garage_panel_handler.hpp"

#include "game/core/loading/scenes_loader_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/garage/cars/car_data.hpp"

void MainMenu_UIGaragePanelHandler::EnterFreeRoaming(int gameplaySceneIndex) {
    if (!GameManager::GetCurrentCar().isPurchased) return;
    GameManager::Instance()->SetGameMode(GameModeEnum::FreeRoaming);
    ScenesLoaderManager::Instance()->LoadGamePlaySceneAddressable(gameplaySceneIndex);
}
