/*
 * Stores the steering choice in the save data and marks it, with one of the two marks active at a
 * time.
 */
#include "game/ui/menus/settings/settings_controls.hpp"

#include "game/core/save/save_data_manager.hpp"

void MainMenuControllerChoice::Choose(bool wheel) const {
    SaveDataManager::SaveData().isUsingSteeringWheel = wheel;
    // The marks are read from the save data, so the choice has to be stored first.
    ShowSavedChoice();
    SaveDataManager::Save();
}

void MainMenuControllerChoice::ShowSavedChoice() const {
    const bool wheel = SaveDataManager::SaveData().isUsingSteeringWheel;
    driftMarkSteeringWheels->SetActive(wheel);
    driftMarkArrows->SetActive(!wheel);
}
