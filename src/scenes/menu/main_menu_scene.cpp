#include "game/ui/menus/main_menu_manager.hpp"
#include "scenes/scenes.hpp"

void BuildMainMenuScene() { SceneObject::Create("MainMenuManager").Add<MainMenuManager>(); }
