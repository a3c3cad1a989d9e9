/*
 * Checks the guidance that leads the player along the road: the route on the spline, the line
 * view, and the particles spread over it. A start event wakes the guidance; the finder then
 * searches from the car's tile to the target, and the route turns the tiles into spline points
 * behind five points that shape the start. The projection of the car onto that spline gives its
 * progress, which colours and fades the particles. Events start and end the guidance, so the tests
 * raise them and then step the engine before reading the result. The spreader tests use a plain
 * spline of their own.
 */
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "game/core/layers.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/encounters/controllers/checkpoint_encounter_controller.hpp"
#include "game/encounters/courses/check_point_encounter_pointers_controller.hpp"
#include "game/modes/missions/commands.hpp"
#include "game/modes/modes.hpp"
#include "game/traffic/route/bezier_path_from_grid_path.hpp"
#include "game/traffic/route/grid_path_manager.hpp"
#include "game/traffic/route/grid_path_view.hpp"
#include "game/traffic/route/route_particles.hpp"
#include "kits/car/chassis.hpp"
#include "kits/car/vehicle_registry.hpp"
#include "kits/spline/spline.hpp"
#include "scenes/city/road_network.hpp"
#include "support/engine_test.hpp"

namespace {

// Within 2 cm, loose enough for rounding along the spline and far less than the 20 m between
// tiles.
MATCHER_P(Near, expected, "") { return Distance(arg, expected) < 0.02f; }

/// A straight road of eleven tiles from (0, 0, 0) east to (200, 0, 0), guided from its first tile to its last, with
/// the guidance under a manager as the game builds it.
class RouteGuidanceTest : public EngineTest {
protected:
    RouteGuidanceTest() {
        Build([&] {
            List<Vec3> centers;
            for (int index = 0; index <= 10; ++index) centers.Add({20.0f * static_cast<float>(index), 0.0f, 0.0f});
            tiles = BuildRoadGrid(SceneObject::Create("Grid"), centers);
            car = SceneObject::Create("Car").GetTransform();
            // Two metres to the side of the centre line and half a metre up: the car is on the
            // first tile without being exactly at its centre.
            car->SetPosition({0.0f, 0.5f, 2.0f});
            car->SetRotation(LookRotation(kRight));
            players = SceneObject::Create("Players").Add<PlayerManager>();
            // Disabled, with the car filled in by hand on the next line, so the tests decide which
            // car is the player's.
            players->SetEnabled(false);
            players->curruntEnterdCar = car;

            SceneObject& guidance = SceneObject::Create("Guidance");
            manager = guidance.Add<GridPathManager>();
            finder = guidance.AddChild("Finder").Add<GridPathFinder>();
            finder->neighboursLayers = {layers::kRoadGrid};
            // The goal until a test calls GuideTo. The seeker is left unset, because the search
            // takes it from the car's position.
            finder->target = tiles.Last();
            SceneObject& line = guidance.AddChild("Route");
            route = line.Add<BezierPathFromGridPath>();
            route->m_SplineComputer = line.Add<Spline>();
        });
        Step();
    }

    Vec3 Tile(int index) const { return tiles[index]->Position(); }
    const Spline& Way() const { return *route->m_SplineComputer; }

    GridRoute tiles;
    Ref<Transform> car;
    Ref<PlayerManager> players;
    Ref<GridPathManager> manager;
    Ref<GridPathFinder> finder;
    Ref<BezierPathFromGridPath> route;
};

TEST_F(RouteGuidanceTest, TheRouteFlowsOutTileByTileAndTheFarEndArrivesLast) {
    EXPECT_FALSE(route->IsActiveAndEnabled()) << "asleep until there is somewhere to drive";
    DriveCarToParkPlaceCommand::OnCarParkingCommandStart.Raise();
    Step();
    ASSERT_TRUE(route->HasRoute());
    // Eleven tiles less the one under the car.
    ASSERT_EQ(finder->path.Count(), 10);
    // Five points for the start and ten for the tiles. Tile k + 1 therefore sits at point 5 + k,
    // the offset used throughout this test.
    ASSERT_EQ(Way().PointCount(), 15);
    EXPECT_EQ(finder->seeker, tiles[0]);

    Run(0.5f);
    EXPECT_THAT(Way().Point(5), Near(Tile(1)));
    // The tiles arrive one after another: after half a second the first is in place and the second
    // is still on its way.
    EXPECT_THAT(Way().Point(6), testing::Not(Near(Tile(2))));
    Run(2.0f);
    EXPECT_THAT(Way().Point(14), testing::Not(Near(Tile(10)))) << "the far end is the last to arrive";
    // The last tile is still moving 2.5 s in and settled 0.3 s later, so code that needs the full
    // way has to wait nearly 3 s.
    Run(0.3f);
    for (int k = 0; k < 10; ++k) EXPECT_THAT(Way().Point(5 + k), Near(Tile(k + 1))) << k;
    EXPECT_TRUE(route->playerProjectionSample);

    DriveCarToParkPlaceCommand::OnCarParkedFinishCommand.Raise();
    // Read without a step in between: the end event puts the route to sleep and clears the
    // finder's path at once.
    EXPECT_FALSE(route->IsActiveAndEnabled());
    EXPECT_TRUE(finder->path.IsEmpty());
}

TEST_F(RouteGuidanceTest, TheStartRunsAlongTheRoadWhenTheCarFacesTheWayAndTurnsRoundBehindWhenNot) {
    DriveCarToParkPlaceCommand::OnCarParkingCommandStart.Raise();
    Step(2);
    ASSERT_EQ(route->CurruntPlayerGridCell, tiles[0]);
    // Ahead: unrolled along the road from the start tile, pi / 5 apart.
    for (int index = 0; index < 5; ++index) {
        // Half the circumference of a circle of radius 1 laid out flat, so index 4 lies at 4 pi /
        // 5, about 2.51 m from the tile.
        EXPECT_THAT(Way().Point(index), Near(Vec3(kPi * static_cast<float>(index) / 5.0f, 0.0f, 0.0f))) << index;
    }
    // Away: a half circle of the radius behind the start tile.
    car->SetRotation(LookRotation(-kRight));
    Step();
    for (int index = 0; index < 5; ++index) {
        const Vec3 point = Way().Point(index);
        EXPECT_NEAR(Length(point - Tile(0)), 1.0f, 0.001f) << index;
        // The route leads east, so behind the start tile means x at or below 0; the small margin
        // covers the ends of the half circle.
        EXPECT_LE(point.x, 0.001f) << index;
    }
}

TEST_F(RouteGuidanceTest, AStartWithoutAnEndSearchesAgainFromWhereTheCarIsNow) {
    DriveCarToParkPlaceCommand::OnCarParkingCommandStart.Raise();
    Step();
    car->SetPosition(Tile(4) + kUp * 0.5f);
    // Started again with no end event before it, as when a second goal comes up during guidance.
    // The search must use the car's present tile and not the old seeker.
    manager->HandlePathFinding();
    Step(2);
    EXPECT_EQ(finder->seeker, tiles[4]);
    // From tile 4 to tile 10 there are six tiles after the seeker.
    EXPECT_EQ(finder->path.Count(), 6);
    EXPECT_EQ(Way().PointCount(), 5 + 6);
}

TEST_F(RouteGuidanceTest, AnEmptyRouteLeavesTheSplineAsItStands) {
    // The car already stands on the goal: the search gives a route of no tiles.
    car->SetPosition(Tile(10) + kUp * 0.5f);
    DriveCarToParkPlaceCommand::OnCarParkingCommandStart.Raise();
    Step(3);
    EXPECT_FALSE(route->HasRoute());
    // Five points plus none for tiles. With no route there is also nothing to project the car
    // onto, so code that reads the sample has to allow for an empty one.
    EXPECT_EQ(Way().PointCount(), 5);
    EXPECT_FALSE(route->playerProjectionSample);
}

TEST_F(RouteGuidanceTest, ARunLeadsTheWayToEachGateInTurn) {
    CheckpointEncounterController::OnCheckPointEncounterStart.Raise();
    Step();
    ASSERT_EQ(finder->path.Count(), 10) << "to the tile that the scene gave it first";

    // Its first gate halfway along: the way ends there.
    manager->GuideTo(Tile(5) + kUp * 0.5f);
    Step(2);
    EXPECT_EQ(finder->target, tiles[5]);
    // The car is still on tile 0, so the way to tile 5 is tiles 1 to 5.
    EXPECT_EQ(finder->path.Count(), 5);
    EXPECT_EQ(Way().PointCount(), 5 + 5) << "searched again at once, not left to the old goal";

    // Off the road, nothing changes.
    manager->GuideTo({100.0f, 0.0f, 300.0f});
    // That position is 300 m north of the road, with no tile beneath it, so the earlier goal is
    // kept and not cleared.
    EXPECT_EQ(finder->target, tiles[5]);

    // With the guidance off, the next goal waits for the next start.
    manager->HandleEndingPathFinding();
    // Sets the goal without waking the finder: while the guidance is off, a new goal must not
    // bring the route back on screen.
    manager->GuideTo(Tile(8));
    EXPECT_EQ(finder->target, tiles[8]);
    EXPECT_FALSE(finder->IsActiveAndEnabled());
}

TEST_F(RouteGuidanceTest, ACoursesLightsFollowThePlayersCarFromItsStartUntilAReset) {
    ParticleSystem* lights = nullptr;
    Spline* line = nullptr;
    Build([&] {
        // A passing car, made before the player's, comes first among the vehicles.
        BuildChassis(SceneObject::Create("Passing car"), {});
        SceneObject& course = SceneObject::Create("Course");
        line = &course.Add<Spline>();
        line->SetPoints({{0.0f, 0.0f, 0.0f}, {100.0f, 0.0f, 0.0f}, {200.0f, 0.0f, 0.0f}});
        lights = &course.Add<ParticleSystem>();
        // Keeps the lights dark at creation, so that any emission seen later comes from the start
        // event.
        lights->playOnEnable = false;
        auto& colours = course.Add<NewParticleColorOverPath>();
        colours.particle = *lights;
        colours.splineComputer = *line;
    });
    // The passing car must really be registered, or the check for the right car below would prove
    // nothing.
    ASSERT_FALSE(VehicleRegistry::Get().allVehicles.IsEmpty());
    car->SetPosition({50.0f, 0.5f, 2.0f});

    CheckPointEncounterPointersController::OnEncounterStart.Raise();
    Step();
    EXPECT_EQ(line->objectOnAPath, car) << "the player's car, not the first in the city";
    ASSERT_TRUE(line->playerProjectionSample);
    // 50 m along a way of 200 m is 0.25; the 2 m to the side do not count.
    EXPECT_NEAR(line->playerProjectionSample->percent, 0.25, 0.01);
    EXPECT_TRUE(lights->IsEmitting());

    CheckpointEncounterController::OnCheckPointEncounterEnd.Raise();
    EXPECT_FALSE(lights->IsEmitting()) << "a won run puts them out";
    // Winning stops the lights but leaves the car on the path; the link is dropped at the mode's
    // reset. The two events have separate duties.
    EXPECT_EQ(line->objectOnAPath, car);
    FreeRoamingMode::OnModeReset.Raise();
    EXPECT_FALSE(line->objectOnAPath);
}

TEST_F(EngineTest, ALineViewGrowsEachQueuedPointInAFifthOfASecond) {
    auto& view = Spawn<GridPathView>([](GridPathView& made) { made.lineRenderer = made.Owner().Add<LineRenderer>(); });
    Step();
    view.SetNewPointOnLineRenderer({0, 0, 0});
    view.SetNewPointOnLineRenderer({10, 0, 0});
    // The same point again on purpose: it must not add a third point or a segment of no length.
    view.SetNewPointOnLineRenderer({10, 0, 0});
    Step();
    EXPECT_EQ(view.pointsOnRenderer.Count(), 1) << "the first shows at once";
    Run(0.3f);
    ASSERT_EQ(view.lineRenderer->points.Count(), 2);
    // A segment takes 0.2 s. After 0.3 s it is half grown, so its growth began about 0.2 s in, and
    // x is close to 10 * 0.5 = 5.
    EXPECT_NEAR(view.lineRenderer->points[1].x, 5.0f, 1.5f) << "halfway through its segment";
    Run(0.2f);
    EXPECT_EQ(view.pointsOnRenderer.Last(), Vec3(10, 0, 0));
    // Long enough for a repeated point to have appeared, had it been queued.
    Run(0.5f);
    EXPECT_EQ(view.pointsOnRenderer.Count(), 2) << "a point already queued is queued once";

    // Points can be removed by index or by value. These two calls empty the line, and the third,
    // with an index beyond the end, must do nothing.
    view.RemovePointOnLIneRenderer(0);
    view.RemovePointOnLIneRenderer(Vec3(10, 0, 0));
    view.RemovePointOnLIneRenderer(3);
    EXPECT_TRUE(view.lineRenderer->points.IsEmpty());
    // Placed directly, not queued: the point is on the line without a step.
    view.SetPoiontOnFingerPoint({1, 2, 3});
    EXPECT_EQ(view.lineRenderer->points.Count(), 1);
}

TEST_F(RouteGuidanceTest, ParticlesSpreadEvenlyAndFadeBehindTheCar) {
    ParticleSystem* arrows = nullptr;
    ParticleColorOverPath* colours = nullptr;
    Build([&] {
        SceneObject& object = route->Owner().AddChild("Arrows");
        arrows = &object.Add<ParticleSystem>();
        // At 500 a second the 50 particles are out in a tenth of a second, and their 5 s of life
        // outlast the 3.5 s run, so the same 50 are there when they are checked.
        arrows->maxParticles = 50;
        arrows->emissionRate = 500.0f;
        arrows->startLifetime = 5.0f;
        // Without speed of their own, the particles can only be where the spreader puts them.
        arrows->startSpeed = 0.0f;
        // Alpha first, then time. Fully visible from end to end at first, so a change in the two
        // middle keys must come from the colouring.
        arrows->colorOverLifetime.alphaKeys = {{1.0f, 0.0f}, {1.0f, 0.3f}, {1.0f, 0.6f}, {1.0f, 1.0f}};
        colours = &object.Add<ParticleColorOverPath>();
        colours->particle = *arrows;
        colours->startColor = kWhite;
        colours->endColor = kClear;
        auto& spreader = object.Add<BezierParticleController>();
        spreader.particleSystem = *arrows;
        spreader.spline = route->m_SplineComputer;
        spreader.particleColorOverPath = *colours;
    });
    DriveCarToParkPlaceCommand::OnCarParkingCommandStart.Raise();
    // Longer than the route needs to flow out, so the particles are compared with a way that no
    // longer changes.
    Run(3.5f);
    ASSERT_EQ(*BezierParticleController::particleCount, 50);
    for (int index : {0, 10, 49}) {
        // Particle i belongs at i / 50 of the way, so 10 is at 0.2 and 49 at 0.98; none sits at
        // the very end.
        const SplineSample at = Way().Evaluate(index / 50.0);
        EXPECT_THAT(arrows->particles[static_cast<size_t>(index)].position, Near(at.position)) << index;
    }

    // Two fifths of the way along.
    const Vec3 place = Way().Evaluate(0.4).position;
    car->SetPosition(place);
    Step();
    const double progress = route->playerProjectionSample->percent;
    EXPECT_NEAR(progress, 0.4, 0.01);
    // Behind the car the colour is the clear one, 0.125 ahead of it fully white, and in between it
    // blends, so the way dissolves at the car without a hard edge.
    EXPECT_EQ(colours->GetColorOnPath(0, progress - 0.01), kClear);
    EXPECT_EQ(colours->GetColorOnPath(0, progress + 0.125), kWhite);
    EXPECT_GT(colours->GetColorOnPath(0, progress + 0.06).a, 0.3f);
    // The step after the projection was read gives the colouring time to write its progress into
    // the alpha keys.
    Step();
    const auto& keys = arrows->colorOverLifetime.alphaKeys;
    EXPECT_EQ(keys[1].alpha, 0.0f);
    EXPECT_NEAR(keys[1].time, progress, 1e-5);
    EXPECT_EQ(keys[2].alpha, 1.0f);
    // The fade ends at 1.15 times the progress: at 0.4 that is 0.46, so particles between 0.4 and
    // 0.46 are partly visible.
    EXPECT_NEAR(keys[2].time, progress * 1.15, 1e-5);
    EXPECT_EQ(keys[3].time, 1.0f) << "the others stay";
}

/// A spreader on a spline of those points, with its particle system on a child ten metres behind the start, found by
/// the spreader itself. The system makes twenty long-lived particles at once, two metres a second along its own z.
class SpreaderTest : public EngineTest {
protected:
    /// In a fresh run, so that one case leaves nothing behind for the next.
    void Make(const List<Vec3>& points, FunctionRef<void(BezierParticleController&, ParticleSystem&)> configure) {
        // Discards the objects of the previous case before new ones are built, so a caller must
        // not keep references from one Make to the next.
        Restart();
        Build([&] {
            SceneObject& object = SceneObject::Create("Way");
            object.Add<Spline>().SetPoints(points);
            system = object.AddChild("Arrows").Add<ParticleSystem>();
            system->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
            system->maxParticles = 20;
            // Twenty particles at 2000 a second take 0.01 s, well within the 0.1 s run below. With
            // a life of 100 s none is replaced during a test, so an index keeps meaning the same
            // particle.
            system->emissionRate = 2000.0f;
            system->startLifetime = 100.0f;
            system->startSpeed = 2.0f;
            // With no spread, unplaced particles travel straight along z, which is easy to tell
            // from a motion that the spreader gives them.
            system->coneAngle = 0.0f;
            spreader = object.Add<BezierParticleController>();
            // Called while the objects are still being built, so the settings are in place before
            // the first particle is made.
            configure(*spreader, *system);
        });
        Run(0.1f);
        // The spreader was given no system, so this shows that it found the one on the child. A
        // failed assertion here leaves Make but not the test that called it.
        ASSERT_EQ(spreader->particleSystem, system);
        ASSERT_EQ(system->particles.size(), 20u);
    }
    const Spline& Way() const { return *spreader->spline; }
    // The divisor matches maxParticles; change one and the other has to follow.
    Vec3 OnWay(int index) const { return Way().Evaluate(index / 20.0).position; }

    Ref<ParticleSystem> system;
    Ref<BezierParticleController> spreader;
};

const List<Vec3> kEastward{{0.0f, 0.0f, 0.0f}, {20.0f, 0.0f, 0.0f}, {40.0f, 0.0f, 0.0f}};

TEST_F(SpreaderTest, ThrownOffTheWaySquareToItAndThenLeftToTheSystem) {
    using Motion = BezierParticleController::MotionType;
    struct Case {
        Motion motion;
        bool up;  ///< Straight up, or anywhere round the way.
    };
    for (const Case& each : {Case{Motion::ByNormal, true}, Case{Motion::ByNormalRandomized, false}}) {
        SCOPED_TRACE(static_cast<int>(each.motion));
        Make(kEastward, [&](BezierParticleController& made, ParticleSystem&) {
            made.motionType = each.motion;
            made.emitPoint = BezierParticleController::EmitPoint::Random;
        });
        bool below = false;
        // Speed and direction are checked apart: the length stays at the system's 2 m/s, while the
        // direction must have no part along x, the way's own direction.
        for (const Particle& particle : system->particles) {
            EXPECT_NEAR(Length(particle.velocity), 2.0f, 1e-3f);
            EXPECT_NEAR(particle.velocity.x, 0.0f, 1e-3f) << "square to the way";
            if (each.up) {
                EXPECT_NEAR(particle.velocity.y, 2.0f, 1e-3f);
            }
            below = below || particle.velocity.y < 0.0f;
            // Born on the way, and gone as far as its speed took it since.
            const float age = particle.startLifetime - particle.remainingLifetime;
            const Vec3 born = particle.position - particle.velocity * age;
            // Traced back over its age, a particle must come out on the line y = 0, z = 0. Its x
            // is left open, since the emit point is random.
            EXPECT_NEAR(born.y, 0.0f, 1e-3f);
            EXPECT_NEAR(born.z, 0.0f, 1e-3f);
        }
        EXPECT_EQ(below, !each.up) << "the randomized kind goes all round";
        // A copy, not a reference, because the particle in the system moves on during the next
        // run.
        const Particle first = system->particles[0];
        Run(0.5f);
        // At 2 m/s, half a second takes it 1 m further. A spreader that placed it anew each frame
        // would have set it back on the way.
        EXPECT_THAT(system->particles[0].position, Near(first.position + first.velocity * 0.5f)) << "not pulled back";
    }
}

TEST_F(SpreaderTest, UntilACameraSeesThemPausedParticlesAreLeftWhereTheyAre) {
    struct Case {
        bool pause;
        std::optional<Vec3> lookAlong;  ///< From 20 m above the emitter and behind it, if there is a camera.
        bool placed;
    };
    // Without pausing, no camera is needed. With pausing, having no camera counts as unseen, and
    // so does one that looks away; just the one looking down at the emitter gets the particles
    // placed.
    const Case cases[] = {
        {false, std::nullopt, true},
        {true, std::nullopt, false},
        {true, Vec3(0.0f, -1.0f, 1.0f), true},
        {true, Vec3(0.0f, 1.0f, -1.0f), false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.pause << " " << each.lookAlong.has_value() << " " << each.placed);
        Make(kEastward, [&](BezierParticleController& made, ParticleSystem&) {
            made.pauseWhenNotVisible = each.pause;
            if (!each.lookAlong) return;
            Transform& camera = SceneObject::Create("Camera").Add<Camera>().GetTransform();
            camera.SetPosition({0.0f, 20.0f, -30.0f});
            camera.SetRotation(LookRotation(*each.lookAlong));
        });
        // A direction with negative y looks down from 20 m at the emitter; the other one points up
        // and away from it.
        EXPECT_EQ(system->IsVisible(), each.lookAlong && each.lookAlong->y < 0.0f);
        // The emitter is 10 m behind the start of the way, so a particle that was not placed is
        // far outside the 1 cm.
        EXPECT_EQ(Distance(system->particles[5].position, OnWay(5)) < 0.01f, each.placed);
    }
}

TEST_F(SpreaderTest, ParticlesTurnWithTheWayOrKeepTheirSetRotation) {
    // Up a slope to the north-east, in a system that carries its particles with its turned and moved object.
    const List<Vec3> climb{{0.0f, 0.0f, 0.0f}, {10.0f, 5.0f, 10.0f}, {20.0f, 10.0f, 20.0f}};
    for (const bool turns : {true, false}) {
        Make(climb, [&](BezierParticleController& made, ParticleSystem& arrows) {
            made.apply3DRotation = turns;
            made.rotationOffset = {0.0f, 30.0f, 5.0f};
            // In local space the stored positions and velocities are relative to the system's
            // object, which is turned and moved. The checks therefore bring them to world space
            // through its transform before comparing.
            arrows.space = ParticleSystem::Space::Local;
            arrows.GetTransform().SetRotation(FromYaw(70.0f));
        });
        const Transform& frame = system->GetTransform();
        for (int index : {0, 7, 19}) {
            SCOPED_TRACE(testing::Message() << turns << " " << index);
            const Particle& particle = system->particles[static_cast<size_t>(index)];
            EXPECT_THAT(frame.TransformPoint(particle.position), Near(OnWay(index)));
            const Vec3 ahead = Way().Evaluate(index / 20.0).forward;
            // The velocity is the way's forward vector itself, not the start speed along the
            // system's z, so it points up the slope with the path.
            EXPECT_THAT(frame.TransformDirection(particle.velocity), Near(ahead));
            if (turns) {
                // The offset of 30 and 5 degrees is set here too, yet the particle faces along the
                // way; the offset does not turn it aside.
                EXPECT_THAT(FromEuler(particle.rotation) * kForward, Near(ahead));
            } else {
                // With turning off, the offset is the whole rotation, the same for a particle
                // anywhere on the way.
                EXPECT_EQ(particle.rotation, Vec3(0.0f, 30.0f, 5.0f));
            }
        }
    }
}

TEST_F(EngineTest, AResetSpreaderRunsLateWithTheSystemOnItsOwnObject) {
    auto& spreader = Spawn<BezierParticleController>([](BezierParticleController& made) {
        made.Owner().AddChild("Below").Add<ParticleSystem>();
        // Set to something other than Late, so that the change made by Reset can be seen.
        made.pass = SplineUser::Pass::Frame;
    });
    const Ref<ParticleSystem> below = spreader.particleSystem;
    ASSERT_TRUE(below) << "at creation it takes the one below";
    spreader.Reset();
    EXPECT_EQ(spreader.pass, SplineUser::Pass::Late);
    EXPECT_EQ(spreader.particleSystem, below) << "a set system stays";

    // Cleared so that Reset has to look again. Both the object and its child now carry a system,
    // and the one on the object itself must win.
    spreader.particleSystem = nullptr;
    const Ref<ParticleSystem> own = spreader.Owner().Add<ParticleSystem>();
    spreader.Reset();
    EXPECT_EQ(spreader.particleSystem, own);
}

}  // namespace
