#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "game/encounters/encounter_state.hpp"
#include "game/modes/missions/commands.hpp"

class BizerRaceCoontroller;
class CarController;
class Collider;
class CommandManager;
class EncounterDataTypeBase;
class EnterExitCharacter;
class LevelsManager;
class PlayerSpawnerTemplate;
class Spline;
class VehicleRegistry;

namespace io::Tarnwick::NavSystem::Pather {
class NavManager;
}
namespace io::Tarnwick::WayPointSystem {
class MinimapRoutes;
}
using io::Tarnwick::WayPointSystem::MinimapRoutes;

/// Holds the cars that a developer swaps between by hand in a test scene; it does nothing by itself.
class CarChangerForTesting final : public Component {
public:
    VehicleRegistry* _SceneManager = nullptr;
    List<Ref<CarController>> carsList;
    Ref<CarController> newCar;
    int index = 0;
};

/// Steps through the levels while L (forward) or K (back) is held, wrapping round at both ends.
class ChangeLevelsForTesting final : public Component {
public:
    Ref<CommandManager> commandManager;  ///< From its own object.
    Ref<LevelsManager> levelsManager;
    int index = 0;

    void NextLevel();
    void PreviousLevel();

private:
    void OnCreate() override;
    void Update() override;
    int LevelCount() const;
};

/// Drives the guidance by hand: a developer stops it at the end of a drive and starts it again for the next car.
class NavTest final : public Component {
public:
    Ref<io::Tarnwick::NavSystem::Pather::NavManager> navManager;
    Ref<EnterExitCharacter> enterExitPlayer;
    Ref<PlayerSpawnerTemplate> playerSpawnerTemplate;

    /// The walking driver of the scene, on the object tagged "Character"; empty when there is none.
    void FindPlayer();
    /// Ends the guidance and puts the navigation manager's object to rest.
    void StopAtEnd();
    /// Shows the guidance's lines again and wakes the navigation manager's object.
    void StartNewVehicle();

private:
    void Start() override;
};

/// Lines up racers of the race pool on its own course, one at each spawn point, without a race encounter.
class CarRaceTestSpown final : public Component {
public:
    Ref<Spline> kidsComp;                ///< Found among its children at start.
    Ref<BizerRaceCoontroller> m_biziar;  ///< The follower of the last racer placed.
    List<Ref<Transform>> spownPoints;

    /// One racer at each spawn point, as long as the pool has one to give.
    void AskForCar();
    /// Sends every racer back to the pool.
    void CleanPool();

private:
    void Start() override;
};

/// Fills a road graph with parked bots at waypoints drawn at random, to see a crowded city.
class SpwnerCarsTesting final : public Component {
public:
    /// The highest waypoint number that is drawn on a graph large enough.
    static constexpr int kHighestDraw = 2049;

    Template carBot;
    Ref<MinimapRoutes> routes;
    int carsAmounts = 0;
    List<int> alreadyinplace;  ///< Every number drawn, also those that came up twice and placed nothing.

private:
    void Start() override;
};

/// Lists the steps of the running mission as text, for a developer to read in the inspector.
class ShowingTest final : public Component {
public:
    List<std::string> listOfOldCommand;      ///< Started steps, the latest first.
    List<std::string> listOfCurrentCommand;  ///< Steps still to run, in queue order.

    void ShowOldStack();
    void ShowCurrent();
    void ShowAll();
};

/// A mission step that may always start and never does anything, for trying the queue out.
class TestCommand final : public CommandBase {
public:
    void PreExecute() override {}
    void Execute() override {}
    void HandleCondition() override {}
    bool CanEnter() override { return true; }
};

/// A trigger that stands for an encounter's point: shown only while its encounter may be played and no encounter
/// runs, and telling who listens when the player drives in and out.
class TestCheckPoint final : public Component {
public:
    static inline Event<> OnExist;  ///< The player's car has left the trigger.
    static inline Event<> OnEnter;  ///< The player's car has driven in.

    Ref<EncounterDataTypeBase> encounterType;

    void ControllerChecker(bool active);

private:
    void Start() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void OnStateChanged(EncounterState newState, EncounterState oldState);
    static bool IsPlayer(const Collider& other);
};
