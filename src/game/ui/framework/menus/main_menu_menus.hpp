#pragma once

#include "game/ui/framework/menu_base.hpp"
#include "game/ui/framework/navigation/main_menu_buttons.hpp"

/// A menu that MainMenu_MenuHandler switches by name. It hides itself at its start, so build it active.
/// It follows every Open and Close, whatever state it was in.
class MainMenu_MenuBase final : public MenuBase {
public:
    MainMenuMenus MenuName = MainMenuMenus::Nothing;

    MainMenu_MenuBase();
    void Open() override;
    void Close() override;

private:
    void Start() override;
};

// UIMenusManager switches the next seven.

/// The home screen with its mode cards.
class ModeUIMenu final : public MenuBase {
public:
    ModeUIMenu();
};

/// The top bar.
class MainTopUIMenu final : public MenuBase {
public:
    MainTopUIMenu();
};

/// The choice of a valet level.
class LevelMenuUIMenu final : public MenuBase {
public:
    LevelMenuUIMenu();
};

class SettingsUIMenu final : public MenuBase {
public:
    SettingsUIMenu();
};

class GarageCarSelectMenu final : public MenuBase {
public:
    Ref<SceneObject> touchPanel;  ///< Shown from the start of an opening to the start of the next closing.

    GarageCarSelectMenu();
    void Open() override;
    void Close() override;

private:
    void Start() override;
};

/// It can be closed while it is still opening.
class GarageMenuUIMenu final : public MenuBase {
public:
    GarageMenuUIMenu();
    void Close() override;
};

class UpgradeUiMenu final : public MenuBase {
public:
    UpgradeUiMenu();
};

/// Opens and closes with the home screen; nobody activates it again after its first closing.
class BodyUpgradeUIMenu final : public MenuBase {
public:
    BodyUpgradeUIMenu();
};

/// Opens by itself at its start, and stays so until a level is replayed.
class MainMenuUIMenu final : public MenuBase {
public:
    MainMenuUIMenu() : MenuBase(kOpensOnlyMenu) {}

private:
    void Start() override;
};
