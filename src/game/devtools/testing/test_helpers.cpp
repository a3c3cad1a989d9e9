/*
 * Holds small scene components for trying out parts of the game: stepping a level index, switching
 * navigation, placing race and traffic cars, listing commands and showing an encounter's check
 * point. They share no state with each other. They work through the game's managers and events, so
 * what they do depends on which of those exist in the scene.
 */
#include "game/devtools/testing/test_helpers.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/tags.hpp"
#include "game/encounters/definitions/encounter_data_type_base.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controllers_manager.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/modes/levels/levels_manager.hpp"
#include "game/modes/missions/command_manager.hpp"
#include "game/modes/spawning/player_spawner_template.hpp"
#include "game/traffic/ai_manager.hpp"
#include "game/traffic/navigation/nav_manager.hpp"
#include "game/traffic/paths/spline_path_controller.hpp"
#include "game/traffic/pools/ai_racing_controller.hpp"
#include "kits/car/enter_exit.hpp"

void ChangeLevelsForTesting::OnCreate() { commandManager = Get<CommandManager>(); }

int ChangeLevelsForTesting::LevelCount() const { return levelsManager ? levelsManager->Levels.Count() : 0; }

void ChangeLevelsForTesting::Update() {
    if (input::IsHeld(Key("L"))) NextLevel();
    if (input::IsHeld(Key("K"))) PreviousLevel();
}

void ChangeLevelsForTesting::NextLevel() {
    const int count = LevelCount();
    // The count must be above 0, because a remainder by 0 is undefined. With 5 levels, index 4
    // wraps to 0.
    if (count > 0) index = (index + 1) % count;
}

void ChangeLevelsForTesting::PreviousLevel() {
    const int count = LevelCount();
    // Adding the count first keeps the remainder from going negative: with 5 levels, index 0
    // becomes 4 % 5 = 4.
    if (count > 0) index = (index + count - 1) % count;
}

// The character is looked up again at each post-spawn event, so the reference follows the newest
// spawn.
void NavTest::Start() { PlayerSpawnerTemplate::postSpawn.Subscribe(this, &NavTest::FindPlayer); }

void NavTest::FindPlayer() {
    const Ref<SceneObject> character = FindTagged(tags::kCharacter);
    enterExitPlayer = character ? character->Get<EnterExitCharacter>() : nullptr;
}

void NavTest::StopAtEnd() {
    if (!navManager) return;
    // The path is ended while the manager's object is still active; StartNewVehicle switches that
    // object on again.
    if (navManager->Pather) navManager->Pather->End();
    navManager->Owner().SetActive(false);
}

void NavTest::StartNewVehicle() {
    if (!navManager) return;
    if (navManager->Pather) navManager->TurnOnVisualizers();
    navManager->Owner().SetActive(true);
}

void CarRaceTestSpown::Start() { kidsComp = Owner().GetInChildren<Spline>(); }

void CarRaceTestSpown::AskForCar() {
    const Ref<AIManager> manager = AIManager::Instance();
    if (!manager || !manager->aIRacingController) {
        Log::Warning("{}: there is no race pool to take cars from", Owner().name);
        return;
    }
    for (const Ref<Transform>& point : spownPoints) {
        if (!point) continue;
        // Points are served in list order, so if the pool gives out after three cars, the later
        // points stay empty.
        const Ref<ICarPathController> car = manager->aIRacingController->GetRaceCar();
        if (!car) return;  // The pool is at its cap.
        SceneObject& root = car->GetSceneObject();
        m_biziar = root.Get<BizerRaceCoontroller>();
        if (m_biziar) m_biziar->SetUpSpline(kidsComp);
        root.GetTransform().SetPose(point->Position(), point->Rotation());
        // Activation comes last, so the spline and pose are already set when this call is made.
        root.SetActive(true);
    }
}

void CarRaceTestSpown::CleanPool() {
    const Ref<AIManager> manager = AIManager::Instance();
    if (manager && manager->aIRacingController) manager->aIRacingController->HandleRetarningCarsToThePool();
}

void SpwnerCarsTesting::Start() {
    const int waypoints = routes ? routes->currentExistingWaypointsItems.Count() : 0;
    // Waypoint 0 is never drawn, and neither is a number that the graph does not have.
    const int highest = std::min(kHighestDraw, waypoints - 1);
    // A single waypoint is as little use as none: it is number 0, which leaves highest at 0 and
    // nothing to draw from.
    if (carsAmounts > 0 && highest < 1) {
        Log::Warning("{}: the road graph has no waypoints to place cars at", Owner().name);
        return;
    }
    for (int i = 0; i < carsAmounts; ++i) {
        const int drawn = Random().Range(1, highest + 1);
        // A repeated draw places no car, so carsAmounts counts draws and the cars may be fewer:
        // draws of 3, 7 and 3 place two.
        if (!alreadyinplace.Contains(drawn)) carBot.Instantiate(routes->GetWaypointPosition(drawn) + kUp, Quat{});
        alreadyinplace.Add(drawn);
    }
}

void ShowingTest::ShowOldStack() {
    listOfOldCommand.Clear();
    const Ref<CommandManager> manager = CommandManager::Instance();
    if (!manager) return;
    // Walking backwards puts the last entry of oldCommand at the head of the list.
    for (auto step = manager->oldCommand.rbegin(); step != manager->oldCommand.rend(); ++step) {
        // The name is taken from the object and not from the pointer, whose type would be the same
        // for every step.
        const Command& command = **step;
        listOfOldCommand.Add(TypeName(typeid(command)));
    }
}

void ShowingTest::ShowCurrent() {
    listOfCurrentCommand.Clear();
    const Ref<CommandManager> manager = CommandManager::Instance();
    if (!manager) return;
    for (const std::shared_ptr<Command>& step : manager->CurruntCommands) {
        const Command& command = *step;
        listOfCurrentCommand.Add(TypeName(typeid(command)));
    }
}

void ShowingTest::ShowAll() {
    ShowCurrent();
    ShowOldStack();
}

void TestCheckPoint::Start() {
    if (!encounterType) Log::Warning("{}: the check point stands for no encounter, so it stays hidden", Owner().name);
    ControllerChecker(encounterType && encounterType->CheckTheRules());
}

void TestCheckPoint::OnEnable() {
    Listen(EncounterControllersManager::EncounterStateChanged, &TestCheckPoint::OnStateChanged);
    Listen(DynamicEncounterControllersManager::EncounterStateChanged, &TestCheckPoint::OnStateChanged);
}

void TestCheckPoint::OnStateChanged(EncounterState newState, EncounterState /*oldState*/) {
    // Any state but OpenForEncounter hides the check point. Both encounter managers report here,
    // so the latest event decides.
    ControllerChecker(newState == EncounterState::OpenForEncounter);
}

void TestCheckPoint::ControllerChecker(bool active) { Owner().SetActive(active); }

bool TestCheckPoint::IsPlayer(const Collider& other) {
    // The tag is read from the parent, not from the collider's own object, so a collider without a
    // parent never counts as the player.
    const Ref<Transform> parent = other.GetTransform().Parent();
    return parent && parent->Owner().tag == tags::kPlayer;
}

void TestCheckPoint::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    // PreInitiation comes before the event, so listeners to OnEnter find it done. The event is
    // raised even when no encounter is set.
    if (encounterType) encounterType->PreInitiation();
    OnEnter.Raise();
}

void TestCheckPoint::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) OnExist.Raise();
}
