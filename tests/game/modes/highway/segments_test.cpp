/*
 * Lays chains of box-shaped segments and checks where the spawner puts them, how it numbers and
 * recycles them, how the handler turns the car's travel into steps, and which lanes ask for
 * traffic. Lay spawns a spawner with a single variant and runs one frame; Chain then reads its
 * queue back as pairs of z and id. Most tests raise the static step and reset events themselves,
 * so a car and a handler appear only where the steps are under test. Listeners to events of the
 * first layout have to subscribe before Lay is called.
 */
#include "engine/render/mesh_builder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/template.hpp"
#include "game/modes/highway/long_distance_mode.hpp"
#include "game/modes/highway/segment_element_base.hpp"
#include "game/modes/highway/segment_spawner.hpp"
#include "game/modes/highway/segment_spawner_handler.hpp"
#include "game/modes/highway/segments_controller.hpp"
#include "game/modes/spawning/car_spawner.hpp"
#include "support/engine_test.hpp"

namespace {

/// A segment that draws a box of that length from z 0, with one lane on each side.
Template PlainSegment(float length, float scaleZ = 1.0f) {
    // Length and scale are captured by value, so the builder stays valid if it runs after this
    // function has returned.
    return Template("Plain segment", [length, scaleZ](SceneObject& root) {
        auto& element = root.Add<SegmentElementBase>();
        // The scale sits on the root, so the drawn box grows with it: 60.5 at a scale of 1.9
        // measures 114.95 in the world.
        root.GetTransform().SetLocalScale({1.0f, 1.0f, scaleZ});
        SceneObject& env = root.AddChild("Env");
        MeshBuilder box;
        box.Box({0.0f, -0.5f, length / 2.0f}, {20.0f, 1.0f, length});
        env.AddChild("Road").Add<MeshRenderer>(box.Build(), Material::Matte());
        element.parentOfEnv = env;
        element.playerSpawnPoint = root.AddChild("Spawn", {5.0f, 0.5f, 20.0f}).GetTransform();
        for (const bool isRight : {false, true}) {
            SceneObject& side = root.AddChild(isRight ? "Right" : "Left");
            (isRight ? element.rightLanesParent : element.leftLanesParent) = side.GetTransform();
            SceneObject& lane = side.AddChild("Lane");
            lane.Add<SegmentLaneBase>().ID = 1;
            lane.AddChild("Enter").Add<WayPointCell>().isEnter = true;
            lane.AddChild("Exit").Add<WayPointCell>();
        }
    });
}

class Segments : public EngineTest {
protected:
    // Copies exceed the chain in every test here: the default 12 serve chains of up to 10, and the
    // chain of 30 asks for 40.
    SegmentSpawner& Lay(int chain, float length = 100.0f, int copies = 12, float scaleZ = 1.0f) {
        SegmentSpawner& spawner = Spawn<SegmentSpawner>([&](SegmentSpawner& made) {
            made.amountToPoolPerVariants = copies;
            made.maxNumberOfSegments = chain;
            made.variantsToPool = {PlainSegment(length, scaleZ)};
            made.segementsParent = SceneObject::Create("Segments").GetTransform();
            made.spaceBetweenSegments = 50.0f;
        });
        Step();
        return spawner;
    }

    /// The z of each placed segment, in the order of the queue, and their ids.
    static std::vector<std::pair<float, int>> Chain(const SegmentSpawner& spawner) {
        std::vector<std::pair<float, int>> chain;
        for (const Ref<ISegment>& segment : spawner.queueOfSegments) {
            chain.emplace_back(segment->GetSegmentSceneObject().GetTransform().Position().z, segment->GetSegmentID());
        }
        return chain;
    }
};

TEST_F(Segments, TheFirstLayoutRunsUpFromItsStartAndPutsTheCarOnTheMiddleSegment) {
    CarSpawner& cars = Spawn<CarSpawner>([](CarSpawner& made) { made.defaulPosition = made.GetTransform(); });
    std::vector<int> spawnedOn;
    // Subscribed before Lay because these events are raised during the layout; a later listener
    // would find both results empty.
    const Subscription hearingPlayerSpawnSegment = SegmentSpawner::OnPlayerSpawnSegment.Subscribe(
        [&](ISegment& segment) { spawnedOn.push_back(segment.GetSegmentID()); });
    int afterSpawn = 0;
    const Subscription hearingSegmentsAfterSpawn = SegmentSpawner::OnSegmentsAfterSpawn.Subscribe(
        [&](const List<Ref<ISegment>>& placed) { afterSpawn = placed.Count(); });

    const SegmentSpawner& spawner = Lay(7);
    using Placed = std::vector<std::pair<float, int>>;
    EXPECT_EQ(Chain(spawner), (Placed{{50, 1}, {150, 2}, {250, 3}, {350, 4}, {450, 5}, {550, 6}, {650, 7}}));
    EXPECT_EQ(spawnedOn, std::vector<int>{4});
    EXPECT_EQ(afterSpawn, 7);
    // The middle segment lies at z 350 and its spawn point 20 further on, which gives 370.
    EXPECT_EQ(cars.defaulPosition->Position(), Vec3(5.0f, 0.5f, 370.0f));
    EXPECT_EQ(spawner.pooledObjects.Count(), 12);
}

// The expected index is (chain + 1) / 2 with halves going to the even neighbour: 4 gives 2.5 and
// so 2, 6 gives 3.5 and so 4, and a chain of 1 still gets index 1.
TEST_F(Segments, TheSpawnSegmentIsTheMiddleOneRoundedToEven) {
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 3},
                                         {6, 4}, {7, 4}, {8, 4}, {9, 5}, {10, 6}};
    for (const auto& [chain, spawn] : cases) {
        SCOPED_TRACE(chain);
        Restart();
        EXPECT_EQ(Lay(chain).middleSegmentIndex, spawn);
    }
}

// A box 99.8 long advances the chain by 99; the box of one scaled by 1.9 is cut, and the scale counts as 1.
TEST_F(Segments, LengthsAreCutToWholeMetres) {
    const std::tuple<float, float, float> cases[] = {
        {99.8f, 1.0f, 99.0f}, {100.4f, 1.0f, 100.0f}, {60.5f, 1.9f, 114.0f}};
    for (const auto& [length, scale, step] : cases) {
        Restart();
        const auto chain = Chain(Lay(3, length, 12, scale));
        // Both gaps are checked because the cut applies to each step: at 99.8 the third segment
        // lies 198 past the first, not 199.
        EXPECT_FLOAT_EQ(chain[1].first - chain[0].first, step);
        EXPECT_FLOAT_EQ(chain[2].first - chain[1].first, step);
    }
}

TEST_F(Segments, StepsMoveTheFarEndToTheNearOneAndRecycleIt) {
    SegmentSpawner& spawner = Lay(4);
    std::vector<float> despawned;
    const Subscription hearingSegmentDespawn = SegmentSpawner::OnSegmentDespawn.Subscribe(
        [&](ISegment& segment) { despawned.push_back(segment.GetSegmentSceneObject().GetTransform().Position().z); });
    using Placed = std::vector<std::pair<float, int>>;

    SegmentSpawnerHandler::OnSpawnBack.Raise();
    EXPECT_EQ(Chain(spawner), (Placed{{150, 1}, {250, 2}, {350, 3}, {450, 4}}));
    // Back again: the segment that the forward step placed goes, and ids run down the chain.
    SegmentSpawnerHandler::OnSpawnFront.Raise();
    EXPECT_EQ(Chain(spawner), (Placed{{50, 4}, {150, 3}, {250, 2}, {350, 1}}));
    EXPECT_EQ(despawned, (std::vector<float>{50, 450}));
    EXPECT_EQ(spawner.listOfActiveSegments.Count(), 4);
    int placed = 0;
    // Counts the active copies in the whole pool, so a segment that left the chain but stayed
    // visible would show up as a fifth.
    for (const Ref<ISegment>& copy : spawner.pooledObjects) placed += copy->GetSegmentSceneObject().IsActive();
    EXPECT_EQ(placed, 4);
}

TEST_F(Segments, ARestartLaysTheChainAgainWhereItBegan) {
    SegmentSpawner& spawner = Lay(4);
    // Five steps carry the start of the chain from 50 to 550, so the reset has a real distance to
    // undo.
    for (int i = 0; i < 5; ++i) SegmentSpawnerHandler::OnSpawnBack.Raise();
    LongDistanceMode::OnModeReset.Raise();
    using Placed = std::vector<std::pair<float, int>>;
    EXPECT_EQ(Chain(spawner), (Placed{{50, 1}, {150, 2}, {250, 3}, {350, 4}}));
}

TEST_F(Segments, TheHandlerStepsOnceAFrameByWholeStepsFromTheSpawn) {
    auto& handler = Spawn<SegmentSpawnerHandler>();
    Transform& car = SceneObject::Create("Car").GetTransform();
    car.SetPosition({0.0f, 0.0f, 1000.0f});
    // The car has to stand at 1000 before this is raised: it has moved on by the first frame, yet
    // the steps are counted from 1000.
    CarSpawner::OnSpawnFinished.Raise(car);
    std::vector<char> steps;
    const Subscription hearingSpawnBack = SegmentSpawnerHandler::OnSpawnBack.Subscribe([&] { steps.push_back('+'); });
    const Subscription hearingSpawnFront = SegmentSpawnerHandler::OnSpawnFront.Subscribe([&] { steps.push_back('-'); });

    // Each row: where the car is, and the steps that the next frame announces.
    const std::pair<float, std::string> cases[] = {{1099.9f, ""},  {1100.0f, "+"}, {1350.0f, "+"}, {1350.0f, ""},
                                                   {1000.0f, "-"}, {900.1f, ""},   {900.0f, "-"},  {905.0f, "+"}};
    // The offset from 1000 is divided by 100 and cut towards zero. Going from 1100 to 1350 moves
    // the count from 1 to 3 but announces one step, and staying there announces none. At 900.1 the
    // count is still 0, at 900 it is -1, and at 905 it is back to 0, hence the plus.
    for (const auto& [z, expected] : cases) {
        SCOPED_TRACE(z);
        steps.clear();
        car.SetPosition({0.0f, 0.0f, z});
        Step();
        EXPECT_EQ(std::string(steps.begin(), steps.end()), expected);
    }
    EXPECT_EQ(handler.counter, 0);
    LongDistanceMode::OnModeReset.Raise();
    EXPECT_EQ(handler.counter, 0);
}

TEST_F(Segments, LanesAreFoundByIdOnTheirSideAndGiveTheirEnds) {
    SegmentSpawner& spawner = Lay(2);
    const ISegment& segment = *spawner.listOfActiveSegments[0];
    ASSERT_TRUE(segment.GetRightLane(1));
    // The side has one lane, with id 1, so a lookup by position instead of by id would wrongly
    // find it here.
    EXPECT_FALSE(segment.GetRightLane(0));
    EXPECT_EQ(segment.GetAllLeftLane().Count(), 1);
    const ILane& lane = *segment.GetLeftLane(1);
    EXPECT_EQ(lane.GetAllWayPoints().Count(), 2);
    EXPECT_EQ(lane.GetEnterWayPoint()->Owner().name, "Enter");
    EXPECT_EQ(lane.GetExitWayPoint()->Owner().name, "Exit");
}

// Every segment of the first layout asks for cars, two lanes in three; one placed later, only beyond the range.
TEST_F(Segments, TrafficIsAskedForOnTwoLanesInThreeAndNeverTooNearThePlayer) {
    // Spawned ahead of the chain so that it hears the first layout, whose requests are counted
    // below.
    auto& controller = Spawn<SegmentsController>([](SegmentsController& made) { made.rangeOfSegmentToSpawnAI = 2; });
    int requests = 0;
    const Subscription hearingRequestBot = SegmentsController::OnRequestBot.Subscribe(
        [&](ISegment&, ILane& lane, bool) { requests += lane.GetID() == 1; });
    SegmentSpawner& spawner = Lay(30, 100.0f, 40);
    // Thirty segments with two lanes each make 60 lanes, so two in three comes to about 40; the
    // bounds leave room for chance.
    EXPECT_GT(requests, 30);
    EXPECT_LT(requests, 50);
    EXPECT_EQ(controller.playerCurrentSegment->GetSegmentID(), 16);

    // Drops the requests of the first layout, so that only the raises below count.
    requests = 0;
    const Ref<ISegment> near = spawner.listOfActiveSegments[17];  // Id 18, two from the player's.
    for (int i = 0; i < 50; ++i) SegmentSpawner::OnSegmentSpawnAfterInit.Raise(*near);
    EXPECT_EQ(requests, 0);
    // Id 19 is three from the player's 16 and so the first beyond the range of 2. Sixty raises
    // over two lanes make 120 chances, about 80 requests.
    const Ref<ISegment> far = spawner.listOfActiveSegments[18];
    for (int i = 0; i < 60; ++i) SegmentSpawner::OnSegmentSpawnAfterInit.Raise(*far);
    EXPECT_GT(requests, 60);
    EXPECT_LT(requests, 100);
}

}  // namespace
