/*
 * Sets up the menus that come up during and after play. The player data menu also opens when a
 * game ends, and the encounter end menus keep a shared list of the enabled ones, from which
 * AnyShows answers.
 */
#include "game/ui/framework/menus/play_menus.hpp"

#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/ui/hud/game_play_ui_handler.hpp"

PlayerDataUIGamePlayMenu::PlayerDataUIGamePlayMenu()
    : MenuBase({.closing = MenuStyle::Closing::Staged,
                .afterClose = AfterClose::StayActive,
                .guardedOpening = true,
                .resetsWhenDisabled = false,
                .openedBy = &EncounterControllersManager::OnOpenPlayerDataInfo,
                .closedBy = &EncounterControllersManager::OnClosePlayerDataInfo}) {}

void PlayerDataUIGamePlayMenu::OnEnable() {
    MenuBase::OnEnable();
    Listen(GamePlayUIHandler::OnEndGame, &MenuBase::Open);
}

void EncountersEndMenu::OnEnable() {
    MenuBase::OnEnable();
    enabled->push_back(this);
}

void EncountersEndMenu::OnDisable() {
    // The list holds plain pointers, so a menu that goes out of use has to take itself out here.
    std::erase(*enabled, this);
    MenuBase::OnDisable();
}

bool EncountersEndMenu::AnyShows() {
    return std::ranges::any_of(*enabled,
                               [](const EncountersEndMenu* menu) { return menu->IsOpen() || menu->IsOpening(); });
}
