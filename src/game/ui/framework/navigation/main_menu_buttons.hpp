#pragma once

#include "engine/scene/component.hpp"

class Animator;

enum class MainMenuUIAction {
    ShowValetLevels,
    ShowSettings,
    ShowUpgrade,
    ShowGarage,
    ShowSelectCars,
    ShowHome,
    BuyCar,
    StartFreeRoam,
    MultiPlayer,
    ChaseMood,
    LongDistance,
    Back,
    WatchAdToUnlockCar,
    UpgradeButton,
    PrivacyPolicy,
    DailyRewardButton,
    ShowLeaderBoard,
    WeeklyRewardButton,
};

/// The names of the menus that MainMenu_MenuHandler switches.
enum class MainMenuMenus { Home_Menu, Settings_Menu, Garage_Menu, Upgrade_Menu, PlayerStats_Menu, Nothing };

/// The names of the main menu's panels, and of what the home screen's buttons ask for.
enum class MainMenuPanels {
    PlayerStateLevelPanel,
    PlayerStateResorucesPanel,
    GarageCarSelectionPanel,
    CategoryGaragePanel,
    GarageCarStatsPanel,
    UpgradePartsPanel,
    CustomizePartsPanel,
    PaintPartsPanel,
    UserChangeNamePanel,
    SettingsPanel,
    DailyPanel,
    WeeklyPanel,
    ClosePanel,
};

enum class GaragePanelElement { LeftButton, RightButton, Locked, BuyingButton, StartButton, UpgradeButton, HomeButton };

/// Announces its action when the button that it is wired to is pressed. Each type of action has an event of its own.
template <class Action>
class ActionButton : public Component {
public:
    static inline Event<const Action&> OnButtonClicked;

    Action uiAction{};

    void InvokeAction() { OnButtonClicked.Raise(uiAction); }
};

/// The common button of the main menu.
class MainMenuButton final : public ActionButton<MainMenuUIAction> {};

/// Names the menus that are to be open.
class MainMenu_UIButtonMenu final : public ActionButton<List<MainMenuMenus>> {};

/// Names the panels that are to be open.
class MainMenu_UIButtonPanel final : public ActionButton<List<MainMenuPanels>> {
public:
    Ref<Animator> animator;  ///< Optional; takes the triggers "Open" and "Close".
    bool stateOpen = false;

    void OnOpen();
    void OnClose();
};

/// A button of the garage's carousel.
class MainMenu_UIButtonGaragePanel final : public ActionButton<GaragePanelElement> {};

/// Opens the daily or the weekly panel of the home screen, or closes them.
class MainMenu_HomePanelUIButton final : public ActionButton<MainMenuPanels> {};

/// Opens the address that the settings give, or else the page that comes with the game.
void OpenPrivacyPolicy();

/// Where the privacy policy is, and whether a browser was started on it.
struct PolicyPage {
    std::string place;  ///< A web address, or the path of the page that comes with the game.
    bool opened = false;
};

class MainMenu_PrivacyPoliceButton final : public Component {
public:
    /// After each opening of the policy, so that the screen can say where it is when no browser shows it.
    static inline Event<const PolicyPage&> OnPageOpened;

    void OpenLink() const { OpenPrivacyPolicy(); }
};
