/*
 * Opens each listed menu that a request names and closes the others, then announces the selection
 * once.
 */
#include "game/ui/framework/navigation/main_menu_menu_handler.hpp"

#include "game/ui/framework/menus/main_menu_menus.hpp"

void MainMenu_MenuHandler::HandlePanel(const List<MainMenuMenus>& names) {
    // Nothing cancels the whole request, even beside other names: no menu closes and OnSelectMenu
    // stays silent.
    if (names.Contains(MainMenuMenus::Nothing)) return;
    for (const Ref<MainMenu_MenuBase>& menu : listOfMenus) {
        if (names.Contains(menu->MenuName)) {
            menu->Owner().SetActive(true);
            menu->Open();
        } else {
            menu->Close();
        }
        if (names.Contains(MainMenuMenus::Garage_Menu)) OnCameraZoomIn.Raise();
        if (names.Contains(MainMenuMenus::Home_Menu)) OnCameraZoomOut.Raise();
    }
    OnSelectMenu.Raise();
}
