/*
 * Gives the main menu's and the garage's screens their styles, and overrides the few steps that a
 * style cannot express. Most are driven by a pair of events from UIMenusManager, to which MenuBase
 * subscribes them while they are enabled. Open and Close are virtual, so those events run the
 * overrides below as well. Several overrides change menuState before calling the base, because
 * MenuBase judges incoming reports by that state.
 */
#include "game/ui/framework/menus/main_menu_menus.hpp"

#include "game/ui/framework/navigation/ui_menus_manager.hpp"

using enum MenuStyle::Closing;
using enum AfterClose;

MainMenu_MenuBase::MainMenu_MenuBase()
    : MenuBase({.closing = Staged, .afterClose = StayActive, .guardedOpening = true}) {}

void MainMenu_MenuBase::Start() {
    MenuBase::Start();
    // The menu begins hidden, so it has to be activated before it is opened, or it will not hear
    // its panels.
    Owner().SetActive(false);
}

void MainMenu_MenuBase::Open() {
    // The guard drops finish reports while the menu reads as open; this lets a repeated Open run
    // through and be announced again.
    menuState = MenuState::Close;
    // Panels may have been switched off one by one, and they must be active before their entry
    // steps start.
    for (const Ref<PanleBase>& panel : openPanelsList) panel->Owner().SetActive(true);
    MenuBase::Open();
}

void MainMenu_MenuBase::Close() {
    // Finish reports count only for an open menu, so this lets a closing complete even when the
    // opening had not.
    menuState = MenuState::Open;
    MenuBase::Close();
}

ModeUIMenu::ModeUIMenu()
    : MenuBase({.closing = Staged,
                .guardedOpening = true,
                .playsSequences = false,
                .openedBy = &UIMenusManager::OnShowModes,
                .closedBy = &UIMenusManager::OnCloseModes}) {}

// Stays active after closing, so it remains subscribed and the show event can open it again
// without anyone activating it.
MainTopUIMenu::MainTopUIMenu()
    : MenuBase({.closing = Staged,
                .afterClose = StayActive,
                .guardedOpening = true,
                .playsSequences = false,
                .openedBy = &UIMenusManager::OnShowMainTop,
                .closedBy = &UIMenusManager::OnCloseMainTop}) {}

LevelMenuUIMenu::LevelMenuUIMenu()
    : MenuBase({.closing = Staged,
                .guardedOpening = true,
                .openedBy = &UIMenusManager::OnShowLevels,
                .closedBy = &UIMenusManager::OnCloseLevels}) {}

SettingsUIMenu::SettingsUIMenu()
    : MenuBase({.closing = Staged,
                .guardedOpening = true,
                .playsSequences = false,
                .openedBy = &UIMenusManager::OnShowSettings,
                .closedBy = &UIMenusManager::OnCloseSettings}) {}

GarageCarSelectMenu::GarageCarSelectMenu()
    : MenuBase({.closing = Staged,
                .afterClose = StayActive,
                .guardedOpening = true,
                .openedBy = &UIMenusManager::OnShowCarSelect,
                .closedBy = &UIMenusManager::OnCloseCarSelect}) {}

void GarageCarSelectMenu::Start() {
    // Off until the first Open, which turns it on before the panels start to move.
    touchPanel->SetActive(false);
    MenuBase::Start();
}

void GarageCarSelectMenu::Open() {
    touchPanel->SetActive(true);
    MenuBase::Open();
}

void GarageCarSelectMenu::Close() {
    // Goes off as the closing begins, not when the last panel has finished.
    touchPanel->SetActive(false);
    MenuBase::Close();
}

// Has no guard, so opening it while it is open counts its panels anew and raises OnOpen again.
GarageMenuUIMenu::GarageMenuUIMenu()
    : MenuBase({.closing = Staged,
                .afterClose = StayActive,
                .openedBy = &UIMenusManager::OnShowGarage,
                .closedBy = &UIMenusManager::OnCloseGarage}) {}

void GarageMenuUIMenu::Close() {
    // Without this, closing before the opening has finished would have its finish reports dropped,
    // and OnClose would not be raised.
    menuState = MenuState::Open;
    MenuBase::Close();
}

// Names no closing, so it keeps the default: all panels run their main closing step at once,
// without an entry step.
UpgradeUiMenu::UpgradeUiMenu()
    : MenuBase({.afterClose = StayActive,
                .guardedOpening = true,
                .openedBy = &UIMenusManager::OnShowUpgrade,
                .closedBy = &UIMenusManager::OnCloseUpgrade}) {}

BodyUpgradeUIMenu::BodyUpgradeUIMenu()
    : MenuBase({.closing = Staged,
                .guardedOpening = true,
                .playsSequences = false,
                .openedBy = &UIMenusManager::OnShowModes,
                .closedBy = &UIMenusManager::OnCloseModes}) {}

void MainMenuUIMenu::Start() {
    // Comes before Open, since it makes the sequences to which a finished transition attaches its
    // second announcement.
    MenuBase::Start();
    Open();
}
