#pragma once

#include "game/ui/framework/navigation/main_menu_buttons.hpp"

class ButtonFeedBack;
class Canvas;
class CarController;
class FreeRoamLevelSelectHandler;
class GarageCarSelectMenu;
class GarageMenuUIMenu;
class GaragePanelHandler;
class LevelMenuUIMenu;
class MainTopUIMenu;
class MenuBase;
class ModeUIMenu;
class SettingsUIMenu;
class UpgradeUiMenu;
enum class FreeRoamButtonLevels;

/// Switches between the main menu's screens: it closes those that are open, and shows the next once they have reported.
/// A request is dropped while a menu still moves, and buttons are ignored from a request until its menu has opened.
class UIMenusManager final : public Component {
public:
    enum class ShowMenu { Home, Levels, Garage, Upgrade, Settings, GarageCarSelect, nothing };

    // The menus open and close on these.
    static inline Event<> OnShowMainTop;
    static inline Event<> OnShowGarage;
    static inline Event<> OnShowUpgrade;
    static inline Event<> OnShowSettings;
    static inline Event<> OnShowCarSelect;
    static inline Event<> OnShowLevels;
    static inline Event<> OnShowModes;
    static inline Event<> OnCloseMainTop;
    static inline Event<> OnCloseGarage;
    static inline Event<> OnCloseUpgrade;
    static inline Event<> OnCloseSettings;
    static inline Event<> OnCloseCarSelect;
    static inline Event<> OnCloseLevels;
    static inline Event<> OnCloseModes;

    static inline Event<> OnStartLevelsMenu;                   ///< Just before OnShowLevels.
    static inline Event<Ref<CarController>> OnGarageSpawnCar;  ///< With no car: the player's own.
    static inline Event<> OnHomeSelect;
    static inline Event<> OnGarageSelect;
    static inline Event<> OnBuy;
    static inline Event<> OnStartRoaming;
    static inline Event<const std::string&> OnStartCarName;
    static inline Event<> OnWatchAdToUnlockCar;  ///< The ad has granted its reward.
    static inline Event<> OnUpgradeButton;
    static inline Event<> OnShowHome;
    static inline Event<Ref<CarController>> OnShowUpgradeData;

    // A scene may leave any menu out; a request for it is then dropped.
    Ref<GarageCarSelectMenu> garageCarSelectMenu;
    Ref<GarageMenuUIMenu> garageMenuUIMenu;
    Ref<LevelMenuUIMenu> levelMenuUIMenu;
    Ref<ModeUIMenu> modeUIMenu;
    Ref<SettingsUIMenu> settingsUIMenu;
    Ref<UpgradeUiMenu> upgradeUiMenu;
    Ref<MainTopUIMenu> mainTopUIMenu;

    Ref<FreeRoamLevelSelectHandler> freeRoamLevelPanel;
    Ref<Canvas> blurCanvas;
    Ref<GaragePanelHandler> garagePanelHandler;  ///< Only the UpgradeButton action needs it.
    // These glow as hints to a new player.
    Ref<ButtonFeedBack> openWorldButton;
    Ref<ButtonFeedBack> garageButton;

    /// Enters the main menu. The mode menu and the top bar must be active.
    void ShowHomeFirstTime();

    // Requests.
    void ShowHome();
    void ShowSettings();
    void ShowValetLevels();
    void ShowGarage();
    void ShowUpgrade();
    /// From the upgrades back to the garage.
    void BackFunction();

    /// Opens the upgrades over whatever is open.
    void ShowUpgrades() const;
    void BuyCar() const { OnBuy.Raise(); }
    void UpgradeButtonHandler() const { OnUpgradeButton.Raise(); }

    /// Whether it is ignoring the buttons.
    bool IsGuarded() const { return clicked; }

private:
    /// A menu that has to go if it is open, and the event that closes it.
    struct Leaving {
        Ref<MenuBase> menu;
        Event<>& close;
    };

    void OnEnable() override;
    void HandleMainMenuButtonAction(MainMenuUIAction action);
    void HandleFreeRoamLevelButton(FreeRoamButtonLevels level) const;
    void AddClosingCounter();
    void OnFinishedOpeningMenus();
    void CanClick() { clicked = false; }

    void Guarded(ShowMenu target, void (UIMenusManager::*request)());
    bool CanSwitchTo(ShowMenu target) const;
    void Switch(ShowMenu target, std::initializer_list<Leaving> leaving);
    void ShowPendingMenu();
    void ShowHint() const;
    void ShowBlur(bool shown) const;
    /// All but the top bar.
    List<Ref<MenuBase>> SwitchedMenus() const;
    Ref<MenuBase> MenuOf(ShowMenu target) const;

    ShowMenu showMenu = ShowMenu::nothing;  ///< What opens once the closings have been reported.
    int counter = 0;                        ///< Closings reported since the request.
    int timesToCount = 0;
    bool clicked = false;
};
