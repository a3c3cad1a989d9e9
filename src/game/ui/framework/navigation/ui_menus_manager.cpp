/*
 * Runs the main menu's screens as a two-step switch. A request first raises the close events of
 * the open menus it has to leave, and remembers its target in showMenu. Each closing report raises
 * counter, and when that reaches timesToCount the target is activated and told to open. Button
 * presses go through Guarded, which sets clicked so that further presses are ignored until an
 * opening is reported. The public requests can also be called directly; they then check for moving
 * menus but leave clicked alone.
 */
#include "game/ui/framework/navigation/ui_menus_manager.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/controls/button.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/garage/carousel/car_spawner_garage_selection.hpp"
#include "game/garage/carousel/garage_panel_handler.hpp"
#include "game/services/ads/max_ads_manager.hpp"
#include "game/ui/framework/effects/button_feed_back.hpp"
#include "game/ui/framework/menus/main_menu_menus.hpp"
#include "game/ui/menus/launch/free_roam_level_button.hpp"
#include "game/ui/menus/launch/free_roam_level_select_handler.hpp"

namespace {

/// Seconds after which the main menu takes clicks at the latest.
constexpr float kEntryGuardTime = 2.0f;
/// The reputation level from which the garage is worth a look.
constexpr float kGarageHintLevel = 2.0f;

// A menu that the scene leaves out counts as neither open nor moving.
bool IsOpen(Ref<MenuBase> menu) { return menu && menu->IsOpen(); }

bool IsMoving(Ref<MenuBase> menu) { return menu && (menu->IsOpening() || menu->IsClosing()); }

}  // namespace

void UIMenusManager::OnEnable() {
    Listen(MainMenuButton::OnButtonClicked, &UIMenusManager::HandleMainMenuButtonAction);
    Listen(FreeRoamLevelButton::OnButtonClicked, &UIMenusManager::HandleFreeRoamLevelButton);
    List<Ref<MenuBase>> menus = SwitchedMenus();
    menus.Add(mainTopUIMenu);
    for (const Ref<MenuBase>& menu : menus) {
        if (!menu) continue;
        Listen(menu->OnClose, &UIMenusManager::AddClosingCounter);
        Listen(menu->OnOpen, &UIMenusManager::OnFinishedOpeningMenus);
    }
}

void UIMenusManager::HandleMainMenuButtonAction(MainMenuUIAction action) {
    if (clicked) return;
    switch (action) {
        case MainMenuUIAction::ShowSettings: Guarded(ShowMenu::Settings, &UIMenusManager::ShowSettings); break;
        case MainMenuUIAction::ShowUpgrade: Guarded(ShowMenu::Upgrade, &UIMenusManager::ShowUpgrade); break;
        case MainMenuUIAction::ShowGarage: Guarded(ShowMenu::Garage, &UIMenusManager::ShowGarage); break;
        case MainMenuUIAction::ShowHome: Guarded(ShowMenu::Home, &UIMenusManager::ShowHome); break;
        case MainMenuUIAction::ShowSelectCars: clicked = true; break;
        case MainMenuUIAction::BuyCar: BuyCar(); break;
        case MainMenuUIAction::PrivacyPolicy: OpenPrivacyPolicy(); break;
        case MainMenuUIAction::Back:
            ShowBlur(false);
            Guarded(ShowMenu::Garage, &UIMenusManager::BackFunction);
            break;
        case MainMenuUIAction::StartFreeRoam:
            ShowBlur(true);
            freeRoamLevelPanel->Owner().SetActive(true);
            break;
        case MainMenuUIAction::WatchAdToUnlockCar:
            // The callback captures nothing and raises a static event, so it does not need this
            // manager to exist still when the ad ends.
            MaxAdsManager::instance->ShowRewardedAds([](bool rewarded) {
                if (rewarded) OnWatchAdToUnlockCar.Raise();
            });
            break;
        case MainMenuUIAction::UpgradeButton:
            // Both arrows stop answering before OnUpgradeButton goes out. This class does not turn
            // them on again.
            garagePanelHandler->right->interactable = false;
            garagePanelHandler->left->interactable = false;
            UpgradeButtonHandler();
            break;
        default: break;
    }
}

void UIMenusManager::HandleFreeRoamLevelButton(FreeRoamButtonLevels level) const {
    if (level == FreeRoamButtonLevels::back) ShowBlur(false);
}

void UIMenusManager::ShowHomeFirstTime() {
    OnShowMainTop.Raise();
    OnShowModes.Raise();
    OnHomeSelect.Raise();
    ShowBlur(false);
    // Locked after the events, so that an opening reported inside them does not unlock the buttons
    // early. A later report does, or else the timer.
    clicked = true;
    ShowHint();
    CallLater(kEntryGuardTime, &UIMenusManager::CanClick);
}

// At most one hint step is taken per entry. At level 1 the open world button glows on every entry,
// as the count stays 0. At level 2 the garage glows once and the count becomes 1. At level 3 the
// open world button glows once more and the count becomes 2, after which no hint comes. A player
// who first enters at level 3 gets the garage hint, then the open world hint on the next entry.
void UIMenusManager::ShowHint() const {
    SaveData& save = SaveDataManager::SaveData();
    if (save.timesEnteredMainMenu == 0 && save.reputationLevel >= kGarageHintLevel) {
        save.timesEnteredMainMenu = 1;
        if (garageButton) garageButton->Glow();
    } else if (save.timesEnteredMainMenu == 0) {
        openWorldButton->Glow();
    } else if (save.timesEnteredMainMenu == 1 && save.reputationLevel > kGarageHintLevel) {
        save.timesEnteredMainMenu = 2;
        openWorldButton->Glow();
    }
}

void UIMenusManager::ShowHome() {
    if (!CanSwitchTo(ShowMenu::Home)) return;
    // Comes at the request, before any menu has been told to close.
    OnShowHome.Raise();
    ShowBlur(false);
    Switch(ShowMenu::Home, {{garageCarSelectMenu, OnCloseCarSelect},
                            {garageMenuUIMenu, OnCloseGarage},
                            {levelMenuUIMenu, OnCloseLevels},
                            {settingsUIMenu, OnCloseSettings},
                            {upgradeUiMenu, OnCloseUpgrade}});
}

void UIMenusManager::ShowSettings() {
    if (!CanSwitchTo(ShowMenu::Settings)) return;
    ShowBlur(true);
    Switch(ShowMenu::Settings, {{modeUIMenu, OnCloseModes}});
}

void UIMenusManager::ShowValetLevels() {
    if (CanSwitchTo(ShowMenu::Levels)) Switch(ShowMenu::Levels, {{modeUIMenu, OnCloseModes}});
}

void UIMenusManager::ShowGarage() {
    if (!CanSwitchTo(ShowMenu::Garage)) return;
    Switch(ShowMenu::Garage, {{modeUIMenu, OnCloseModes}});
    // These two follow the request at once and do not wait for the mode menu to report its
    // closing.
    OnGarageSpawnCar.Raise(nullptr);
    OnGarageSelect.Raise();
}

void UIMenusManager::ShowUpgrade() {
    if (CanSwitchTo(ShowMenu::Upgrade)) Switch(ShowMenu::Upgrade, {{garageMenuUIMenu, OnCloseGarage}});
}

void UIMenusManager::BackFunction() {
    if (CanSwitchTo(ShowMenu::Garage)) Switch(ShowMenu::Garage, {{upgradeUiMenu, OnCloseUpgrade}});
}

// Goes round the switch: nothing is closed and showMenu and the count stay as they are. The event
// is raised only from the closed state, so a call while the menu opens, shows or closes does not
// start it again.
void UIMenusManager::ShowUpgrades() const {
    upgradeUiMenu->Owner().SetActive(true);
    if (upgradeUiMenu->IsClosed()) OnShowUpgrade.Raise();
}

void UIMenusManager::Guarded(ShowMenu target, void (UIMenusManager::*request)()) {
    // Set before the request, because a target that is already open makes ShowPendingMenu release
    // the buttons inside it; setting it afterwards would leave them locked. A request that will be
    // dropped leaves them unlocked.
    clicked = CanSwitchTo(target);
    (this->*request)();
}

bool UIMenusManager::CanSwitchTo(ShowMenu target) const {
    // The top bar is not among the menus checked, so its movement does not hold up a switch.
    return MenuOf(target) && SwitchedMenus().FindIndex(IsMoving) < 0;
}

void UIMenusManager::Switch(ShowMenu target, std::initializer_list<Leaving> leaving) {
    List<Event<>*> closeEvents;
    for (const Leaving& each : leaving) {
        // Only menus that are open now are counted, since timesToCount must match the reports to
        // come or the target would never show. Going home from the garage with both its menus open
        // gives 2: the first report changes nothing, the second shows the home screen.
        if (IsOpen(each.menu)) closeEvents.Add(&each.close);
    }
    // All set before the first event, since a menu may report inside it.
    showMenu = target;
    counter = 0;
    timesToCount = closeEvents.Count();
    for (const Event<>* close : closeEvents) close->Raise();
    // With nothing to close no report will come, so the target is shown right away.
    if (closeEvents.IsEmpty()) ShowPendingMenu();
}

void UIMenusManager::AddClosingCounter() {
    // The test is for equality, so a surplus report does not show the target twice. Closings
    // outside a switch find showMenu at nothing and have no effect.
    if (++counter == timesToCount && showMenu != ShowMenu::nothing) ShowPendingMenu();
}

void UIMenusManager::ShowPendingMenu() {
    // Cleared before any event goes out, so that a report arriving inside one finds no switch
    // pending.
    const ShowMenu target = std::exchange(showMenu, ShowMenu::nothing);
    if (IsOpen(MenuOf(target))) {
        // It would not report an opening again.
        CanClick();
        return;
    }
    // The garage consists of two menus and MenuOf gives just one, so its companion is activated
    // here. Both are active before their events are raised.
    if (target == ShowMenu::Garage) garageCarSelectMenu->Owner().SetActive(true);
    MenuOf(target)->Owner().SetActive(true);
    switch (target) {
        case ShowMenu::Home:
            OnHomeSelect.Raise();
            OnShowModes.Raise();
            break;
        case ShowMenu::Levels:
            OnStartLevelsMenu.Raise();
            OnShowLevels.Raise();
            break;
        case ShowMenu::Garage:
            OnShowGarage.Raise();
            OnShowCarSelect.Raise();
            break;
        case ShowMenu::Upgrade:
            OnShowUpgrade.Raise();
            OnShowUpgradeData.Raise(CarSpawnerGarageSelection::Instance()->garageCar);
            break;
        case ShowMenu::Settings: OnShowSettings.Raise(); break;
        default: break;
    }
}

void UIMenusManager::OnFinishedOpeningMenus() {
    if (showMenu == ShowMenu::Garage && !(IsOpen(garageCarSelectMenu) && IsOpen(garageMenuUIMenu))) return;
    CanClick();
    // The top bar may open in the middle of a switch, whose count must then stand.
    if (showMenu == ShowMenu::nothing) counter = 0;
}

void UIMenusManager::ShowBlur(bool shown) const { blurCanvas->Owner().SetActive(shown); }

// Entries may be null, so whoever walks the list has to check them.
List<Ref<MenuBase>> UIMenusManager::SwitchedMenus() const {
    return {garageCarSelectMenu, garageMenuUIMenu, levelMenuUIMenu, modeUIMenu, settingsUIMenu, upgradeUiMenu};
}

Ref<MenuBase> UIMenusManager::MenuOf(ShowMenu target) const {
    switch (target) {
        case ShowMenu::Home: return modeUIMenu;
        case ShowMenu::Levels: return levelMenuUIMenu;
        case ShowMenu::Garage: return garageMenuUIMenu;
        case ShowMenu::Upgrade: return upgradeUiMenu;
        case ShowMenu::Settings: return settingsUIMenu;
        case ShowMenu::GarageCarSelect: return garageCarSelectMenu;
        case ShowMenu::nothing: break;
    }
    // No menu for nothing, which makes CanSwitchTo refuse it.
    return nullptr;
}
