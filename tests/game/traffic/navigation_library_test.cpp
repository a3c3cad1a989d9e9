/*
 * Checks route finding over a navigation mesh, from a single path entity up to the manager that
 * chains several targets. The tests share an L-shaped road: a NavEntity plans over it and advances
 * from corner to corner, the pather holds one entity for each endpoint, and the manager joins the
 * pather to the line and arrow that show the way. Tests place the mover or car by hand and then
 * advance the entity or step the engine, because progress is judged from the pose at that moment.
 * The older finder and a pursuer's lead run on the same road.
 */
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/line_renderer.hpp"
#include "game/traffic/navigation/nav_manager.hpp"
#include "game/traffic/navigation/nav_visualizers.hpp"
#include "game/traffic/navigation/pathfinding.hpp"
#include "game/traffic/paths/nav_mesh_path_controller.hpp"
#include "support/engine_test.hpp"

namespace {

using namespace io::Tarnwick::NavSystem;
using Data::NavEntity;

/// An L of road: east along z = 0 to x = 100, then north along x = 100.
class NavigationLibraryTest : public EngineTest {
protected:
    static Transform& Place(const Vec3& position) {
        Transform& place = SceneObject::Create("Place").GetTransform();
        place.SetPosition(position);
        return place;
    }

    /// The mover at `along` metres past the corner, heading east.
    void PassCorner(NavEntity& entity, float along) {
        // Measured from the entity's current corner, so the same call works whatever the index is.
        // The index has to be set before this is called.
        const Vec3 corner = entity.CurrentPoint();
        entity.Mover().GetTransform().SetPose(corner + kRight * along, LookRotation(kRight));
    }

    // Two strips given by centre and size. The first covers x from -5 to 105 and z from -5 to 5,
    // the second x from 95 to 105 and z from -5 to 105, so they overlap at the corner and the mesh
    // is connected there.
    NavMesh& mesh = Spawn<NavMesh>([](NavMesh& road) {
        road.geometry.AddGround({50.0f, 0.0f, 0.0f}, {110.0f, 10.0f});
        road.geometry.AddGround({100.0f, 0.0f, 50.0f}, {10.0f, 110.0f});
        road.settings.agentRadius = 0.5f;
    });
    Transform& north = Place({100.0f, 0.0f, 100.0f});
};

TEST_F(NavigationLibraryTest, AMoverMovesOnPastACornerOnlyWithinTheThresholdAndHearsTheEndEveryTime) {
    NavEntity entity(north, {0.0f, 0.0f, 0.0f}, nullptr);
    // Start, bend and end are the least an L can have. With fewer points, index 2 further down
    // would not exist.
    ASSERT_GE(entity.Path().Count(), 3);
    entity.SetIndex(1);
    entity.iterate();
    ASSERT_EQ(entity.Index(), 1);

    PassCorner(entity, 3.0f);  // Past it, but wide of the threshold.
    entity.GoNext();
    EXPECT_EQ(entity.Index(), 1);
    // 1.5 m past the corner is close enough to move on where 3 m was not, so the threshold lies
    // between the two.
    PassCorner(entity, 1.5f);
    entity.GoNext();
    EXPECT_EQ(entity.Index(), 2);

    int ends = 0;
    const Subscription hearingReachLastPoint = entity.OnReachLastPoint.Subscribe([&](NavEntity&) { ++ends; });
    while (!entity.IsLastPoint()) entity.SetIndex(entity.Index() + 1);
    // Standing at the last point, two iterations raise the event twice: the end is reported on
    // each call, not just on arrival, so a listener must cope with repeats.
    entity.iterate();
    entity.iterate();
    EXPECT_EQ(ends, 2);
}

TEST_F(NavigationLibraryTest, ARemainingDistanceIsTheSumOfTheLegsLeftAndAShorterWayNeverReadsPastItsEnd) {
    NavEntity entity(north, {0.0f, 0.0f, 0.0f}, nullptr);
    const List<Vec3> corners = entity.Path();
    float legs = 0.0f;
    for (int i = 1; i < corners.Count(); ++i) legs += Distance(corners[i - 1], corners[i]);
    // The mover still stands at the start, so what remains is the whole way.
    EXPECT_NEAR(entity.CalculateRemainingPathDistance(), legs, 0.5f);

    // A way that is now one straight line, while the index still points beyond it.
    entity.SetIndex(5);
    entity.Mover().GetTransform().SetPosition({100.0f, 0.0f, 10.0f});
    // The new way has fewer points than the old index assumes. Planning pulls the index back to
    // the last point, without which CurrentPoint would read beyond the list.
    entity.CalculatePath();
    EXPECT_EQ(entity.Index(), entity.Path().Count() - 1);
    EXPECT_THAT(entity.CurrentPoint(), IsNear(entity.Path().Last(), 0.01f));
    // From z = 10 to the target at z = 100 there is one leg of 90 m.
    EXPECT_NEAR(entity.CalculateRemainingPathDistance(), 90.0f, 0.5f);
}

class PatherTest : public NavigationLibraryTest {
protected:
    Pather::NavSystemWaypointPather& pather = Spawn<Pather::NavSystemWaypointPather>();
    Transform& car = Place({0.0f, 0.0f, 0.0f});
    Transform& east = Place({100.0f, 0.0f, 0.0f});
    Visualizer::NavLineRendererVisualizer& line = Spawn<Visualizer::NavLineRendererVisualizer>();
    Visualizer::NavArrowVisualizer& arrow = Spawn<Visualizer::NavArrowVisualizer>([](auto& arrow) {
        arrow.arrow = Place({0.0f, 2.0f, 0.0f});
    });

    Pather::NavManager& StartManager() {
        // The references are wired while the manager is being spawned, and the step after it lets
        // the manager start with them set. The order of endpoints is the order of the targets:
        // east first, then north.
        auto& manager = Spawn<Pather::NavManager>([&](Pather::NavManager& manager) {
            manager.Pather = pather;
            manager.Visualizers = {line, arrow};
            manager.endpoints = {east, north};
            manager.ActualMover = car;
        });
        Step();
        return manager;
    }
};

TEST_F(PatherTest, TheFirstTargetReachedHandsTheWayAndTheVisualizersToTheNext) {
    StartManager();
    ASSERT_EQ(pather.waypointsNavEntities.size(), 2u);
    EXPECT_EQ(pather.currentWaypointIndex, 0);
    // The first trigger eases all the way, so the arrow points at the current corner at once; later ones ease.
    EXPECT_THAT(arrow.targetPosition, IsNear({0.0f, 2.0f, 0.0f}, 0.01f));
    EXPECT_GE(line.m_LineRenderer->points.Count(), 2);
    car.SetPose({1.0f, 0.0f, 0.0f}, LookRotation(kRight));
    Step(2);
    // One metre along, the arrow has left the car but is still short of the halfway mark to the
    // corner at x = 100, which shows that it eases instead of jumping.
    EXPECT_GT(arrow.targetPosition.x, 1.0f);
    EXPECT_LT(arrow.targetPosition.x, 50.0f);

    // The first target is at x = 100, so 101 is 1 m past it and counts as reached.
    car.SetPose({101.0f, 0.0f, 0.0f}, LookRotation(kRight));
    Step(2);
    EXPECT_EQ(pather.currentWaypointIndex, 1);
    EXPECT_THAT(line.m_LineRenderer->points.Last(), IsNear(north.Position(), 1.0f));
    EXPECT_TRUE(line.isOn());
    // Line and arrow have moved over as listeners, 0 on the finished entity and 2 on the current
    // one. If the old entity kept them, two ways would drive the same visualizers.
    EXPECT_EQ(pather.waypointsNavEntities[0]->visualizeTriggerEvent.ListenerCount(), 0);
    EXPECT_EQ(pather.GetCurrentNavEntity().visualizeTriggerEvent.ListenerCount(), 2);
}

TEST_F(PatherTest, AfterTheEndTheStepsCanRunAgainWithTheVisualizersOff) {
    Pather::NavManager& manager = StartManager();
    pather.End();
    EXPECT_FALSE(manager.isOn);
    EXPECT_FALSE(line.isOn());
    EXPECT_FALSE(arrow.arrow->Owner().IsActiveSelf());
    EXPECT_TRUE(pather.visualizers.IsEmpty());

    // The manager counts as on again, but End emptied the pather's list of visualizers, so the
    // line stays off and gets no points.
    manager.TurnOnVisualizers();
    Step();
    EXPECT_TRUE(manager.isOn);
    EXPECT_FALSE(line.isOn());
    EXPECT_TRUE(line.m_LineRenderer->points.IsEmpty());
}

TEST_F(PatherTest, AWallInTheWayPlansAgainAndAMoverOffTheMeshIsStillPlaced) {
    StartManager();
    NavEntity& entity = pather.GetCurrentNavEntity();
    car.SetPose({1.0f, 0.0f, 0.0f}, LookRotation(kRight));
    Step();
    car.SetPose({30.0f, 0.0f, 0.0f}, LookRotation(kRight));
    Step();
    // Driving 29 m straight along the way has caused no new plan; the path still begins where the
    // car was at first.
    EXPECT_THAT(entity.Path().First(), IsNear({0.0f, 0.0f, 0.0f}, 0.5f));

    pather.obstaclesLayer = LayerMask::All();
    // The box is 10 m wide across the road at x = 50, between the car at x = 30 and the corner, so
    // the next steps must plan again from the car.
    Build([&] { Place({50.0f, 1.0f, 0.0f}).Owner().Add<BoxCollider>(Vec3(1.0f, 2.0f, 10.0f)); });
    Step(2);
    EXPECT_THAT(entity.Path().First(), IsNear({30.0f, 0.0f, 0.0f}, 0.5f));

    // This spot is far from both strips. The mover has to land there all the same and not be held
    // at the edge of the mesh.
    entity.MoveMover({-300.0f, 0.0f, -300.0f});
    EXPECT_THAT(entity.MoverPosition(), IsNear({-300.0f, 0.0f, -300.0f}, 0.01f));
}

TEST_F(NavigationLibraryTest, TheOlderWayShowerMarksEveryCornerAndTakesNoHitAsAClearWay) {
    Transform& mover = Place({0.0f, 0.0f, 0.0f});
    mover.Owner().Add<NavMeshAgent>();
    Pathfinding& finder = Spawn<Pathfinding>([&](Pathfinding& finder) {
        finder.navEntity.Setup(north, mover.Owner(), mover, nullptr);
        finder.waypointPrefab = Template("Marker", [](SceneObject&) {});
        finder.checkRaycastLayers = LayerMask::All();
        finder.obstaclesLayer = LayerMask::All();
    });
    Step();
    // The path's first point is where the mover stands and gets no marker, hence one fewer than
    // the points.
    EXPECT_EQ(finder.waypoints.Count(), finder.navEntity.Path().Count() - 1);
    EXPECT_EQ(finder.nextPoint, finder.waypoints.First());
    EXPECT_TRUE(finder.isOnTheCorrectPath());
}

// A pursuer's lead runs ahead of its car towards the player. A car that has left the streets, parked on a pavement or a
// forecourt beyond the agent's reach of the mesh, must still draw the lead to the nearest of the streets, or the
// pursuers behind it stop where they are.
TEST_F(NavigationLibraryTest, APursuersLeadHeadsForTheStreetNearestACarThatHasLeftThem) {
    Transform& parked = Place({60.0f, 0.0f, 14.0f});  // 9 m off the road's edge at z = 5.
    NavMeshAgent& lead = Spawn<NavMeshAgent>([](NavMeshAgent& agent) {
        agent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
        agent.speed = 20.0f;
    });
    lead.Owner().Add<NavmeshController>().target = parked;
    // At 20 m/s the lead can cover 60 m in the 3 s, enough for the 50 m from x = 10 to x = 60.
    Run(3.0f);
    EXPECT_NEAR(lead.GetTransform().Position().x, 60.0f, 2.0f);
    // The car is at z = 14, but the lead has to stay on the road, whose edge is at z = 5.
    EXPECT_LT(lead.GetTransform().Position().z, 5.0f);
}

}  // namespace
