/*
 * Drives the traffic manager and its five car pools through whole frames of the simulation, from
 * handing cars out at places to how those cars then drive, chase, race and queue. The base fixture
 * fills the pools from small templates; a test swaps in fuller ones where the driving matters,
 * lays a street, ground or walls, and asks a pool for cars with CreatePathCars. Templates and
 * routes are set before that call, because the cars are made from them. Hits, busts and race
 * signals are raised by hand, and their effect is looked for some steps later, as the cars react
 * in their own step.
 */
#include "game/traffic/ai_manager.hpp"

#include "engine/physics/collider.hpp"
#include "game/core/layers.hpp"
#include "game/encounters/controllers/race_encounter_controller.hpp"
#include "game/encounters/dynamic/dynamic_chase_controller.hpp"
#include "game/traffic/drivers/car_bot_racing_controller.hpp"
#include "game/traffic/drivers/chaotic_bot_controller.hpp"
#include "game/traffic/drivers/police_bot_controller.hpp"
#include "game/traffic/lights/traffic_lights.hpp"
#include "game/traffic/paths/bizer_path_controllers.hpp"
#include "game/traffic/paths/spline_path_controller.hpp"
#include "game/traffic/paths/way_point_path_controller.hpp"
#include "game/traffic/police/police_effects.hpp"
#include "game/traffic/police/police_state_maneger.hpp"
#include "game/traffic/pools/ai_chasing_controller.hpp"
#include "game/traffic/pools/ai_racing_controller.hpp"
#include "game/traffic/pools/traffic_pools.hpp"
#include "game/traffic/racers/path_complete_counter.hpp"
#include "game/traffic/racers/race_state_manager.hpp"
#include "game/ui/hud/widgets/race_count_down.hpp"
#include "game/vehicle/checkers/cops_checker.hpp"
#include "kits/car/car_tuning.hpp"
#include "kits/car/chassis.hpp"
#include "kits/minimap/minimap_item.hpp"
#include "kits/spline/spline.hpp"
#include "scenes/catalogue.hpp"
#include "scenes/city/road_network.hpp"
#include "scenes/traffic/city_traffic.hpp"
#include "support/engine_test.hpp"

#include <stdexcept>

namespace {

/// A car that stays where it is put, and counts how often it was asked to find its road.
class Parked final : public CarPathControllerBase {
public:
    void CallculatePath() override { ++paths; }
    int paths = 0;
};

/// The manager with its five pools, and nothing else of the city.
class AIPoolsTest : public EngineTest {
protected:
    // The pools sit on the manager's own object, and InitiManager runs after Build, when all five
    // exist. Tests may still replace the template lists afterwards, as cars are made from them at
    // CreatePathCars.
    AIPoolsTest() {
        Build([&] {
            SceneObject& object = SceneObject::Create("AIManager");
            manager = object.Add<AIManager>();
            manager->botPathOrignalpreFabs = {Template("Parked", [](SceneObject& root) { root.Add<Parked>(); })};
            manager->botRasingPreFabs = {Template("Racer", [](SceneObject& root) {
                root.Add<BizerRaceCoontroller>();
                root.Add<CarBotRacingController>();
                root.Add<PathCompleteCounter>();
                BuildChassis(root, CarTuning{});
            })};
            object.Add<AITrafficController>();
            object.Add<AIPoliceTrafficController>();
            object.Add<AIRaceTrafficController>();
            object.Add<AIChasingController>();
            object.Add<AIRacingController>();
        });
        manager->InitiManager();
    }

    /// `count` places in a row along x.
    static List<Ref<Transform>> Places(int count) {
        List<Ref<Transform>> places;
        Build([&] {
            for (int i = 0; i < count; ++i) {
                places.Add(SceneObject::Create("Place").GetTransform());
                places.Last()->SetPosition(Vec3(10.0f * static_cast<float>(i), 0.0f, 0.0f));
            }
        });
        return places;
    }

    /// The player's car's figures, which the racers and pursuers are made from.
    void PlayerDrives(float topSpeed, float torque, float torqueRpm) {
        manager->mySpeed = topSpeed;
        manager->myMaxTourq = torque;
        manager->myMaxToirqAtRpm = torqueRpm;
    }

    static void Ground() {
        Build([] {
            SceneObject& ground = SceneObject::Create("Ground");
            ground.SetLayer(layers::kGround);
            // The box is 2 m high and its middle 1 m down, which puts its top at y = 0, the height
            // of the places and the cells.
            ground.GetTransform().SetPosition(-kUp);
            ground.Add<BoxCollider>(Vec3(1000.0f, 2.0f, 1000.0f));
        });
    }

    /// A city car on the street, with the driver's own defaults.
    void Cruisers() {
        manager->botPathOrignalpreFabs = {Template("Cruiser", [](SceneObject& root) {
            root.SetLayer(layers::kVehicle);
            root.Add<WayPointPathController>();
            root.Add<ChaoticBotController>().obstacleLayers = layers::kObstacles;
            BuildChassis(root, CarTuning{});
        })};
    }

    /// A straight street along x, from -20 to 100 m, for the cars that cruise as traffic.
    void Street() {
        Build([&] {
            auto& graph = SceneObject::Create("Routes").Add<io::Tarnwick::WayPointSystem::MinimapRoutes>();
            for (int i = 0; i < 13; ++i) {
                // Cell i stands at 10 * i - 20: cell 0 at -20, cell 8 at 60 and cell 12 at 100. A
                // yaw of 90 degrees turns it along +x.
                const Vec3 at(10.0f * static_cast<float>(i) - 20.0f, 0.0f, 0.0f);
                const int id = graph.AddCell(AddWayPointCell(graph.Owner(), at, 90.0f, layers::kTrafficCell));
                // Each cell leads on to the next, which relies on ids that count up by one. The
                // last cell gets no link onwards, so the street is a dead end.
                if (i > 0) graph.LinkCells(id - 1, id);
            }
            manager->trafficRoutes = graph;
        });
    }

    /// One city car on the straight street, at its start.
    SceneObject& CruiserOnTheStreet() {
        Street();
        Ground();
        Cruisers();
        AITrafficController& pool = *manager->aiTrafficController;
        pool.CreatePathCars(*Places(1).First());
        // It throws because the ASSERT_ macros can only be used in functions that return void.
        if (pool.activeCars.Count() != 1) throw std::logic_error("the city pool did not hand out one car");
        return pool.activeCars.First()->GetSceneObject();
    }

    /// A wall across the street, its middle at `x`.
    static void WallAcross(float x, float thickness) {
        Build([&] {
            SceneObject& wall = SceneObject::Create("Wall");
            // x is the wall's middle, so a caller that wants a face somewhere has to allow for
            // half the thickness.
            wall.GetTransform().SetPosition(Vec3(x, 1.0f, 0.0f));
            wall.Add<BoxCollider>(Vec3(thickness, 2.0f, 20.0f));
        });
    }

    Ref<AIManager> manager;
};

TEST_F(AIPoolsTest, ACityPoolHandsOutOneCarOverItsCapAndOneCarAPlace) {
    AITrafficController& pool = *manager->aiTrafficController;
    const List<Ref<Transform>> places = Places(13);
    pool.CreatePathCars(*places[0]);
    // The first car still holds this place, so the second call hands out nothing.
    pool.CreatePathCars(*places[0]);
    ASSERT_EQ(pool.activeCars.Count(), 1);
    const Ref<ICarPathController> first = pool.activeCars.First();
    EXPECT_THAT(first->GetSceneObject().GetTransform().Position(), IsNear({0.0f, 0.5f, 0.0f}, 1e-4f));
    EXPECT_EQ(static_cast<Parked&>(*first).paths, 1);

    // Twelve more places are tried. The car for place 10 is the eleventh and the last; places 11
    // and 12 stay without one.
    for (int i = 1; i < 13; ++i) pool.CreatePathCars(*places[i]);
    EXPECT_EQ(pool.activeCars.Count(), 11);  // The cap of 10, and one more.
    EXPECT_TRUE(pool.IsFull());

    // Another pool's car only frees its place; the pool's own goes back, and is the next one out.
    manager->aIPoliceTrafficController->ForcedRleased(first);
    EXPECT_EQ(pool.activeCars.Count(), 11);
    EXPECT_FALSE(manager->closedRods.IsTaken(places[0]));
    pool.ForcedRleased(first);
    EXPECT_EQ(pool.activeCars.Count(), 10);
    EXPECT_FALSE(first->GetSceneObject().IsActive());
    // Place 12 is still free, and with 10 cars out the pool takes one more.
    pool.CreatePathCars(*places[12]);
    EXPECT_EQ(pool.activeCars.Last(), first);
    EXPECT_TRUE(first->GetSceneObject().IsActive());
}

TEST_F(AIPoolsTest, ARacerIsMatchedToThePlayersCarByItsDifficulty) {
    struct Case {
        int difficulty;
        float speed;
        float torque;
    };
    // A player's car of 200 km/h and 500 N m; its torque's rpm is handed on as it is.
    PlayerDrives(200.0f, 500.0f, 4200.0f);
    AIRacingController& pool = *manager->aIRacingController;
    int announced = 0;
    const Subscription hearingAddRaceCars =
        AIRacingController::OnAddRaceCars.Subscribe([&](PathCompleteCounter&) { ++announced; });
    // Difficulties 0, 1 and 2 give 0.6, 0.7 and 0.75 of the player's 200 km/h, with 1.95 times the
    // torque: 500 * 1.95 = 975. Difficulty 7, beyond those three, takes the player's figures as
    // they are.
    for (const auto& [difficulty, speed, torque] :
         {Case{0, 120.0f, 975.0f}, Case{1, 140.0f, 975.0f}, Case{2, 150.0f, 975.0f}, Case{7, 200.0f, 500.0f}}) {
        SCOPED_TRACE(difficulty);
        // The racer of the round before has to go back first, or activeCars would hold two. The
        // count is cleared afterwards, so that it covers this round's hand-out alone.
        pool.HandleRetarningCarsToThePool();
        announced = 0;
        pool.CreatePathCars(*Places(1).First(), nullptr, difficulty);
        ASSERT_EQ(pool.activeCars.Count(), 1);
        const CarBotRacingController& racer = *pool.activeCars.First()->GetSceneObject().Get<CarBotRacingController>();
        EXPECT_FLOAT_EQ(racer.maximumSpeed, speed);
        EXPECT_FLOAT_EQ(racer.maxTourq, torque);
        EXPECT_FLOAT_EQ(racer.maxTourqRpm, 4200.0f);
        EXPECT_FLOAT_EQ(racer.brakeInput, 1.0f);
        EXPECT_EQ(announced, 1);
    }
}

// The car is handed out as usual and counts as active at first. That its tour fails shows only
// once frames run, and the car is then taken back.
TEST_F(AIPoolsTest, ACarWhoseTourCannotBeLaidGoesBackToTheCityPool) {
    // No road grid in this city: there is no tile under the car.
    manager->botPathOrignalpreFabs = {Template("Touring", [](SceneObject& root) {
        root.Add<BizerPathController>();
        BuildChassis(root, CarTuning{});
    })};
    AITrafficController& pool = *manager->aiTrafficController;
    pool.CreatePathCars(*Places(1).First());
    ASSERT_EQ(pool.activeCars.Count(), 1);
    const Ref<ICarPathController> car = pool.activeCars.First();
    Run(0.3f);
    EXPECT_TRUE(pool.activeCars.IsEmpty());
    EXPECT_FALSE(car->GetSceneObject().IsActive());
}

TEST_F(AIPoolsTest, EveryPatrolCarGivesChaseAtAHitClosesInOnAgroAndStandsDownAtABust) {
    RegisterGame();
    Street();
    manager->PoliceTraffic = TrafficTemplates::Get().police;
    PlayerDrives(180.0f, 320.0f, 4200.0f);
    AIPoliceTrafficController& pool = *manager->aIPoliceTrafficController;
    for (const Ref<Transform>& place : Places(2)) pool.CreatePathCars(*place);
    ASSERT_EQ(pool.activeCars.Count(), 2);
    Step(2);

    // Checks the whole outfit of each patrol car for a mood. Just one of the bar's three objects
    // is active, and just one of the two drivers is enabled: ChaoticBotController while idle,
    // PoliceBotController in a pursuit. The speed is looked at only in a pursuit, so idle passes
    // 0.
    const auto expect = [&](const char* mood, float speed) {
        for (const Ref<ICarPathController>& car : pool.activeCars) {
            const SceneObject& police = car->GetSceneObject();
            const ParticalsPoliceManeger& bar = *police.Get<ParticalsPoliceManeger>();
            // The string_view makes this compare the text; two const char* would compare their
            // addresses.
            const bool pursuing = std::string_view(mood) != "idle";
            EXPECT_EQ(police.Get<PoliceStateManeger>()->IsPursuing(), pursuing);
            EXPECT_EQ(bar.idel->IsActiveSelf(), !pursuing);
            EXPECT_EQ(bar.chasing->IsActiveSelf(), std::string_view(mood) == "chase");
            EXPECT_EQ(bar.agro->IsActiveSelf(), std::string_view(mood) == "agro");
            EXPECT_EQ(police.Get<PoliceBotController>()->IsEnabled(), pursuing);
            EXPECT_EQ(police.Get<MinimapItem>()->IsEnabled(), pursuing);
            EXPECT_EQ(police.Get<ChaoticBotController>()->IsEnabled(), !pursuing);
            if (pursuing) {
                // Below the player's top speed, on the player's engine.
                const PoliceBotController& driver = *police.Get<PoliceBotController>();
                EXPECT_FLOAT_EQ(driver.maximumSpeed, speed);
                EXPECT_FLOAT_EQ(driver.maxTourq, 320.0f);
                EXPECT_FLOAT_EQ(driver.maxTourqRpm, 4200.0f);
            }
        }
    };
    expect("idle", 0.0f);

    // The event is static, so one hit reaches both patrol cars. It sets the manager's timer to 0,
    // where standing down puts it at infinity.
    PoliceStateManeger::onGettingHit.Raise();
    EXPECT_FLOAT_EQ(manager->timerToState, 0.0f);
    // Each car reads the timer after its own step, so it turns in the frame after that.
    Step(2);
    SCOPED_TRACE("hit");
    // In the chase a patrol car gets 25 km/h less than the player's 180.
    expect("chase", 155.0f);

    PoliceStateManeger::OnAgro.Raise();
    Step();
    SCOPED_TRACE("agro");
    // On agro the gap shrinks to 10 km/h: 180 - 10 = 170. The engine figures stay the same.
    expect("agro", 170.0f);

    DynamicChaseController::OnBusted.Raise(true, 100.0f);
    Step();
    SCOPED_TRACE("busted");
    expect("idle", 0.0f);
    EXPECT_EQ(manager->timerToState, kInfinity);
    EXPECT_FLOAT_EQ(pool.maxDistnace, 100.0f);
}

TEST_F(AIPoolsTest, RaceTrafficCruisesUntilItIsReadyToRaceAndAgainAfterTheFinish) {
    RegisterGame();
    Street();
    manager->raceTraffic = TrafficTemplates::Get().raceTraffic;
    AIRaceTrafficController& pool = *manager->aIRaceTrafficController;
    pool.CreatePathCars(*Places(1).First());
    ASSERT_EQ(pool.activeCars.Count(), 1);
    const SceneObject& car = pool.activeCars.First()->GetSceneObject();
    RaceStateManager& racer = *car.Get<RaceStateManager>();
    // The racing driver, its path and its map item switch on together, and the cruising driver is
    // off for just as long, so the two never steer at once.
    const auto isRacing = [&](bool racing) {
        // The two states have different types, so one side is cast to their base to give the
        // conditional a common type.
        EXPECT_EQ(racer.curentState, racing ? static_cast<RaceStateBase*>(&racer.racingState) : &racer.idleState);
        EXPECT_EQ(car.Get<CarBotRacingController>()->IsEnabled(), racing);
        EXPECT_EQ(car.Get<BizerRaceCoontroller>()->IsEnabled(), racing);
        EXPECT_EQ(car.Get<MinimapItem>()->IsEnabled(), racing);
        EXPECT_EQ(car.Get<ChaoticBotController>()->IsEnabled(), !racing);
    };
    Step();
    isRacing(false);
    racer.ReadyToRace();
    Step();
    isRacing(true);
    // The flag is only set here; the racer acts upon it in its next step and goes back to the idle
    // state it began in.
    racer.raceEnds = true;
    Step();
    isRacing(false);
}

TEST_F(AIPoolsTest, ACityCarStoppedByAWallHoldsOnTheHandbrakeAndBacksOutAfterTwoSeconds) {
    SceneObject& car = CruiserOnTheStreet();
    const ChaoticBotController& driver = *car.Get<ChaoticBotController>();
    const CarController& controller = *car.Get<CarController>();
    Run(0.5f);
    EXPECT_GT(controller.speed, 1.0f) << "it sets off along the street";

    // A wall across the street, half the rays' length ahead of where they start.
    const float nose =
        car.GetTransform().Position().x + controller.FrontLeftWheelCollider->GetTransform().LocalPosition().z;
    // The near face is at nose + 1.5, as half of the 0.5 m thickness is 0.25. The car faces +x,
    // which is why the wheel's local z could be added to its world x.
    WallAcross(nose + 1.5f + 0.25f, 0.5f);
    // Its speed is taken away, or it could roll into the wall before the driver holds it.
    car.Get<CarController>()->rigid->SetVelocity({});
    Run(0.5f);
    EXPECT_FLOAT_EQ(driver.rayVelocity, 1.0f);
    EXPECT_FLOAT_EQ(driver.handbrakeInput, 1.0f);
    EXPECT_FLOAT_EQ(driver.brakeInput, 0.0f);
    EXPECT_FALSE(driver.reversingNow);

    // Nothing behind it: after two seconds at a standstill it backs away.
    EXPECT_TRUE(RunUntil([&] { return driver.reversingNow; }, 2.5f));
    EXPECT_GE(driver.resetTime, 2.0f);
    // In reverse the car drives on the brake input: full brake with no throttle is what moves it
    // backwards.
    EXPECT_FLOAT_EQ(driver.brakeInput, 1.0f);
    EXPECT_FLOAT_EQ(driver.throttleInput, 0.0f);
}

/// The city's own cars on the straight street, whose cell at x = 60 stands before a light.
class CityStreetTest : public AIPoolsTest {
protected:
    // The street must be laid before the last line takes cell 8 from it. That cell stands at 10 *
    // 8 - 20 = 60.
    CityStreetTest() {
        RegisterGame();
        Street();
        Ground();
        manager->botPathOrignalpreFabs = TrafficTemplates::Get().traffic;
        stopCell = manager->trafficRoutes->GetWayPointCell(8);
    }

    /// A car from the city's pool, at rest at that place on the street.
    SceneObject& CarAt(float x) {
        // Each call makes a new place. A place still held by a car gets no second one, so several
        // cars can start from the same x only because each has a place of its own.
        Ref<Transform> place;
        Build([&] {
            place = SceneObject::Create("Place").GetTransform();
            place->SetPosition(Vec3(x, 0.0f, 0.0f));
        });
        AITrafficController& pool = *manager->aiTrafficController;
        const int before = pool.activeCars.Count();
        pool.CreatePathCars(*place);
        if (pool.activeCars.Count() != before + 1) throw std::logic_error("the city pool did not hand out a car");
        return pool.activeCars.Last()->GetSceneObject();
    }

    /// Metres from the car's front bumper to the stop cell, along the street.
    float ShortOfTheCell(const SceneObject& car) const {
        const BoxCollider& body = *car.Get<CarController>()->bodyCollider;
        // The collider has a transform of its own under the car, so its offset, the box's centre
        // and half the box's length add up to the front in the car's space. TransformPoint then
        // brings that into the world. The result turns negative once the bumper is past the cell.
        const float front = body.GetTransform().LocalPosition().z + body.center.z + body.size.z / 2.0f;
        return stopCell->postion.x - car.GetTransform().TransformPoint(kForward * front).x;
    }

    Ref<WayPointCell> stopCell;
};

TEST_F(CityStreetTest, ACarFirstAtARedCellStopsWithinTwoMetresOfItHoweverItComes) {
    // The cell is at x = 60, so the starts below lie 60, 20, 14 and 10 m before it, measured from
    // the car's root.
    stopCell->isRed = true;
    // Set off from far back, and from rest at a few car lengths, where it crawls up to the cell.
    for (const float start : {0.0f, 40.0f, 46.0f, 50.0f}) {
        SCOPED_TRACE(start);
        SceneObject& car = CarAt(start);
        const ChaoticBotController& driver = *car.Get<ChaoticBotController>();
        const CarController& controller = *car.Get<CarController>();
        bool both = false;
        float nearest = kInfinity;
        Run(4.0f);
        for (int step = 0; step < 600; ++step) {
            Step();
            both = both || (controller.speed < 1.0f && driver.throttleInput > 0.0f && driver.brakeInput > 0.0f);
            // The smallest distance of the whole run is kept, so a car that overshoots and then
            // rolls back still shows up.
            nearest = std::min(nearest, ShortOfTheCell(car));
        }
        EXPECT_LT(controller.speed, 1.0f);
        EXPECT_LT(ShortOfTheCell(car), 2.0f) << "metres short of the cell";
        EXPECT_GT(nearest, -1.0f) << "it noses into the junction";
        EXPECT_FALSE(both) << "it stands on the throttle and the brake together";
        fmt::print("from {:.0f} m it stopped {:.1f} m short of the cell\n", start, ShortOfTheCell(car));
        // The car goes back before the next start, as it would otherwise stand at the cell and the
        // next one would not be the first there.
        manager->aiTrafficController->ForcedRleased(manager->aiTrafficController->activeCars.Last());
    }
}

TEST_F(CityStreetTest, CarsQueuedBehindOneAtARedCellWaitWithoutBackingUpAndGoOnAtGreen) {
    stopCell->isRed = true;
    List<Ref<SceneObject>> queue;
    bool backedUp = false;
    // Runs for up to the given time and returns true as soon as all queued cars are past x = 62, 2
    // m beyond the cell. At red none should get there, so the whole time passes. backedUp stays
    // set once a car has reversed, in whichever call that was.
    const auto watch = [&](float seconds) {
        return RunUntil(
            [&] {
                for (const Ref<SceneObject>& car : queue)
                    backedUp = backedUp || car->Get<ChaoticBotController>()->reversingNow;
                return std::ranges::all_of(
                    queue, [](const Ref<SceneObject>& car) { return car->GetTransform().Position().x > 62.0f; });
            },
            seconds);
    };
    // Each comes up to the back of the queue before the next sets off, and then they wait for a while.
    for (int i = 0; i < 3; ++i) {
        // The car joins the list before the watch, since all_of is true for an empty list and the
        // watch would end at once.
        queue.Add(CarAt(0.0f));
        watch(12.0f);
    }
    // This is far longer than the two seconds at a standstill after which a stuck car backs up, so
    // waiting at red must not count as being stuck.
    watch(20.0f);
    EXPECT_FALSE(backedUp) << "while it was red";
    float last = kInfinity;
    for (const Ref<SceneObject>& car : queue) {
        // The list follows the order of setting off, so each car has to stand at a smaller x than
        // the one before. Starting from infinity lets the first one pass.
        const float x = car->GetTransform().Position().x;
        EXPECT_LT(x, last) << "in a queue, one behind the other";
        last = x;
    }

    stopCell->isRed = false;
    EXPECT_TRUE(watch(10.0f)) << "all go on at green";
    EXPECT_FALSE(backedUp) << "after it turned green";
}

TEST_F(CityStreetTest, ACarSlowsToTheSpeedOfASlowDownZoneAlongItAndPicksUpAgainAfterIt) {
    Build([] {
        SceneObject& zone = SceneObject::Create("SlowDownZone");
        zone.SetLayer(layers::kZone);
        // The box is 30 m long around x = 35, so the zone runs from 20 to 50, the bounds used
        // below.
        zone.GetTransform().SetPosition({35.0f, 2.0f, 0.0f});
        zone.Add<BoxCollider>(Vec3(30.0f, 4.0f, 10.0f)).isTrigger = true;
        zone.Add<SlowDownZone>().slowDownSpeed = 15.0f;
    });
    const SceneObject& car = CarAt(-20.0f);
    const CarController& controller = *car.Get<CarController>();
    float before = 0.0f, within = 0.0f, after = 0.0f;
    EXPECT_TRUE(RunUntil(
        [&] {
            const float x = car.GetTransform().Position().x;
            // A reference to one of the three maxima, picked by where the car is in this frame, so
            // a single line keeps them all up to date.
            float& fastest = x < 20.0f ? before : x < 50.0f ? within : after;
            // The first metres in are for braking.
            if (x < 20.0f || x > 28.0f) fastest = std::max(fastest, controller.speed);
            return x > 90.0f;
        },
        30.0f));
    EXPECT_GT(before, 30.0f) << "km/h";
    EXPECT_LT(within, 17.0f);
    EXPECT_GT(after, 25.0f);
}

/// Metres between a stuck car's rear bumper and a wall behind it, farther than its rear rays reach while it stands.
class BackingOutTest : public AIPoolsTest, public testing::WithParamInterface<float> {};

TEST_P(BackingOutTest, AStuckCityCarBacksOutSlowlyAndStopsShortOfWhatIsBehind) {
    SceneObject& car = CruiserOnTheStreet();
    const ChaoticBotController& driver = *car.Get<ChaoticBotController>();
    const CarController& controller = *car.Get<CarController>();
    Run(0.5f);

    // Nosed into a wall, with another one behind it.
    const BoxCollider& body = *controller.bodyCollider;
    // The rear bumper's x in the world. The car faces +x, so the value falls while it backs up.
    const auto bumper = [&] {
        const float back = body.GetTransform().LocalPosition().z + body.center.z - body.size.z / 2.0f;
        return car.GetTransform().TransformPoint(kForward * back).x;
    };
    const float nose = bumper() + body.size.z;
    const float behind = bumper() - GetParam();
    // Both walls are 1 m thick. The half metre puts the near face of one right at the nose, and
    // that of the other GetParam() metres behind the rear bumper.
    WallAcross(nose + 0.5f, 1.0f);
    WallAcross(behind - 0.5f, 1.0f);
    ASSERT_TRUE(RunUntil([&] { return driver.reversingNow; }, 5.0f));

    const float start = bumper();
    float fastest = 0.0f, nearest = kInfinity, seconds = 0.0f;
    bool stopped = false;
    EXPECT_TRUE(RunUntil(
        [&] {
            fastest = std::max(fastest, controller.speed);
            nearest = std::min(nearest, bumper() - behind);
            stopped = stopped || driver.blockedBehind;
            seconds += Time::Delta();
            return !driver.reversingNow;
        },
        4.0f));
    const float backed = start - bumper();
    EXPECT_LT(fastest, 11.0f) << "km/h";
    EXPECT_NEAR(seconds, 2.0f, 0.3f) << "it backs up until it has been stuck for four seconds";
    // 4 m lies between the two gaps tried: with 3 m the wall must be noticed on the way back, with
    // 12 m it must not.
    EXPECT_EQ(stopped, GetParam() < 4.0f);
    if (!stopped) {
        EXPECT_GT(backed, 1.5f) << "metres";
    }
    // And then it sets off again, without having touched the wall behind.
    EXPECT_FALSE(RunUntil(
        [&] {
            nearest = std::min(nearest, bumper() - behind);
            return driver.reversingNow;
        },
        1.0f));
    // The minimum covers both the backing up and the second after it, when the car may still be
    // rolling backwards.
    EXPECT_GT(nearest, 0.4f) << "metres to the wall behind";
    EXPECT_EQ(controller.direction, 1);
    fmt::print("it backed {:.1f} m in {:.1f} s at up to {:.1f} km/h, and came within {:.1f} m of the wall\n", backed,
               seconds, fastest, nearest);
}

INSTANTIATE_TEST_SUITE_P(Gaps, BackingOutTest, testing::Values(3.0f, 12.0f));

TEST_F(AIPoolsTest, ACityCarTurningIntoAStreetGoesOnPastACarWaitingInTheOtherLaneButBrakesForOneInItsOwn) {
    Ground();
    Cruisers();
    // A right turn into a street along x, whose lane runs at z = 0 and whose other lane, 5 m across, runs the other
    // way.
    Ref<WayPointCell> turn;
    Build([&] {
        auto& graph = SceneObject::Create("Routes").Add<io::Tarnwick::WayPointSystem::MinimapRoutes>();
        graph.AddCell(AddWayPointCell(graph.Owner(), {-6.0f, 0.0f, -6.0f}, 45.0f, layers::kTrafficCell));
        turn = graph.GetWayPointCell(
            graph.AddCell(AddWayPointCell(graph.Owner(), {8.0f, 0.0f, -1.0f}, 67.0f, layers::kTrafficCell)));
        graph.LinkCells(0, 1);
        for (int i = 0; i < 3; ++i) {
            const Vec3 at(16.0f + 12.0f * static_cast<float>(i), 0.0f, 0.0f);
            const int id = graph.AddCell(AddWayPointCell(graph.Owner(), at, 90.0f, layers::kTrafficCell));
            graph.LinkCells(id - 1, id);
        }
        manager->trafficRoutes = graph;
    });
    const auto stand = [](const Vec3& position, float yaw) {
        Build([&] {
            SceneObject& other = SceneObject::Create("Standing");
            // The standing cars have a chassis and no driver, so nothing drives them off. The half
            // metre of height matches where the pool sets its own cars.
            other.SetLayer(layers::kVehicle);
            other.GetTransform().SetPose(position + kUp * 0.5f, FromYaw(yaw));
            BuildChassis(other, CarTuning{});
        });
    };
    AITrafficController& pool = *manager->aiTrafficController;
    pool.CreatePathCars(*Places(1).First());
    ASSERT_EQ(pool.activeCars.Count(), 1);
    SceneObject& car = pool.activeCars.First()->GetSceneObject();
    ChaoticBotController& driver = *car.Get<ChaoticBotController>();
    // The city's rays: 12 m long, 12 degrees to either side.
    driver.frontRaycastLength = 12.0f;
    driver.frontraycastAngle = 12.0f;
    Run(0.5f);  // Its driver wakes.
    // It stands askew at the turn, its nose towards both lanes, as a car does that has backed up there.
    const auto atTheTurn = [&] {
        // Both halves of the test begin from this same pose. The destination is set as well,
        // because the car may have moved on to a later cell while it drove.
        car.GetTransform().SetPose({0.0f, 0.5f, -3.0f}, FromYaw(45.0f));
        car.Get<CarController>()->rigid->SetVelocity({});
        car.Get<WayPointPathController>()->destantionCell = turn;
        Step(2);
    };

    // Seen from (0, -3), this car lies 7 m along x and 7.5 m along z. That is a yaw of about 43
    // degrees, nearly dead ahead of a nose at 45. Rays cast straight on would point at it; the way
    // round to the turn's cell does not.
    stand({7.0f, 0.0f, 4.5f}, -90.0f);  // Queued in the other lane, straight ahead of its nose.
    atTheTurn();
    EXPECT_FLOAT_EQ(driver.rayVelocity, 0.0f) << "the turn's arc keeps clear of it";
    // The first car is still there. It was just shown to give 0, so a reading above 0 comes from
    // this one.
    stand({5.0f, 0.0f, 0.8f}, 90.0f);  // Standing in the lane that it turns into.
    atTheTurn();
    EXPECT_GT(driver.rayVelocity, 0.0f);
}

TEST_F(AIPoolsTest, ACityCarThatReachesADeadEndGoesBackToItsPool) {
    Street();
    Ground();
    Cruisers();
    AITrafficController& pool = *manager->aiTrafficController;
    Ref<Transform> start;
    Build([&] {
        start = SceneObject::Create("Place").GetTransform();
        start->SetPosition(Vec3(60.0f, 0.0f, 0.0f));
    });
    pool.CreatePathCars(*start);
    ASSERT_EQ(pool.activeCars.Count(), 1);
    const Ref<ICarPathController> car = pool.activeCars.First();
    // The street ends in a cell with no way on, 40 m ahead.
    EXPECT_TRUE(RunUntil([&] { return pool.activeCars.IsEmpty(); }, 15.0f));
    EXPECT_FALSE(car->GetSceneObject().IsActive());
    // This tells a car that drove on to the end from one that was taken back early.
    EXPECT_GT(car->GetSceneObject().GetTransform().Position().x, 90.0f);
}

TEST_F(AIPoolsTest, ARacerWaitsOnTheHandbrakeFromTheSetUpToTheEndOfTheCountDown) {
    RegisterGame();
    Ground();
    manager->botRasingPreFabs = TrafficTemplates::Get().racers;
    PlayerDrives(200.0f, 3000.0f, 5500.0f);
    Ref<Spline> course;
    Build([&] {
        course = SceneObject::Create("Course").Add<Spline>();
        course->SetPoints({{0, 0, 0}, {0, 0, 100}, {0, 0, 200}, {0, 0, 300}});
    });
    AIRacingController& pool = *manager->aIRacingController;
    pool.CreatePathCars(*Places(1).First(), course, 1);
    ASSERT_EQ(pool.activeCars.Count(), 1);
    const SceneObject& car = pool.activeCars.First()->GetSceneObject();
    const CarBotRacingController& racer = *car.Get<CarBotRacingController>();
    const CarController& controller = *car.Get<CarController>();

    RaceEncounterController::OnRaceEncounterStopMoving.Raise();
    // Difficulty 1 gives 0.7 * 200 = 140 km/h, and overtaking is 1.4 times that, 196.
    EXPECT_FLOAT_EQ(racer.overTakeSpeed, 1.4f * 140.0f);
    Run(0.4f);  // Its driver wakes.
    // The hold is checked in each of the 30 frames, since a single frame on the throttle would
    // already be a false start.
    for (int i = 0; i < 30; ++i) {
        Step();
        EXPECT_FLOAT_EQ(controller.handbrakeInput, 1.0f);
        EXPECT_FLOAT_EQ(controller.throttleInput, 0.0f);
    }
    EXPECT_LT(controller.speed, 1.0f);

    RaceCountDown::Go();
    Run(2.0f);
    EXPECT_TRUE(racer.isStarting);
    EXPECT_FLOAT_EQ(controller.handbrakeInput, 0.0f);
    EXPECT_GT(controller.speed, 20.0f);
}

TEST_F(AIPoolsTest, TheCatchCheckSaysNothingInAFrameWhoseFirstPoliceCarIsAway) {
    Ground();
    CopsChecker* checker = nullptr;
    CopsChecker::Cars police;
    Build([&] {
        SceneObject& player = SceneObject::Create("Player");
        player.GetTransform().SetPosition(kUp * Chassis::kRootHeight);
        BuildChassis(player, CarTuning{});
        checker = &player.Add<CopsChecker>();
        for (const float x : {5.0f, 40.0f}) {
            SceneObject& patrol = SceneObject::Create("Patrol");
            patrol.GetTransform().SetPosition(Vec3(x, 0.0f, 0.0f));
            // Disabled, so that it does not drive; the test only reads its nearThePlayer flag.
            patrol.Add<PoliceBotController>().SetEnabled(false);
            police.Add(patrol.Add<Parked>());
        }
    });
    std::string heard;
    const Subscription hearingNearCops =
        checker->OnNearCops.Subscribe([&](bool near) { heard += near ? "near " : "far "; });
    checker->OnSetListOfChasingCars(police);
    Step();
    // Two cars, one report: near, though the second is 40 m off. The flags checked next are kept
    // for each car.
    EXPECT_EQ(heard, "near ");
    const auto nearness = [&](int i) { return police[i]->GetSceneObject().Get<PoliceBotController>()->nearThePlayer; };
    EXPECT_TRUE(nearness(0));
    EXPECT_FALSE(nearness(1));

    // The second car stays active, and still no event comes, neither near nor far. The text is
    // cleared so that it holds only what is reported from here on.
    police.First()->GetSceneObject().SetActive(false);
    heard.clear();
    Step(3);
    EXPECT_EQ(heard, "");
}

/// Two patrol cars that only report how far they are from the player, and the player's car.
class PoliceHeatTest : public AIPoolsTest {
protected:
    PoliceHeatTest() {
        manager->PoliceTraffic = {Template("Patrol", [](SceneObject& root) {
            root.Add<Parked>();
            // Disabled, so that the distances stay as Nearest writes them.
            root.Add<PoliceStateManeger>().SetEnabled(false);
        })};
        Build([&] {
            SceneObject& player = SceneObject::Create("Player");
            player.GetTransform().SetPosition(Vec3(0.0f, Chassis::kRootHeight, -50.0f));
            BuildChassis(player, CarTuning{});
            // The manager takes the player's figures from the car behind this transform, which is
            // why a whole chassis is built for it.
            manager->m_PlayerTransform = player.GetTransform();
        });
        for (const Ref<Transform>& place : Places(2)) manager->aIPoliceTrafficController->CreatePathCars(*place);
        Keep(PoliceStateManeger::OnAgro.Subscribe([this] { heard += "agro "; }));
        Keep(PoliceStateManeger::onSearching.Subscribe([this] { heard += "searching "; }));
        Keep(AIManager::OnDyanimcChaseStart.Subscribe([this] { heard += "chase "; }));
        Keep(AIManager::OnDynamicChaseClose.Subscribe([this] { heard += "escaped "; }));
    }

    /// The nearer patrol car that far from the player, and the farther 10 m more.
    void Nearest(float metres) {
        const auto& cars = manager->aIPoliceTrafficController->activeCars;
        // The second car is the nearer one, so a manager that looked at the first alone would be
        // 10 m off.
        cars[0]->GetSceneObject().Get<PoliceStateManeger>()->myDest = metres + 10.0f;
        cars[1]->GetSceneObject().Get<PoliceStateManeger>()->myDest = metres;
    }

    std::string heard;
};

TEST_F(PoliceHeatTest, TheNearestPatrolCallsThePoliceInAndOnlyFarOnesLetTheEscapeTimerRun) {
    struct Case {
        float nearest;
        const char* events;
        bool escaping;
    };
    // Agro within 30 m, searching up to 80, and the timer runs beyond; neither event at either bound.
    for (const auto& [nearest, events, escaping] :
         {Case{20.0f, "agro ", false}, Case{30.0f, "", false}, Case{50.0f, "searching ", false}, Case{80.0f, "", false},
          Case{90.0f, "", true}}) {
        SCOPED_TRACE(nearest);
        // Each round starts the timer at 10 again, so a value above 10 after the step means that
        // it ran.
        manager->timerToState = 10.0f;
        heard.clear();
        Nearest(nearest);
        Step();
        EXPECT_FLOAT_EQ(manager->nearestCop, nearest);
        EXPECT_EQ(heard, events);
        EXPECT_EQ(manager->timerToState > 10.0f, escaping);
    }
    EXPECT_GT(manager->mySpeed, 0.0f);  // The player's figures, for the pursuers and racers.

    // With no patrol car out nothing is measured, and the timer stands.
    manager->m_PlayerTransform->SetPosition(Vec3(0.0f, 0.0f, 5000.0f));
    manager->aIPoliceTrafficController->HandleRetarningCarsToThePool();
    ASSERT_TRUE(manager->aIPoliceTrafficController->activeCars.IsEmpty());
    manager->timerToState = 10.0f;
    heard.clear();
    Step();
    // Infinity, and not the 90 of the last round: the nearest distance is worked out anew in the
    // step.
    EXPECT_EQ(manager->nearestCop, kInfinity);
    EXPECT_FLOAT_EQ(manager->timerToState, 10.0f);
    EXPECT_EQ(heard, "");
}

TEST_F(PoliceHeatTest, AFreshHitStartsAChaseThatGrowsUntilThePlayerGetsAway) {
    AIPoliceTrafficController& police = *manager->aIPoliceTrafficController;
    Nearest(50.0f);
    // Both at 0 is the state of a fresh hit with no chase yet. 50 m is in the searching band, so
    // that event comes first and the start of the chase after it.
    manager->timerToState = manager->howLongChase = 0.0f;
    Step();
    EXPECT_EQ(heard, "searching chase ");
    // The patrol pool's distance goes up to 10000 for the chase; the escape at the end puts it to
    // 100.
    EXPECT_FLOAT_EQ(police.maxDistnace, 10000.0f);
    EXPECT_FLOAT_EQ(manager->timerToState, 0.0f);

    // The chase runs: while the timer is under a second nothing more happens, not even the chase's clock.
    manager->dynamicEncounterStarted = true;
    const float chased = manager->howLongChase;
    Step();
    EXPECT_FLOAT_EQ(manager->howLongChase, chased);

    // Each half minute of the chase brings one more patrol car, up to ten.
    police.maxPoolSize = 2;
    manager->halfMin = 30.0f;
    manager->timerToState = 2.0f;
    // halfMin is the next threshold on the chase's clock and not a duration: 31 is past 30, so the
    // pool grows from 2 to 3 and the threshold moves on to 60. The 61 set later is past that in
    // turn, but a size of 10 stays.
    manager->howLongChase = 31.0f;
    Step();
    EXPECT_EQ(police.maxPoolSize, 3);
    EXPECT_FLOAT_EQ(manager->halfMin, 60.0f);
    police.maxPoolSize = 10;
    manager->howLongChase = 61.0f;
    Step();
    EXPECT_EQ(police.maxPoolSize, 10);

    // Kept beyond 80 m past the cool-down, the player has got away.
    heard.clear();
    Nearest(90.0f);
    // The timer starts right at the cool-down. At 90 m it runs, so this step's own time carries it
    // over.
    manager->timerToState = *PoliceStateManeger::cooldown;
    Step();
    EXPECT_EQ(heard, "escaped ");
    EXPECT_FALSE(manager->dynamicEncounterStarted);
    EXPECT_FLOAT_EQ(police.maxDistnace, 100.0f);
}

TEST_F(PoliceHeatTest, APatrolWithoutItsStateMachineEndsTheStepAsNoPatrolDoes) {
    const auto& cars = manager->aIPoliceTrafficController->activeCars;
    Destroy(cars[0]->GetSceneObject().Get<PoliceStateManeger>());
    Step();
    // With two whole patrol cars, this 50 would give a nearest distance and a searching event.
    // Here it goes unused, because the first car has no state machine.
    cars[1]->GetSceneObject().Get<PoliceStateManeger>()->myDest = 50.0f;
    manager->timerToState = 10.0f;
    manager->howLongChase = 0.0f;
    heard.clear();
    Step();
    EXPECT_EQ(manager->nearestCop, kInfinity);
    EXPECT_EQ(heard, "");
    EXPECT_FLOAT_EQ(manager->timerToState, 10.0f);
    // The chase's clock stands as well, so the rest of the manager's step was left out and not the
    // distances alone.
    EXPECT_EQ(manager->howLongChase, 0.0f);
}

}  // namespace
