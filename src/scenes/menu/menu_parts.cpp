/*
 * Holds the helpers that the menu's screens share: they tie elements to panels and panels to
 * menus, register named menus, make sheet headers and gate taps. The gate is a component that
 * compares the state of its menu with the pointer setting of a group in every late update.
 */
#include "scenes/menu/menu_parts.hpp"

#include "engine/assets/enum_name.hpp"
#include "game/ui/framework/navigation/main_menu_menu_handler.hpp"

namespace menu {
namespace {

// Keeps references to the group and the menu, so both must live as long as the gate does.
class TapGate final : public Component {
public:
    TapGate(UiGroup& gated, const MenuBase& watched) : group(gated), menu(watched) {}

private:
    // Shuts the gate at once, so that a value left from the last time cannot let a tap through
    // before the first late update.
    void OnEnable() override { group.blocksPointer = false; }
    void LateUpdate() override { group.blocksPointer = menu.IsOpen() && !menu.IsClosing(); }

    UiGroup& group;
    const MenuBase& menu;
};

}  // namespace

void Hold(PanleBase& panel, UIElementBase& element) {
    panel.openUIElementsList.Add(element);
    panel.closeUIElementsList.Add(element);
}

void Hold(MenuBase& menu, PanleBase& panel) {
    menu.openPanelsList.Add(panel);
    menu.closePanelsList.Add(panel);
}

MainMenu_MenuBase& AddNamedMenu(const Frame& frame, SceneObject& parent, MainMenuMenus name) {
    auto& named = ui::Area(parent, std::string(EnumName(name))).Add<MainMenu_MenuBase>();
    // The handler's list holds menus of one type, and this value tells them apart.
    named.MenuName = name;
    frame.menus.listOfMenus.Add(named);
    return named;
}

Button& LeadTo(Button& button, MainMenuMenus name) {
    // The braces hold two menus, the one asked for and the player stats, which stay up as the top
    // bar.
    return Announce<MainMenu_UIButtonMenu>(button, {name, MainMenuMenus::PlayerStats_Menu});
}

Button& AddSheetHeader(SceneObject& column, std::string title, std::string backName) {
    SceneObject& row = ui::Row(column, "Header", {}, ui::kPadding);
    Button& back = ui::IconButton(row, {.name = std::move(backName), .icon = "arrow_back", .key = "Escape"});
    ui::Text(row, std::move(title), ui::kTitle.Left().OverScene(), ui::Grow());
    return back;
}

// The group is added first, since the gate's constructor needs it.
void TakeTapsWhileOpen(SceneObject& object, const MenuBase& menu) { object.Add<TapGate>(object.Add<UiGroup>(), menu); }

}  // namespace menu
