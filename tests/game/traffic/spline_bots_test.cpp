/*
 * Drives cars with several path controllers on flat ground and checks where each one leads. The
 * fixture lays the ground, a ring of road tiles and a path finder, and Car puts the controller
 * given as template argument on a root with a full chassis. A test then sets a goal or a spline,
 * calls the controller or lets frames run, and reads the route, progress point or pedal inputs
 * that result. After CallculatePath the tests let 0.2 s pass before they read the outcome.
 */
#include "engine/physics/collider.hpp"
#include "game/core/layers.hpp"
#include "game/traffic/bots/cars_bot_controller.hpp"
#include "game/traffic/lights/traffic_lights.hpp"
#include "kits/car/car_tuning.hpp"
#include "kits/car/chassis.hpp"
#include "scenes/city/road_network.hpp"
#include "support/engine_test.hpp"

namespace {

/// A path controller that always points at one place.
class FixedPoint final : public CarPathControllerBase {
public:
    void Aim(const Vec3& point) { pointOnPath = PointOnPathData::At(point, {}); }
};

/// Level ground, and a ring of road tiles round an empty middle: eight tiles from (0, 0) to (40, 40).
class SplineBotsTest : public EngineTest {
protected:
    SplineBotsTest() {
        Build([&] {
            SceneObject& ground = SceneObject::Create("Ground");
            ground.SetLayer(layers::kGround);
            // One kUp down is half the box's height of 2, which brings its top face to height
            // zero, where the tiles and cars are placed.
            ground.GetTransform().SetPosition(-kUp);
            ground.Add<BoxCollider>(Vec3(1000.0f, 2.0f, 1000.0f));
            // The positions follow the ring in order, so list neighbours lie 20 apart and tiles[4]
            // at (40, 40) is the corner opposite tiles[0]. The tests index tiles by this order.
            // With (20, 20) left out, two equal ways of four steps join those corners.
            tiles = BuildRoadGrid(
                SceneObject::Create("Grid"),
                {{0, 0, 0}, {20, 0, 0}, {40, 0, 0}, {40, 0, 20}, {40, 0, 40}, {20, 0, 40}, {0, 0, 40}, {0, 0, 20}});
        });
        grid = Spawn<GridPathFinder>([&](GridPathFinder& finder) { finder.neighboursLayers = {layers::kRoadGrid}; });
    }

    // Build has to run its callback before it returns, since made is filled in there and
    // dereferenced straight after. The controller and chassis are already on the root when more
    // runs, so a test can add a driver that relies on both.
    template <class Path>
    static SceneObject& Car(
        const Vec3& position, FunctionRef<void(SceneObject&)> more = [](SceneObject&) {}) {
        SceneObject* made = nullptr;
        Build([&] {
            SceneObject& root = SceneObject::Create("Car");
            root.SetLayer(layers::kVehicle);
            root.GetTransform().SetPosition(position + kUp * Chassis::kRootHeight);
            root.Add<Path>();
            BuildChassis(root, CarTuning{});
            more(root);
            made = &root;
        });
        return *made;
    }

    GridRoute tiles;
    Ref<GridPathFinder> grid;
};

TEST_F(SplineBotsTest, TheOlderDriverFeedsOnlyItsDebugInputsUntilItIsToldToDrive) {
    SceneObject& car = Car<FixedPoint>({0, 0, 0}, [](SceneObject& root) {
        auto& driver = root.Add<CarsBotController>();
        driver.debugthrottleInput = 0.7f;
        driver.debugsteerInput = -0.4f;
    });
    // The aim lies straight ahead, so the steering of -0.4 checked below can only come from the
    // debug input, not from following the path.
    car.Get<FixedPoint>()->Aim({0, 0, 100});
    Run(0.5f);
    const CarController& controller = *car.Get<CarController>();
    EXPECT_FLOAT_EQ(controller.throttleInput, 0.7f);
    EXPECT_FLOAT_EQ(controller.steerInput, -0.4f);
    EXPECT_TRUE(controller.canGoReverseNow);

    // At the rev limiter the pedals and the reverse input are left alone, but it still steers.
    CarController& limited = *car.Get<CarController>();
    // This is the same controller as the const reference above, taken again so that the test can
    // write to it.
    limited.cutGas = true;
    limited.reverseInput = 0.0f;
    car.Get<CarsBotController>()->debugrevarceInput = 1.0f;
    // Called directly, with no frame in between, so the checks see the effect of this one call.
    // The reverse input asked for is 1, yet reverseInput has to stay at the 0 set above.
    car.Get<CarsBotController>()->DebugFeedRCC();
    EXPECT_FLOAT_EQ(limited.throttleInput, 0.0f);
    EXPECT_FLOAT_EQ(limited.reverseInput, 0.0f);
    EXPECT_FLOAT_EQ(limited.steerInput, -0.4f);
    car.Get<CarsBotController>()->debugrevarceInput = 0.0f;

    CarsBotController& driver = *car.Get<CarsBotController>();
    driver.test = true;
    Run(1.0f);
    EXPECT_FLOAT_EQ(controller.throttleInput, 1.0f);
    EXPECT_GT(controller.speed, 5.0f);

    // Held in a red light's trigger: braking at 0.9, still on a little throttle, and never backing up.
    auto& light = Spawn<TrafficLight>([](TrafficLight& made) { made.SetIsRed(true); });
    // The light is handed straight to the driver, so the car need not be steered into a trigger
    // first.
    driver.trafficLight = light;
    Run(3.0f);
    EXPECT_FLOAT_EQ(driver.brakeInput, 0.9f);
    EXPECT_FLOAT_EQ(driver.throttleInput, 0.25f);
    EXPECT_TRUE(driver.redLight);
    EXPECT_FALSE(driver.reversingNow);
    EXPECT_LT(controller.speed, 1.0f);

    // The driver keeps its reference to the light and only the colour changes, so it has to notice
    // the change by itself and set off again.
    light.SetIsRed(false);
    Run(1.0f);
    EXPECT_FALSE(driver.redLight);
    EXPECT_GT(controller.speed, 5.0f);
}

TEST_F(SplineBotsTest, AGridTourGoesOutOneWayAndBackTheOtherAndStartsTheCarShortOfIt) {
    // With a single candidate the random choice of goal is settled: the tour must go to the far
    // corner.
    grid->randomImportantCells = {tiles[4]};
    SceneObject& car = Car<BizerPathController>({0, 0, 0});
    Step();
    BizerPathController& path = *car.Get<BizerPathController>();
    path.CallculatePath();
    Run(0.2f);

    ASSERT_TRUE(path.m_Spline);
    EXPECT_TRUE(path.m_Spline->IsClosed());
    EXPECT_EQ(path.pathData.path.Count(), 5 + 5);  // Each way covers half the ring, both ends included.
    // Compares the first tile after the start with the last one before the return. Going out by
    // tiles 0 1 2 3 4 and back by 4 5 6 7 0 gives ten entries and compares tile 1 with tile 7; a
    // tour that came back the way it went would have the same tile in both places.
    EXPECT_NE(path.pathData.path[1], path.otherPathData.path[path.otherPathData.path.Count() - 2]);
    EXPECT_EQ(path.m_Spline->PointCount(), path.pathData.pointsOnPath.Count());
    const Vec3 first = path.m_Spline->Point(0);
    // Heights are left out because the car's root stands above the road.
    EXPECT_NEAR(Distance(Flatten(car.GetTransform().Position()), Flatten(first)), 25.0f, 0.5f);
    EXPECT_TRUE(grid->errorGridCells.IsEmpty());
}

TEST_F(SplineBotsTest, ATourToTheTileItStandsOnFailsAndIsRecorded) {
    // The only goal is the tile under the car, so start and end coincide and there is no tour to
    // lay.
    grid->randomImportantCells = {tiles[0]};
    SceneObject& car = Car<BizerPathController>({0, 0, 0});
    Step();
    car.Get<BizerPathController>()->CallculatePath();
    Run(0.2f);
    ASSERT_EQ(grid->errorGridCells.Count(), 1);
    EXPECT_EQ(grid->errorGridCells.First().SeekerCell, tiles[0]);
}

TEST_F(SplineBotsTest, TheGraphRouteIsLaidAsAnOpenSplineFromTheCellUnderTheCar) {
    auto* graph = &SceneObject::Create("Routes").Add<io::Tarnwick::WayPointSystem::MinimapRoutes>();
    Build([&] {
        for (int i = 0; i < 4; ++i) {
            const int id =
                graph->AddCell(AddWayPointCell(graph->Owner(), Vec3(0, 0, 20.0f * i), 0.0f, layers::kTrafficCell));
            // Linking id - 1 to id relies on AddCell giving out consecutive ids. The four cells
            // lie at z = 0, 20, 40 and 60 and form one chain.
            if (i > 0) graph->LinkCells(id - 1, id);
        }
    });
    SceneObject& car = Car<BizerPointPathController>({0, 0, 0});
    Step();
    BizerPointPathController& path = *car.Get<BizerPointPathController>();
    // The test does not set roadDefiner; the controller has to find the cell beneath the car
    // within the single step above.
    ASSERT_EQ(path.roadDefiner, graph->GetWayPointCell(0));
    path.target = graph->GetWayPointCell(3);
    path.CallculatePath();
    Run(0.2f);
    // Three is enough, as the route may leave out one of the four cells, but it must end at the
    // target.
    ASSERT_GE(path.pathData.Count(), 3);
    EXPECT_EQ(path.pathData.Last(), graph->GetWayPointCell(3));
    EXPECT_EQ(path.m_Spline->PointCount(), path.pathData.Count());
    EXPECT_FALSE(path.m_Spline->IsClosed());
    EXPECT_THAT(path.m_Spline->Points().Last(), IsNear({0, 0, 60}, 0.01f));
}

TEST_F(SplineBotsTest, AnUnmeasuredTourIsFollowedFromItsStartWhereverTheCarStands) {
    SceneObject& car = Car<BotPathController>({0, 0, 50});
    Step();
    BotPathController& path = *car.Get<BotPathController>();
    // Two stretches of 50 make a course of 100, which is the length expected in progress after the
    // next step.
    path.m_Spline->SetPoints({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
    Step();
    // The car stands halfway along; the point begins at the start and runs on from there.
    EXPECT_GT(path.progress.pathLeanth, 99.0);
    EXPECT_LT(path.pointOnPath.postion.z, 5.0f);
    EXPECT_GT(path.pointOnPath.postion.z, 0.0f);
}

TEST_F(SplineBotsTest, AProjectionPutsTheProgressPointOnTheCarsPlace) {
    SceneObject& car = Car<BizerRaceCoontroller>({0, 0, 30});
    Spline& course = SceneObject::Create("Course").Add<Spline>();
    course.SetPoints({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
    BizerRaceCoontroller& path = *car.Get<BizerRaceCoontroller>();
    path.SetUpSpline(course);
    path.ProjectPath();
    // The car stands at z = 30 on a straight course of 100, so the distance is 30 and t is 30 /
    // 100 = 0.3.
    EXPECT_NEAR(path.progress.ProgressDistance, 30.0, 0.5);
    EXPECT_FLOAT_EQ(path.progress.DistanceToProgressPoint, 6.0f);
    ASSERT_TRUE(path.GetPoint());
    EXPECT_NEAR(path.GetPoint()->t, 0.3, 0.01);
}

}  // namespace
