/*
 * Checks the routes drawn over a waypoint graph, the tile routes of the road grid, and the order
 * of a junction's lights. In the waypoint graph, ids and one-way links are set up first, then a
 * start and a destination are placed and the finished route is read back. In the grid, the finder
 * walks between neighbouring tiles from its seeker to its target and announces the result through
 * a shared event. The junction test steps frame by frame and records when the green light changes
 * hands.
 */
#include "scenes/city/road_network.hpp"

#include "game/core/layers.hpp"
#include "game/traffic/lights/traffic_lights.hpp"
#include "support/engine_test.hpp"

namespace {

using io::Tarnwick::WayPointSystem::MinimapRoutes;

/// A graph of bare waypoints, with a marker for each end of a route.
class WaypointGraphTest : public EngineTest {
protected:
    WaypointGraphTest() {
        Build([&] {
            routes = SceneObject::Create("Routes").Add<MinimapRoutes>();
            for (Ref<Transform>* end : {&start, &destination}) *end = SceneObject::Create("End").GetTransform();
        });
        Step();
    }

    int Add(const Vec3& position) const {
        // The id handed back is also the index into currentExistingWaypointsItems, which Link
        // relies on.
        return MinimapRoutes::WaypointItem().AutomaticallyAddThisWaypointInTheListOfWaypointsExistingAndGetIdOfThis(
            *routes, position);
    }
    void Link(int from, int to) const {
        // Called on the far waypoint with the near one's id, yet the link is stored on the near
        // one: Link(a, b) lets a route go from a to b and not from b to a.
        routes->currentExistingWaypointsItems[to].ConnectThisWaypointToOtherWaypoint(*routes, from);
    }

    /// Shows the route between the two places, as it stands right after the call.
    const MinimapRoutes::CurrentDisplayingRoute& Route(const Vec3& from, const Vec3& to) const {
        // A route on show is stopped first, so that the start below works from the new ends. The
        // result is a reference into the routes object, so read it before asking for the next
        // route.
        if (routes->isCurrentlyShowingRoutes()) routes->StopCalculatingAndHideRotesToDestination();
        start->SetPosition(from);
        destination->SetPosition(to);
        routes->startingPoint = start;
        routes->destinationPoint = destination;
        routes->StartCalculatingAndShowRotesToDestination();
        return *routes->GetCurrentGeneratedRouteIfIsCalculingAndShowingRoutes();
    }

    Ref<MinimapRoutes> routes;
    Ref<Transform> start;
    Ref<Transform> destination;
};

TEST_F(WaypointGraphTest, ARouteRunsFromTheWaypointAfterTheStartsUpToTheDestinationsAndOneWayLinksHoldOneWay) {
    const int a = Add({0, 0, 0});
    const int b = Add({0, 0, 20});
    const int c = Add({0, 0, 40});
    Link(a, b);
    Link(b, c);

    const auto& onward = Route({0, 0, -3}, {0, 0, 43});
    EXPECT_FALSE(onward.isThisRouteHasSomeProblemToBeCalculated);
    // The waypoint nearest the start is a, at 3 m, but the route begins with the one after it, so
    // the driver is not sent back to a.
    EXPECT_EQ(onward.waypointsIdsThatMakeUpThisRoute, (List<int>{b, c}));
    EXPECT_EQ(onward.positionsThatMakeUpThisRoute, (List<Vec3>{{0, 0, -3}, {0, 0, 20}, {0, 0, 40}, {0, 0, 43}}));
    // 23 m to the second waypoint, 20 m along the link beyond it and 3 m from the last.
    EXPECT_NEAR(onward.totalDistanceOfRouteSinceStartPointToDestination, 46.0f, 1e-3f);

    // The same two places swapped. The links run only from a to b to c, so there is no way from c,
    // and the problem flag is set.
    const auto& back = Route({0, 0, 43}, {0, 0, -3});
    EXPECT_TRUE(back.isThisRouteHasSomeProblemToBeCalculated);
    EXPECT_TRUE(Logged("cannot be built"));
}

TEST_F(WaypointGraphTest, TheStartTakesTheLevelWaypointBeforeANearerOneAboveAndTheLaterOfTwoEquallyNear) {
    // The route climbs to a deck 10 m up, where the destination is.
    const int above = Add({0, 5, 3});
    const int left = Add({-10, 0, 0});
    const int right = Add({10, 0, 0});
    const int middle = Add({0, 10, 30});
    const int end = Add({0, 10, 60});
    // The three candidates all lead to the same waypoint, so the parent of that waypoint tells
    // which of them the route started from.
    for (const int from : {above, left, right}) Link(from, middle);
    Link(middle, end);

    EXPECT_EQ(Route({0, 0, 0}, {0, 10, 63}).waypointsIdsThatMakeUpThisRoute, (List<int>{middle, end}));
    // The one above is about 5.8 m away and the two level ones 10 m, yet a level one wins. Left
    // and right tie, and the later added, right, is taken.
    EXPECT_EQ(routes->GetIdOfParentWayPoint(middle), right);

    // Nothing on the start's level: the nearest one overall is taken.
    for (const int level : {left, right}) routes->SetWaypointEnabled(level, false);
    Route({0, 0, 0}, {0, 10, 63});
    EXPECT_EQ(routes->GetIdOfParentWayPoint(middle), above);
}

TEST_F(WaypointGraphTest, EndsNearerToEachOtherThanToTheGraphOrNearestToOneWaypointGoStraight) {
    Link(Add({0, 0, 0}), Add({0, 0, 20}));
    // The ends are 4 m apart while the closest waypoint is 80 m from the start, so a detour
    // through the graph makes no sense.
    const auto& apart = Route({0, 0, 100}, {0, 0, 104});
    EXPECT_TRUE(apart.waypointsIdsThatMakeUpThisRoute.IsEmpty());
    EXPECT_EQ(apart.positionsThatMakeUpThisRoute, (List<Vec3>{{0, 0, 100}, {0, 0, 104}}));

    // Here the ends are 12 m apart and just 6 m from the waypoint at the origin, so the first rule
    // does not apply. Both have that same waypoint as their nearest, which leaves no link to
    // follow.
    const auto& beside = Route({-6, 0, 0}, {6, 0, 0});
    EXPECT_TRUE(beside.waypointsIdsThatMakeUpThisRoute.IsEmpty());
    EXPECT_EQ(beside.positionsThatMakeUpThisRoute, (List<Vec3>{{-6, 0, 0}, {6, 0, 0}}));
}

TEST_F(WaypointGraphTest, ConnectingAddsOneLinkToTheOtherWaypointHoweverOftenAndNoneBack) {
    const int selected = Add({0, 0, 0});
    const int added = Add({0, 0, 10});
    for (int i = 0; i < 3; ++i) Link(selected, added);
    EXPECT_EQ(routes->GetIdsOfWaypointsConnectedsToThis(selected), (List<int>{added}));
    EXPECT_TRUE(routes->GetIdsOfWaypointsConnectedsToThis(added).IsEmpty());

    // The graph has two waypoints, so 7 is nobody's id and the call must report an error instead
    // of storing the link.
    routes->currentExistingWaypointsItems[added].ConnectThisWaypointToOtherWaypoint(*routes, 7);
    ExpectError("Please provide a valid ID so that it is possible to connect this Waypoint to another.");
}

/// Four road tiles in a row, A to D, and a finder for them.
class RoadGridTest : public EngineTest {
protected:
    RoadGridTest() {
        Build([&] {
            tiles = BuildRoadGrid(SceneObject::Create("Grid"), {{0, 0, 0}, {20, 0, 0}, {40, 0, 0}, {60, 0, 0}});
        });
        // Neighbours are looked up by layer, so the finder needs the road grid's layer before it
        // can search.
        finder = Spawn<GridPathFinder>([](GridPathFinder& made) { made.neighboursLayers = {layers::kRoadGrid}; });
        Step();
    }

    GridRoute tiles;
    Ref<GridPathFinder> finder;
};

TEST_F(RoadGridTest, TheRouteRunsFromTheTileAfterTheSeekerToTheTargetAndIsAnnouncedEachTime) {
    int announced = 0;
    // The event belongs to the class, not to this finder; the subscription is kept in a variable
    // so that it lasts for both searches.
    const Subscription heard = GridPathFinder::OnPathCreated.Subscribe([&](const GridRoute&) { ++announced; });
    finder->seeker = tiles[0];
    finder->target = tiles[3];
    finder->FindPath();
    EXPECT_EQ(finder->path, (GridRoute{tiles[1], tiles[2], tiles[3]}));

    finder->seeker = tiles[3];
    finder->FindPath();
    // Seeker and target are the same tile, so no tile comes after the seeker. The empty route is
    // still announced, which makes the second count.
    EXPECT_TRUE(finder->path.IsEmpty());
    EXPECT_EQ(announced, 2);
}

TEST_F(RoadGridTest, AWayThroughAnAvoidedTileAndATourWithNoOtherWayBackGiveNothing) {
    // The tiles form a single row, so avoiding the third cuts the fourth off and there is no
    // result at all.
    EXPECT_FALSE(finder->FindOutSidePath(tiles[0], tiles[3], {tiles[2]}));
    const auto out = finder->FindOutSidePath(tiles[0], tiles[3]);
    ASSERT_TRUE(out);
    // Unlike finder->path, this route includes the tile it starts from.
    EXPECT_EQ(out->path, tiles);

    // In a dead-end street the way back must use the first step out again.
    finder->seeker = tiles[0];
    finder->target = tiles[3];
    finder->GetLoopedPath();
    EXPECT_TRUE(finder->loopedPath.IsEmpty());
    EXPECT_TRUE(finder->loopedPointsOnPath.IsEmpty());
}

TEST_F(RoadGridTest, BotsAreSentToEachTileOfThePoolOnceItsLastLastAndAnEmptyPoolSendsNone) {
    EXPECT_FALSE(finder->GetRandomSeeker());
    finder->randomImportantCells = {tiles[0], tiles[1], tiles[2]};
    for (int cycle = 0; cycle < 2; ++cycle) {
        // The braces fix the order of the two calls. The first two tiles may come in either order,
        // but the pool's last tile comes last in both cycles.
        const GridRoute firstTwo{finder->GetRandomSeeker(), finder->GetRandomSeeker()};
        EXPECT_TRUE(firstTwo.Contains(tiles[0]) && firstTwo.Contains(tiles[1]));
        EXPECT_EQ(finder->GetRandomSeeker(), tiles[2]);
    }
}

TEST_F(EngineTest, AJunctionGivesGreenToOneApproachAtATimeInItsOrder) {
    List<Ref<TrafficLight>> lights;
    Build([&] {
        SceneObject& junction = SceneObject::Create("Junction");
        junction.Add<TrafficController>().openCoolDown = 10.0f;
        for (int i = 0; i < 3; ++i) lights.Add(junction.AddChild("Light").Add<TrafficLight>());
    });
    const auto green = [&] {
        List<int> open;
        for (int i = 0; i < lights.Count(); ++i) {
            if (!lights[i]->IsRed()) open.Add(i);
        }
        return open;
    };
    Step();
    const List<int> first = green();
    ASSERT_EQ(first.Count(), 1);
    List<int> order{first.First()};
    List<int> greenFrames;
    int frames = 0;
    while (order.Count() < 4) {
        // Exactly one light may be green after every step, so a frame with none or with two ends
        // the test at once.
        Step();
        ++frames;
        const List<int> now = green();
        ASSERT_EQ(now.Count(), 1);
        if (now == List<int>{order.Last()}) continue;
        order.Add(now.First());
        // Hands over the frames counted for the light that has just closed and starts again from 0
        // for the new one.
        greenFrames.Add(std::exchange(frames, 0));
    }
    EXPECT_EQ(order, (List<int>{0, 1, 2, 0}));
    // A cooldown of 10 s at 60 steps a second is 600 frames, give or take one.
    for (const int span : greenFrames) EXPECT_NEAR(span, 600, 1);
}

}  // namespace
