#pragma once

#include "game/ui/framework/elements/slide_element.hpp"
#include "game/ui/framework/menus/main_menu_menus.hpp"
#include "game/ui/framework/navigation/ui_menus_manager.hpp"
#include "game/ui/framework/panels/main_menu_panel_base.hpp"
#include "scenes/menu/showroom.hpp"
#include "scenes/ui/widgets.hpp"

class MainMenu_HomeMenuHandler;
class MainMenu_MenuHandler;

/// What the main menu's screens are built on and with. See docs/main_menu.md.
namespace menu {

/// Units from the top of the screen that the top bar keeps for itself.
inline constexpr float kTopBarHeight = 176.0f;
inline constexpr float kSlideTime = 0.35f;  ///< Seconds.
/// Takes a sheet from the middle of the screen to well below it, whatever the screen's shape.
inline constexpr Vec2 kBelowScreen{0.0f, -1500.0f};

/// The canvases, from the bottom up, and the switchers. All are active from the scene's load on.
struct Frame {
    Showroom showroom;
    SceneObject& screens;  ///< Over the sharp showroom: home and the garage.
    SceneObject& sheets;   ///< Over the blur and under the top bar.
    SceneObject& top;      ///< The top bar's.
    SceneObject& popups;   ///< Over everything.
    SceneObject& logic;    ///< For components that must always listen.
    UIMenusManager& navigation;
    MainMenu_MenuHandler& menus;
    MainMenu_HomeMenuHandler& rewardPanels;
};

/// Where other screens put the buttons that lead to them. Both leave with the home screen.
struct Home {
    SceneObject& cards;       ///< The row along the bottom.
    SceneObject& rewardRail;  ///< A column at the left edge, for `ui::IconButton`s with labels.
    PanleBase& modePanel;     ///< Slides the cards in and out.
};

// The screens.
void BuildTopBar(const Frame& frame);
Home BuildHome(const Frame& frame);
void BuildCityPicker(const Frame& frame);
void BuildSettings(const Frame& frame);
/// The valet card of the home screen, and the pages of levels that it leads to.
void BuildLevelSelect(const Frame& frame, const Home& home);
void BuildNotices(const Frame& frame);
/// Returns the start screen, which waits behind the level-up panels.
SceneObject& BuildStartScreen(const Frame& frame);

// The home screen's last two cards, wired; the builders of the screens that they lead to add them.
void AddValetCard(const Frame& frame, const Home& home);
void AddGarageCard(const Frame& frame, const Home& home);

/// Lists a child for both the opening and the closing.
void Hold(PanleBase& panel, UIElementBase& element);
void Hold(MenuBase& menu, PanleBase& panel);

/// Makes `object` an element of `panel` that rests where it stands, and hides `away` from there.
template <class Element>
Element& Slide(PanleBase& panel, SceneObject& object, Vec2 away, float seconds = kSlideTime) {
    auto& element = object.Add<Element>();
    const Vec2 shown = object.Get<UiRect>()->Position();
    element.SetPlaces(shown, shown + away);
    element.durationToMove = seconds;
    Hold(panel, element);
    return element;
}

/// A menu that fills `parent`, which the menu handler switches by that name.
MainMenu_MenuBase& AddNamedMenu(const Frame& frame, SceneObject& parent, MainMenuMenus name);

/// Makes a tap announce `action`: `Announce<MainMenuButton>(button, MainMenuUIAction::ShowHome)`.
template <class Announcer>
Button& Announce(Button& button, decltype(Announcer::uiAction) action) {
    auto& announcer = button.Owner().Add<Announcer>();
    announcer.uiAction = std::move(action);
    return button.Wire(announcer, &Announcer::InvokeAction);
}

/// Makes a tap switch to that named menu, under the top bar.
Button& LeadTo(Button& button, MainMenuMenus name);

/// Adds a row to a column: a button of that name, which leads back and which Escape taps too, and then the title.
Button& AddSheetHeader(SceneObject& column, std::string title, std::string backName = "Home");

/// Lets taps reach what is on `object` only while `menu` is open and at rest, so that no second switch can start in
/// the middle of one.
void TakeTapsWhileOpen(SceneObject& object, const MenuBase& menu);

}  // namespace menu
