#pragma once

#include "game/ui/framework/navigation/main_menu_buttons.hpp"

class MainMenu_MenuBase;

/// Opens the menus that a MainMenu_UIButtonMenu names, and closes the others.
class MainMenu_MenuHandler final : public Component {
public:
    static inline Event<> OnSelectMenu;
    static inline Event<> OnCameraZoomIn;   ///< For the garage; once for each menu of the list.
    static inline Event<> OnCameraZoomOut;  ///< For the home screen; likewise.

    List<Ref<MainMenu_MenuBase>> listOfMenus;

    void HandlePanel(const List<MainMenuMenus>& names);

private:
    void OnEnable() override { Listen(MainMenu_UIButtonMenu::OnButtonClicked, &MainMenu_MenuHandler::HandlePanel); }
};
