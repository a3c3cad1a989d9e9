/*
 * Checks how the car pools under one manager hand out cars, hold them back and take them in again.
 * The fixture fills the manager's prefab lists with small templates, puts the five pools on the
 * same object and then starts the manager, after which the tests reach the pools through the
 * manager's fields. CreatePathCars sends a car out at a place and lists it in activeCars; a car
 * that is released or cannot lay its tour leaves that list and goes inactive. The first two tests
 * read the state right after a call, while the failed tour needs simulated time.
 */
#include "game/traffic/ai_manager.hpp"
#include "game/traffic/drivers/car_bot_racing_controller.hpp"
#include "game/traffic/paths/bizer_path_controllers.hpp"
#include "game/traffic/paths/spline_path_controller.hpp"
#include "game/traffic/pools/ai_chasing_controller.hpp"
#include "game/traffic/pools/ai_racing_controller.hpp"
#include "game/traffic/pools/traffic_pools.hpp"
#include "game/traffic/racers/path_complete_counter.hpp"
#include "kits/car/car_tuning.hpp"
#include "kits/car/chassis.hpp"
#include "support/engine_test.hpp"

namespace {

/// A car that stays where it is put, and counts how often it was asked to find its road.
class Parked final : public CarPathControllerBase {
public:
    // Counts and does nothing else, so the car keeps the pose the pool gave it and a test can tell
    // that one hand-out asks for one path.
    void CallculatePath() override { ++paths; }
    int paths = 0;
};

/// The manager with its five pools, and nothing else of the city.
class AIPoolsTest : public EngineTest {
protected:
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
        // Runs after the pools and the prefab lists are in place, because the tests go on to use
        // the pools through the manager's fields.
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

    Ref<AIManager> manager;
};

TEST_F(AIPoolsTest, ACityPoolHandsOutOneCarOverItsCapAndOneCarAPlace) {
    AITrafficController& pool = *manager->aiTrafficController;
    const List<Ref<Transform>> places = Places(13);
    pool.CreatePathCars(*places[0]);
    // The first car still holds this place, so the second call adds nothing and the count stays at
    // 1.
    pool.CreatePathCars(*places[0]);
    ASSERT_EQ(pool.activeCars.Count(), 1);
    const Ref<ICarPathController> first = pool.activeCars.First();
    // The place is at the origin; the pool sets the car down half a metre above it.
    EXPECT_THAT(first->GetSceneObject().GetTransform().Position(), IsNear({0.0f, 0.5f, 0.0f}, 1e-4f));
    EXPECT_EQ(static_cast<Parked&>(*first).paths, 1);

    // Twelve more places are offered to a pool that holds one car. A car still goes out while 10
    // are active, which makes 11, so places 1 to 10 are served and 11 and 12 are not.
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
    // Place 12 was refused while the pool was full, so it is still free, and with 10 cars active
    // there is room for one more.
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
    manager->mySpeed = 200.0f;
    manager->myMaxTourq = 500.0f;
    manager->myMaxToirqAtRpm = 4200.0f;
    AIRacingController& pool = *manager->aIRacingController;
    int announced = 0;
    AIRacingController::OnAddRaceCars.Subscribe([&](PathCompleteCounter&) { ++announced; });
    // The player's figures are scaled. Speed takes 0.6, 0.7 and 0.75 for difficulties 0 to 2, so
    // 200 gives 120, 140 and 150; torque takes 1.95, so 500 gives 975. Difficulty 7 leaves both as
    // they are.
    for (const auto& [difficulty, speed, torque] :
         {Case{0, 120.0f, 975.0f}, Case{1, 140.0f, 975.0f}, Case{2, 150.0f, 975.0f}, Case{7, 200.0f, 500.0f}}) {
        SCOPED_TRACE(difficulty);
        // Takes back the racer of the previous case, so that the single active car below is the
        // one made for this difficulty.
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

TEST_F(AIPoolsTest, ACarWhoseTourCannotBeLaidGoesBackToTheCityPool) {
    // No road grid in this city: there is no tile under the car.
    manager->botPathOrignalpreFabs = {Template("Touring", [](SceneObject& root) {
        root.Add<BizerPathController>();
        BuildChassis(root, CarTuning{});
    })};
    AITrafficController& pool = *manager->aiTrafficController;
    pool.CreatePathCars(*Places(1).First());
    // The car does go out at first; its tour fails later, during the simulated time below.
    ASSERT_EQ(pool.activeCars.Count(), 1);
    // Kept by a reference of its own, since the car has left activeCars by the time its state is
    // checked.
    const Ref<ICarPathController> car = pool.activeCars.First();
    Run(0.3f);
    EXPECT_TRUE(pool.activeCars.IsEmpty());
    EXPECT_FALSE(car->GetSceneObject().IsActive());
}

}  // namespace
