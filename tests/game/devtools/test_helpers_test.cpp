/*
 * Exercises the helpers that developers place in scenes to try out guidance, races, traffic bots,
 * mission steps and encounter points. A typical test builds the real managers first, gives the
 * helper references to them, steps once so that it starts, and then calls the helper and inspects
 * the managers. The order matters because several helpers do their work in that first step. The
 * encounter tests add a fixture with a scripted encounter, whose rules and counter let them see
 * what a point asked of it.
 */
#include "game/devtools/testing/test_helpers.hpp"

#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/core/tags.hpp"
#include "game/encounters/definitions/encounter_data_type_base.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controllers_manager.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/modes/missions/command_manager.hpp"
#include "game/modes/spawning/player_spawner_template.hpp"
#include "game/traffic/ai_manager.hpp"
#include "game/traffic/navigation/nav_manager.hpp"
#include "game/traffic/navigation/nav_visualizers.hpp"
#include "game/traffic/paths/spline_path_controller.hpp"
#include "game/traffic/pools/ai_racing_controller.hpp"
#include "kits/car/car_tuning.hpp"
#include "kits/car/chassis.hpp"
#include "kits/car/enter_exit.hpp"
#include "support/engine_test.hpp"

namespace {

using namespace io::Tarnwick::NavSystem;
using testing::ElementsAre;

class TestHelpersTest : public EngineTest {
protected:
    // Gives a bare transform at a pose, which the tests use as a car, an endpoint or a spawn point
    // wherever only the position or rotation counts.
    static Transform& Place(const Vec3& position, const Quat& rotation = {}) {
        Transform& place = SceneObject::Create("Place").GetTransform();
        place.SetPose(position, rotation);
        return place;
    }
};

TEST_F(TestHelpersTest, TheNavigationTestStopsTheGuidanceAtTheEndAndStartsItAgainForTheNextCar) {
    Spawn<NavMesh>([](NavMesh& road) {
        // The ground has to reach under both the car at x = 0 and the endpoint at x = 100, as the
        // guidance needs a path between them.
        road.geometry.AddGround({50.0f, 0.0f, 0.0f}, {110.0f, 10.0f});
        road.settings.agentRadius = 0.5f;
    });
    auto& pather = Spawn<Pather::NavSystemWaypointPather>();
    auto& line = Spawn<Visualizer::NavLineRendererVisualizer>();
    Transform& car = Place({0.0f, 0.0f, 0.0f});
    Transform& end = Place({100.0f, 0.0f, 0.0f});
    // The pather, the line and the places are made beforehand, because the manager must have its
    // references before its first step.
    auto& manager = Spawn<Pather::NavManager>([&](Pather::NavManager& made) {
        made.Pather = pather;
        made.Visualizers = {line};
        made.endpoints = {end};
        made.ActualMover = car;
    });
    auto& test = Spawn<NavTest>([&](NavTest& made) { made.navManager = manager; });
    Step();
    // The guidance must have come on by itself, otherwise finding it off after StopAtEnd would
    // prove nothing.
    ASSERT_TRUE(line.isOn());

    test.StopAtEnd();
    // Three states have to change together: the manager's object, its own flag and the line it
    // draws. StartNewVehicle must bring back the first two.
    EXPECT_FALSE(manager.Owner().IsActiveSelf());
    EXPECT_FALSE(manager.isOn);
    EXPECT_FALSE(line.isOn());

    test.StartNewVehicle();
    EXPECT_TRUE(manager.Owner().IsActiveSelf());
    EXPECT_TRUE(manager.isOn);
    Step(2);

    // The walking driver is looked for each time one is spawned.
    PlayerSpawnerTemplate::postSpawn.Raise();
    EXPECT_FALSE(test.enterExitPlayer);
    SceneObject* driver = nullptr;
    Build([&] {
        driver = &SceneObject::Create("Driver");
        driver->tag = tags::kCharacter;
        driver->Add<EnterExitCharacter>();
    });
    // The same event found nothing the first time. Now an object has both the character tag and
    // the component, so the second raise must pick it up.
    PlayerSpawnerTemplate::postSpawn.Raise();
    EXPECT_EQ(test.enterExitPlayer.Get(), driver->Get<EnterExitCharacter>().Get());
}

TEST_F(TestHelpersTest, TheRaceTestLinesRacersUpOnItsCourseAndSendsThemBack) {
    // The pool and the AIManager share one object. The racer's template puts the race controller
    // on the same root as the chassis, where the test later looks for it. A pool of five leaves
    // room for the two racers asked for.
    auto& pool = Spawn<AIRacingController>([](AIRacingController& made) {
        made.maxPoolSize = 5;
        auto& manager = made.Owner().Add<AIManager>();
        manager.botRasingPreFabs.Add(Template("Racer", [](SceneObject& root) {
            root.Add<BizerRaceCoontroller>();
            BuildChassis(root, CarTuning{});
        }));
    });
    // The pool is set up by hand before the helper asks it for cars.
    AIManager::Instance()->InitiManager();
    // The second place is turned by 30 degrees, so a racer that took over just the position would
    // be noticed.
    const List<Transform*> points = {&Place({0.0f, 0.5f, 0.0f}), &Place({4.0f, 0.5f, -6.0f}, AngleAxis(30.0f, kUp))};
    auto& test = Spawn<CarRaceTestSpown>([&](CarRaceTestSpown& made) {
        made.Owner().AddChild("Course").Add<Spline>().SetPoints({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
        for (Transform* point : points) made.spownPoints.Add(*point);
    });
    Step();
    // The helper is given no course. It has to find the Spline on its child object, and the racers
    // are compared with that one below.
    ASSERT_TRUE(test.kidsComp);

    test.AskForCar();
    ASSERT_EQ(pool.activeCars.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        SceneObject& racer = pool.activeCars[i]->GetSceneObject();
        EXPECT_TRUE(racer.IsActiveSelf());
        EXPECT_THAT(racer.GetTransform().Position(), IsNear(points[i]->Position(), 1e-3f));
        // A quaternion and its negative describe the same rotation, so the sign of the dot product
        // is dropped and a value of 1 means equal.
        EXPECT_NEAR(std::abs(glm::dot(racer.GetTransform().Rotation(), points[i]->Rotation())), 1.0f, 1e-4f);
        EXPECT_EQ(racer.Get<BizerRaceCoontroller>()->m_Spline, test.kidsComp);
    }
    // The helper keeps the racer it placed last, which is the one at index 1.
    EXPECT_EQ(test.m_biziar, pool.activeCars[1]->GetSceneObject().Get<BizerRaceCoontroller>());
    Step(5);

    // The list is copied because CleanPool empties the pool's own, and the racers must still be
    // reachable to see that they were switched off.
    const List<Ref<ICarPathController>> racers = pool.activeCars;
    test.CleanPool();
    Step();
    EXPECT_TRUE(pool.activeCars.IsEmpty());
    for (const Ref<ICarPathController>& racer : racers) EXPECT_FALSE(racer->GetSceneObject().IsActiveSelf());
}

TEST_F(TestHelpersTest, TheBotSpawnerDrawsOnlyWaypointsTheGraphHasAndPlacesOneBotAtEach) {
    struct Case {
        int waypoints;
        int cars;
        int highestDraw;
    };
    // Draws start at 1, so a graph of 6 waypoints with ids 0 to 5 allows 1 to 5, and id 0 is not
    // drawn. Forty draws from five values must repeat, which brings out the handling of
    // duplicates. With 3000 waypoints the helper's own limit is the bound instead.
    for (const Case& graph : {Case{6, 40, 5}, Case{3000, 300, SpwnerCarsTesting::kHighestDraw}}) {
        SCOPED_TRACE(graph.waypoints);
        auto& routes = Spawn<MinimapRoutes>([&](MinimapRoutes& made) {
            for (int id = 0; id < graph.waypoints; ++id) {
                MinimapRoutes::WaypointItem& item = made.currentExistingWaypointsItems.Add({});
                item.thisWaypointId = id;
                // Positions grow by 10 with the id, so each waypoint has a place of its own and a
                // bot at the wrong one is noticed.
                item.globalPosition = {id * 10.0f, 0.0f, 0.0f};
            }
        });
        auto& spawner = Spawn<SpwnerCarsTesting>([&](SpwnerCarsTesting& made) {
            made.carBot = Template("Bot", [](SceneObject& root) { root.tag = "Bot"; });
            made.routes = routes;
            made.carsAmounts = graph.cars;
        });
        Step();

        ASSERT_EQ(spawner.alreadyinplace.Count(), graph.cars) << "every draw is kept, repeated or not";
        // Collects the draws in the order of their first appearance. The loop below pairs bot i
        // with entry i, so it relies on bots being found in the order in which they were placed.
        List<int> distinct;
        for (const int drawn : spawner.alreadyinplace) {
            EXPECT_GE(drawn, 1);
            EXPECT_LE(drawn, graph.highestDraw);
            if (!distinct.Contains(drawn)) distinct.Add(drawn);
        }
        const List<Ref<SceneObject>> bots = FindObjects([](const SceneObject& object) { return object.tag == "Bot"; });
        ASSERT_EQ(bots.Count(), distinct.Count()) << "a repeated draw places no second bot";
        for (int i = 0; i < bots.Count(); ++i) {
            // A bot stands at its waypoint raised by kUp, not on the point itself.
            EXPECT_THAT(bots[i]->GetTransform().Position(), IsNear(routes.GetWaypointPosition(distinct[i]) + kUp));
        }
        // Bots are counted by tag over the whole scene, so those of the first graph must be gone
        // before the second is tried. The step lets the destruction take effect.
        for (const Ref<SceneObject>& bot : bots) Destroy(*bot);
        Destroy(routes.Owner());
        Destroy(spawner.Owner());
        Step();
    }
}

TEST_F(TestHelpersTest, TheBotSpawnerWarnsOfAGraphWithNothingToDraw) {
    // One waypoint is already too few: draws start at 1, and a single entry leaves nothing from 1
    // upwards.
    auto& routes = Spawn<MinimapRoutes>([](MinimapRoutes& made) { made.currentExistingWaypointsItems.Add({}); });
    auto& spawner = Spawn<SpwnerCarsTesting>([&](SpwnerCarsTesting& made) {
        made.carBot = Template("Bot", [](SceneObject& root) { root.tag = "Bot"; });
        made.routes = routes;
        made.carsAmounts = 3;
    });
    Step();
    EXPECT_TRUE(Logged("no waypoints to place cars at"));
    EXPECT_TRUE(spawner.alreadyinplace.IsEmpty());
    EXPECT_FALSE(FindTagged("Bot"));
}

TEST_F(TestHelpersTest, TheStepListsShowTheQueueInOrderAndTheStartedStepsLatestFirst) {
    auto& manager = Spawn<CommandManager>();
    auto& showing = Spawn<ShowingTest>();
    // Old steps are stored from the earliest to the latest, and the queue from the next to the
    // last. The view reverses the former and keeps the latter.
    manager.oldCommand = {std::make_shared<GetInTheCarCommand>(), std::make_shared<DriveCarToParkPlaceCommand>()};
    manager.CurruntCommands = {std::make_shared<TestCommand>(), std::make_shared<ParkTheCarCommand>()};

    // A test step starts even where a real one would send the mission back, and its end changes nothing.
    manager.StartTheSequanceOfCommand();
    ASSERT_EQ(manager.oldCommand.size(), 3u);
    manager.curruntCommand->HandleCondition();
    EXPECT_EQ(manager.oldCommand.size(), 3u);

    // The stale entry shows that ShowAll builds the list afresh instead of adding to what is
    // there.
    showing.listOfOldCommand = {"stale"};
    showing.ShowAll();
    EXPECT_THAT(showing.listOfCurrentCommand, ElementsAre("ParkTheCarCommand"));
    EXPECT_THAT(showing.listOfOldCommand,
                ElementsAre("TestCommand", "DriveCarToParkPlaceCommand", "GetInTheCarCommand"));

    // The new step goes in front of ParkTheCarCommand, so it is listed first after the refresh.
    manager.AddToTheFirstOfTheQueue(std::make_shared<TestCommand>());
    showing.ShowCurrent();
    EXPECT_THAT(showing.listOfCurrentCommand, ElementsAre("TestCommand", "ParkTheCarCommand"));
}

/// An encounter whose rules a test sets, and which counts its preparations.
class RuledEncounter final : public EncounterDataTypeBase {
public:
    bool allowed = true;
    int preparations = 0;

    bool CheckTheRules() const override { return allowed; }
    void PreInitiation() override { ++preparations; }
};

// Adds encounter points and cars to the helpers' fixture. The points of a test share one
// encounter, and cars move only where the test puts them.
class CheckPointTest : public TestHelpersTest {
protected:
    // Sets the rule before the point is spawned, because the point consults it when it starts and
    // the step here lets that happen. The encounter is shared, so a later call changes the answer
    // for earlier points of the same test too.
    TestCheckPoint& Point(bool allowed) {
        encounter.allowed = allowed;
        auto& point = Spawn<TestCheckPoint>([&](TestCheckPoint& made) {
            made.encounterType = encounter;
            made.Owner().Add<BoxCollider>(Vec3(4.0f)).SetTrigger(true);
        });
        Step();
        return point;
    }

    /// A car whose body is a child of its root, as the player's is.
    static SceneObject& Car(const char* tag) {
        SceneObject& root =
            Spawn<RigidBody>([](RigidBody& body) { body.Owner().AddChild("Shell").Add<BoxCollider>(); }).Owner();
        root.tag = tag;
        // A kinematic body is not moved by gravity or contacts, so the car stays where SetPosition
        // leaves it.
        root.Get<RigidBody>()->isKinematic = true;
        // Starts the car well away from the trigger at the origin, so that being there does not
        // count as an entry.
        root.GetTransform().SetPosition({0.0f, 0.0f, 30.0f});
        return root;
    }

    // Puts the car into the trigger at z = 0 and then back out at z = 30. The steps after each
    // move give the physics time to report the contact and its end.
    void DriveThrough(SceneObject& car) {
        for (const float z : {0.0f, 30.0f}) {
            car.GetTransform().SetPosition({0.0f, 0.0f, z});
            Step(3);
        }
    }

    RuledEncounter encounter;
};

TEST_F(CheckPointTest, APointIsShownOnlyWhileItsRulesAllowAndNoEncounterRuns) {
    EXPECT_FALSE(Point(false).Owner().IsActiveSelf());
    // This point has no encounterType, which must hide it and log a message rather than fail.
    TestCheckPoint& unbound = Spawn<TestCheckPoint>();
    Step();
    EXPECT_FALSE(unbound.Owner().IsActiveSelf());
    EXPECT_TRUE(Logged("stands for no encounter"));

    TestCheckPoint& point = Point(true);
    ASSERT_TRUE(point.Owner().IsActiveSelf());
    // The first argument is the state being entered and the second the one left. Opening leaves a
    // shown point alone, while entering an encounter hides it.
    EncounterControllersManager::EncounterStateChanged.Raise(EncounterState::OpenForEncounter,
                                                             EncounterState::InEncounter);
    EXPECT_TRUE(point.Owner().IsActiveSelf());
    EncounterControllersManager::EncounterStateChanged.Raise(EncounterState::InEncounter,
                                                             EncounterState::OpenForEncounter);
    EXPECT_FALSE(point.Owner().IsActiveSelf());
    EncounterControllersManager::EncounterStateChanged.Raise(EncounterState::OpenForEncounter,
                                                             EncounterState::InEncounter);
    EXPECT_FALSE(point.Owner().IsActiveSelf()) << "a point at rest hears nothing until it is woken";

    // Wakes the resting point, so that the same rule can be checked through the separate event of
    // the dynamic encounters.
    point.ControllerChecker(true);
    DynamicEncounterControllersManager::EncounterStateChanged.Raise(EncounterState::InEncounter,
                                                                    EncounterState::OpenForEncounter);
    EXPECT_FALSE(point.Owner().IsActiveSelf());
}

TEST_F(CheckPointTest, OnlyThePlayersCarDrivingInPreparesTheEncounterAndIsHeardInAndOut) {
    TestCheckPoint& point = Point(true);
    int entered = 0;
    int left = 0;
    Subscription in = TestCheckPoint::OnEnter.Subscribe([&] { ++entered; });
    Subscription out = TestCheckPoint::OnExist.Subscribe([&] { ++left; });

    DriveThrough(Car("Untagged"));
    // None of the three counters ever goes down, so a sum of zero means that each is zero.
    EXPECT_EQ(entered + left + encounter.preparations, 0);

    // The collider sits on a child of the tagged root, so the point must get from the body part it
    // touches to the car itself.
    DriveThrough(Car(tags::kPlayer));
    EXPECT_EQ(encounter.preparations, 1);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(point.Owner().IsActiveSelf());
    // The events are static and the listeners hold references to local counters, so they are
    // cancelled before those go out of scope.
    in.Cancel();
    out.Cancel();
}

}  // namespace
