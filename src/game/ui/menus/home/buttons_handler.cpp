/*
 * Raises menu navigation events and switches two panels: going home or to the garage hides both,
 * while the levels entry shows its own.
 */
#include "game/ui/menus/home/buttons_handler.hpp"

void ButtonsHandler::HomeHandler() const {
    OnHomeSelect.Raise();
    HidePanels();
}

void ButtonsHandler::ValetHandler() const {
    levelsPanel->SetActive(true);
    OnStartLevelsMenu.Raise();
}

void ButtonsHandler::GarageViewInit() const {
    OnFreeRoamSelect.Raise();
    OnGarageSpawnCar.Raise(nullptr);
    HidePanels();
}

void ButtonsHandler::HidePanels() const {
    settingsPanel->SetActive(false);
    levelsPanel->SetActive(false);
}
