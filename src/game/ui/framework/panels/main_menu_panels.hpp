#pragma once

#include "game/garage/tabs/main_category_panel.hpp"
#include "game/ui/framework/panle_base.hpp"

class MainMenuSelectPanel final : public PanleBase {};
class LevelsMenuBottomPanel final : public PanleBase {};
class GarageCarStatsPanel final : public PanleBase {};

class MainMenuBottomPanel final : public PanleBase {
public:
    MainMenuBottomPanel() : PanleBase({.closeEntry = Entry::WithMainStep}) {}
};

/// Asked to close, it moves its elements in again instead.
class MainMenuTopPanel final : public PanleBase {
public:
    MainMenuTopPanel() : PanleBase({.closes = false}) {}

private:
    void CloseAllElement() override { OpenAllElement(); }
};

class GarageMenuBottomPanel final : public PanleBase {
public:
    GarageMenuBottomPanel() : PanleBase({.closeLock = true}) {}

private:
    void Start() override {}
};

class CategoryUpgradesPanel final : public PanleBase {
public:
    CategoryUpgradesPanel() : PanleBase({.openEntry = Entry::Skipped, .closeEntry = Entry::ReportedNow}) {}
};

class UpgradeMenuBottomPanel final : public PanleBase {
public:
    MainCategoryPanel panelName = MainCategoryPanel::Show_Parts;

    UpgradeMenuBottomPanel() : PanleBase({.openEntry = Entry::Skipped, .closeEntry = Entry::ReportedNow}) {}
};

/// The settings. It makes way for the profile panel, and opens again by itself when that has closed.
class SettingsMenuBottomPanel final : public PanleBase {
public:
    static inline Event<> OnSettingsOpen;
    static inline Event<> OnSettingsClose;

    SettingsMenuBottomPanel();
    /// Leaves its elements as they are.
    void OnReset() override { panelState = PanelState::Close; }

private:
    void OnEnable() override;
    void OpenFinished() override;
    void CloseFinished() override;
};

/// Where the player's name is changed.
class UserProfilePanel final : public PanleBase {
public:
    static inline Event<> OnClose;

    UserProfilePanel() : PanleBase({.openEntry = Entry::WithMainStep, .closeEntry = Entry::WithMainStep}) {}

private:
    void CloseFinished() override;
};
