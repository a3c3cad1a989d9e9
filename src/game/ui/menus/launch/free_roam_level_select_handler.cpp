/*
 * Turns a click in the city picker into a scene index and a level name, or hides the picker on
 * back.
 */
#include "game/ui/menus/launch/free_roam_level_select_handler.hpp"

#include "game/core/save/save_data_manager.hpp"
#include "game/ui/menus/launch/free_roam_level_button.hpp"

void FreeRoamLevelSelectHandler::OnEnable() {
    Listen(FreeRoamLevelButton::OnButtonClicked, &FreeRoamLevelSelectHandler::HandleFreeRoamLevelButton);
}

void FreeRoamLevelSelectHandler::HandleFreeRoamLevelButton(FreeRoamButtonLevels level) const {
    if (level == FreeRoamButtonLevels::back) {
        Owner().SetActive(false);
    } else {
        const bool byDay = level == FreeRoamButtonLevels::DayCityLevel;
        OnFreeRoamLevelSelected.Raise(byDay ? kDayScene : kNightScene);
        OnSelectFreeRoamLevelName.Raise(byDay ? "DayCityLevel" : "NightCityLevel");
    }
    // Back clears the flag too, so leaving without choosing a city also ends the first-time state.
    SaveDataManager::SaveData().firstTimeEnterFreeRoam = false;
}
