#pragma once

#include "game/ui/framework/menu_base.hpp"
#include "game/ui/framework/menus/level_result_menus.hpp"

#include <vector>

/// The player's currencies and reputation, shown over the results of an encounter or a free drive.
class PlayerDataUIGamePlayMenu final : public MenuBase {
public:
    PlayerDataUIGamePlayMenu();

private:
    void OnEnable() override;
};

/// The win menu or the fail menu of an encounter controller.
class EncountersEndMenu final : public MenuBase {
public:
    EncountersEndMenu() : MenuBase({.afterClose = AfterClose::HideThenAnnounce}) {}

    /// Whether an encounter's result is on the screen: opening, open, or still on its way out.
    static bool AnyShows();

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Few, and asked in every frame of free play, so that none need be searched for.
    static inline PerRun<std::vector<const EncountersEndMenu*>> enabled;
};

/// The result of a free drive or a highway run.
class EndGameResultFreeRoamMenu final : public MenuBase {
public:
    EndGameResultFreeRoamMenu() : MenuBase({.afterClose = AfterClose::StayActive}) {}
};

// Encounter menus that only a scene's wiring opens.

class EncounterRaceUIMenu final : public MenuBase {};
class EncounterCheckPointUIMenu final : public MenuBase {};

class EncounterDriftFinishedMenu final : public MenuBase {
public:
    EncounterDriftFinishedMenu() : MenuBase({.afterClose = AfterClose::HideThenAnnounce}) {}
};

class EncounterMenu final : public MenuBase {
public:
    EncounterMenu() : MenuBase({.afterClose = AfterClose::HideThenAnnounce}) {}
};

/// Components that an encounter's scenes may carry and that do nothing.
class CameraEncounterFinishedMenu final : public Component {};
class FailedMenuUIMenu final : public Component {};
