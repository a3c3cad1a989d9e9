/*
 * Asks rays, casts and overlaps about small scenes whose distances can be worked out by hand.
 * Blocks are one unit wide unless sized, so a block at z has its near face at z - 0.5. Box queries
 * take half extents, while BoxCollider takes full sizes. Names turns found colliders into text so
 * that their order can be compared.
 */
#include "engine/physics/physics_fixture.hpp"

#include <set>

using testing::ElementsAre;

namespace {

using QueryTest = PhysicsTest;

std::vector<std::string> Names(const List<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    for (const Ref<Collider>& collider : colliders) names.push_back(collider->Owner().name);
    return names;
}

TEST_F(QueryTest, EveryShapeIsFoundAtItsScaledSurface) {
    const std::vector<Vec3> pyramid = {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}, {0, 0, 1}};
    // Each shape reaches 1 unit towards the ray before scaling. With scale 2 and the centre 10
    // away, the near surface is at 10 - 2 = 8 for all of them. The mesh uses just the pyramid's
    // square base, split into two triangles.
    const std::function<void(SceneObject&)> shapes[] = {
        [](SceneObject& object) { object.Add<BoxCollider>(Vec3(2)); },
        [](SceneObject& object) { object.Add<SphereCollider>(1.0f); },
        [](SceneObject& object) { object.Add<CapsuleCollider>(1.0f, 5.0f); },
        [&](SceneObject& object) { object.Add<ConvexCollider>(pyramid); },
        [&](SceneObject& object) {
            auto& mesh = object.Add<MeshCollider>();
            mesh.vertices = pyramid;
            mesh.indices = {0, 1, 2, 0, 2, 3};
        },
    };
    const Vec3 start(300, 2, -500);
    for (const auto& addShape : shapes) {
        SceneObject& target = At("Target", start + kForward * 10.0f);
        target.GetTransform().SetLocalScale(Vec3(2));
        addShape(target);

        // The direction has length 3, yet distances come back in world units, not in multiples of
        // it.
        const auto ray = physics::Raycast({start, {0, 0, 3}});
        ASSERT_TRUE(ray);
        EXPECT_NEAR(ray->distance, 8.0f, 0.01f);
        EXPECT_THAT(ray->normal, IsNear(-kForward, 0.01f));
        EXPECT_FALSE(physics::Raycast({start, kForward}, 7.9f));
        // Casts report how far the shape travels, so its radius comes off: 8 - 0.5 = 7.5, and 8 -
        // 1 = 7 for the capsule.
        EXPECT_NEAR(physics::SphereCast({start, 0.5f}, kForward, 20).value().distance, 7.5f, 0.01f);
        EXPECT_NEAR(physics::CapsuleCast({start - kUp, start + kUp, 1}, kForward, 20).value().distance, 7.0f, 0.01f);
        EXPECT_THAT(target.Get<Collider>()->ClosestPoint(start), IsNear(start + kForward * 8.0f, 0.01f));
        // Starts behind the near surface. A solid shape does not report its far side, and the flat
        // mesh is already passed.
        EXPECT_FALSE(physics::Raycast({start + kForward * 9.0f, kForward})) << "it starts inside";

        List<Ref<Collider>> found;
        EXPECT_EQ(physics::OverlapSphere({start, 7.9f}, found), 0);
        EXPECT_EQ(physics::OverlapSphere({start, 8.1f}, found), 1);
        EXPECT_EQ(physics::OverlapBox({start, Vec3(7.9f)}, found), 0);
        // Turned by 45 degrees the box reaches 7.9 * 1.41, about 11.2, with its edge, where the
        // straight one stops at 7.9.
        EXPECT_EQ(physics::OverlapBox({start, Vec3(7.9f), FromYaw(45)}, found), 1);
        // Takes the target out of the queries, so the next shape is met alone at the same spot.
        target.SetActive(false);
    }
}

TEST_F(QueryTest, FiltersChooseWhatARayHits) {
    Zone("Zone", {0, 0, 2}, Vec3(1));
    auto& car = At("Car", {0, 0, 4}).Add<RigidBody>();
    car.Owner().AddChild("Shell").Add<BoxCollider>();
    Block("Wall", {0, 0, 6});
    SceneObject& cell = Block("Cell", {0, 0, 8}).Owner();
    const auto first = [](const QueryFilter& filter) {
        const auto hit = physics::Raycast({}, kInfinity, filter);
        // Tells the object holding the collider from the hit's object, which is the body's:
        // "Shell/Car" for a child collider, and the same name twice for scenery.
        return hit ? hit->collider->Owner().name + "/" + hit->object->name : "";
    };

    EXPECT_EQ(first({}), "Zone/Zone");
    EXPECT_EQ(first({.triggers = Triggers::Ignore}), "Shell/Car");
    EXPECT_EQ(first({.triggers = Triggers::Ignore, .ignoredBody = &car}), "Wall/Wall");
    // Shell is passed over because it belongs to a body, without naming that body.
    EXPECT_EQ(first({.triggers = Triggers::Ignore, .sceneryOnly = true}), "Wall/Wall");
    EXPECT_EQ(first({.layers = {31}}), "");
    // Layers are read at query time: the same filter found nothing until Cell was moved.
    cell.SetLayer(31);
    EXPECT_EQ(first({.layers = {31}}), "Cell/Cell");
}

TEST_F(QueryTest, ABoxCastReportsWhatItStartsInAndASphereCastDoesNot) {
    Block("Far", {0, 0, 9});
    Block("Around", {0, 0, -0.5f});
    // The cast box reaches x = 1. Near starts at 0.7 and is hit, while Beside starts at 1.1 and is
    // missed.
    Block("Near", {1.2f, 0, 4});
    Block("Beside", {1.6f, 0, 6});
    List<RaycastHit> hits;
    ASSERT_EQ(physics::BoxCast({{}, Vec3(1)}, kForward, 20, hits), 3);
    EXPECT_EQ(hits[0].distance, 0.0f);
    // From the box's front at z = 1 to Near's face at 3.5. Around overlaps the start and so comes
    // first, at 0.
    EXPECT_NEAR(hits[1].distance, 2.5f, 0.01f);
    EXPECT_EQ(hits[2].object->name, "Far");
    // Even a cast of no length reports what it starts in, here limited to one hit.
    ASSERT_EQ(physics::BoxCast({{}, Vec3(1)}, kForward, 0, hits, {}, 1), 1);
    EXPECT_EQ(hits[0].object->name, "Around");
    // The sphere overlaps Around at its start and ignores it, and its radius of 0.3 passes beside
    // Near.
    EXPECT_EQ(physics::SphereCast({{}, 0.3f}, kForward, 20).value().object->name, "Far");
}

TEST_F(QueryTest, OverlapsComeNearestFirstOrShuffledByFrame) {
    // Each zone sits at twice its number, so 30 is at x = 60, far outside the radius of 20.
    for (const int place : {3, 1, 4, 2, 30}) Zone(std::to_string(place), {2.0f * place, 0, 0}, Vec3(1));
    List<Ref<Collider>> found;
    physics::OverlapSphere({{}, 20}, found, {}, 3);
    EXPECT_THAT(Names(found), ElementsAre("1", "2", "3"));

    std::set<std::string> firsts;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        // The order changes with the frame, hence the Step before each query. With room for one
        // result, all four zones in range must get their turn as the first.
        physics::OverlapSphere({{}, 20}, found, {}, 1, OverlapOrder::Shuffled);
        firsts.insert(Names(found).at(0));
    }
    EXPECT_THAT(firsts, ElementsAre("1", "2", "3", "4"));
}

TEST_F(QueryTest, ACapsuleCanWalkOnAHugeFloorToTheMillimetre) {
    Ground();
    const auto standingAt = [](float height) {
        const Vec3 feet(1234.5f, height, -987.6f);
        // The lower centre is one radius above the feet, so height is the gap between the
        // capsule's bottom and the floor.
        return physics::Capsule{feet + kUp * 0.3f, feet + kUp * 1.5f, 0.3f};
    };
    EXPECT_NEAR(physics::CapsuleCast(standingAt(0.02f), -kUp, 1).value().distance, 0.02f, 1e-3f);
    // Skimming just above the floor is no hit. When sunk in, moving out is free, while moving
    // deeper hits at distance 0.
    EXPECT_FALSE(physics::CapsuleCast(standingAt(0.02f), kForward, 5));
    EXPECT_FALSE(physics::CapsuleCast(standingAt(-0.1f), kUp, 5));
    EXPECT_EQ(physics::CapsuleCast(standingAt(-0.1f), -kUp, 5).value().distance, 0.0f);

    List<Penetration> found;
    // 0.5 is more than the radius, so the lower centre is already under the floor, and the way out
    // must still be up.
    for (const float depth : {0.05f, 0.5f}) {
        ASSERT_EQ(physics::FindPenetrations(standingAt(-depth), found), 1);
        EXPECT_NEAR(found[0].depth, depth, 1e-3f);
        EXPECT_THAT(found[0].normal, IsNear(kUp, 1e-3f));
    }
}

}  // namespace
