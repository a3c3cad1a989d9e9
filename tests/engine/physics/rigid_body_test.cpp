/*
 * Runs bodies for set times and compares where they end with hand-worked positions. Steps last
 * 0.02 seconds, so speed times 0.02 is the distance covered in one. PoseProbe records the pose
 * seen in physics steps and in late updates, and TouchRecorder the contacts. Most bodies float,
 * which leaves contacts and velocity as the only things that move them.
 */
#include "engine/physics/joint.hpp"
#include "engine/physics/physics_fixture.hpp"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using RigidBodyTest = PhysicsTest;

class PoseProbe final : public Component {
public:
    std::vector<float> inSteps;
    std::vector<float> inLateSteps;

private:
    // Runs once per physics step, LateUpdate once per frame, so the two lists differ in length
    // when the rates do.
    void PhysicsUpdate() override { inSteps.push_back(GetTransform().Position().z); }
    void LateUpdate() override { inLateSteps.push_back(GetTransform().Position().z); }
};

TEST_F(RigidBodyTest, FallsRestsSleepsAndFallsAgainWhenTheGroundGoes) {
    BoxCollider& ground = Ground();
    RigidBody& crate = Crate("Crate", {0, 3, 0});
    Run(4.0f);
    EXPECT_THAT(crate.GetTransform().Position(), IsNear({0, 0.5f, 0}, 0.02f));
    EXPECT_TRUE(crate.IsSleeping());

    // The sleeping crate must wake when its support is switched off. The tolerance leaves room for
    // a step of gravity, about 0.2.
    ground.SetEnabled(false);
    Run(1.0f);
    EXPECT_NEAR(crate.Velocity().y, -9.81f, 0.3f);
}

TEST_F(RigidBodyTest, ChildCollidersMakeOneBodyAndAContactNamesBoth) {
    auto& onWall = Block("Wall", {0, 0, 10}, {2, 2, 1}).Owner().Add<TouchRecorder>();
    SceneObject& car = At("Car", {});
    car.AddChild("Tail", {0, 0, -2}).Add<BoxCollider>();
    auto& onNose = car.AddChild("Nose", {0, 0, 2}).Add<TouchRecorder>();
    onNose.Owner().Add<BoxCollider>();
    auto& onCar = car.Add<TouchRecorder>();
    // Added after the child colliders, which it must gather into one body.
    auto& body = car.Add<RigidBody>();
    body.useGravity = false;
    body.SetVelocity({0, 0, 8});

    Run(1.5f);
    // The wall's face is at 9.5 and the nose reaches 2.5 ahead of the car: 9.5 - 2.5 = 7.
    EXPECT_NEAR(car.GetTransform().Position().z, 7.0f, 0.1f);
    ASSERT_THAT(onWall.log, ElementsAre("hit Nose"));
    // The collider is Nose, but the object is the one carrying the body.
    EXPECT_EQ(onWall.hits[0].object.Get(), &car);
    // Other's velocity minus one's own, as it was before the impact, so the car sees the opposite
    // sign. The normal points from the other collider towards the receiver.
    EXPECT_THAT(onWall.hits[0].relativeVelocity, IsNear({0, 0, 8}, 0.01f));
    EXPECT_THAT(onWall.hits[0].normal, IsNear(kForward, 0.01f));
    EXPECT_THAT(onNose.log, ElementsAre("hit Wall"));
    EXPECT_THAT(onCar.hits.at(0).relativeVelocity, IsNear({0, 0, -8}, 0.01f));

    body.SetVelocity({0, 0, -2});
    Run(0.5f);
    EXPECT_THAT(onCar.log, ElementsAre("hit Wall", "part Wall"));
}

TEST_F(RigidBodyTest, LayersThatIgnoreEachOtherNeitherBlockNorTrigger) {
    constexpr Layer kGhosts = 5;
    physics::SetLayersCollide(kGhosts, 0, false);
    Block("Wall", {0, 0, 3});
    Zone("Zone", {0, 0, 5}, Vec3(1));
    RigidBody& ghost = Floating("Ghost", {}, {0, 0, 5});
    ghost.Owner().SetLayer(kGhosts);
    auto& recorder = ghost.Owner().Add<TouchRecorder>();
    Run(2.0f);
    // 5 per second for 2 seconds is 10, reached only if the wall did not slow the ghost.
    EXPECT_GT(ghost.GetTransform().Position().z, 9.0f);
    EXPECT_THAT(recorder.log, IsEmpty());
}

TEST_F(RigidBodyTest, StepsSeeTheTruePoseAndLateStepsAnEvenOne) {
    // More frames than steps, so some frames have no step and must show a pose in between.
    frameRate = 120.0f;
    auto& probe = Floating("Mover", {}, {0, 0, 12}).Owner().Add<PoseProbe>();
    Run(0.5f);
    // 12 * 0.02 = 0.24 per step. The first entry is 0, as the callback comes before the body
    // moves.
    for (size_t i = 0; i < probe.inSteps.size(); ++i) EXPECT_NEAR(probe.inSteps[i], 0.24f * i, 1e-3f);
    // Late updates advance evenly by 12 / 120 = 0.1. The first frames are left out, while the
    // blending gets going.
    for (size_t i = 5; i < probe.inLateSteps.size(); ++i) {
        EXPECT_NEAR(probe.inLateSteps[i] - probe.inLateSteps[i - 1], 0.1f, 1e-3f);
    }
}

TEST_F(RigidBodyTest, WritingTheTransformTeleportsAndReactivatingStops) {
    frameRate = 60.0f;
    RigidBody& body = Floating("Mover", {}, {0, 0, 10});
    Run(0.25f);
    body.GetTransform().SetPosition({50, 0, 0});
    // The ray must find the body at its new place before any step has run.
    EXPECT_TRUE(physics::Raycast({{50, 5, 0}, -kUp}));
    Step();
    // At 60 frames a frame may hold one step or none, so z may be anywhere from 0 to 10 * 0.02 =
    // 0.2. The teleport keeps the velocity.
    EXPECT_THAT(body.GetTransform().Position(), IsNear({50, 0, 0.1f}, 0.11f));
    EXPECT_THAT(body.Velocity(), IsNear({0, 0, 10}));

    body.Owner().SetActive(false);
    body.GetTransform().SetPosition({-7, 0, 0});
    body.Owner().SetActive(true);
    Run(0.25f);
    // Switching off and on drops the velocity, so the body stays where it was put.
    EXPECT_THAT(body.GetTransform().Position(), IsNear({-7, 0, 0}));
}

TEST_F(RigidBodyTest, AContinuousBodyIsStoppedByAThinWallAtAnySpeed) {
    Block("Wall", {0, 0, 20}, {400, 4, 0.05f});
    // At 400 the body covers 8 units in a step, far more than the wall's 0.05. The diagonal one
    // also slides along the wall.
    for (const Vec3& velocity : {Vec3(0, 0, 30), Vec3(0, 0, 97), Vec3(60, 0, 60), Vec3(0, 0, 400)}) {
        RigidBody& bullet = Floating("Bullet", {}, velocity);
        bullet.continuous = true;
        auto& recorder = bullet.Owner().Add<TouchRecorder>();
        Run(1.0f);
        EXPECT_LT(bullet.GetTransform().Position().z, 19.6f);
        EXPECT_THAT(recorder.hits.at(0).relativeVelocity, IsNear(-velocity, 0.1f));
        // The next bullet starts at the same spot, so this one has to be gone first.
        Destroy(bullet.Owner());
        Step();
    }
}

TEST_F(RigidBodyTest, AFrozenPropBlocksAGentleHitAndGivesWayToAHardOne) {
    class Prop final : public Component {
        void OnCollisionEnter(const Collision& collision) override {
            if (Length(collision.relativeVelocity) >= 3.0f) Get<RigidBody>()->freezePosition = false;
        }
    };
    RigidBody& prop = Floating("Prop", {0, 0, 2});
    prop.freezePosition = true;
    prop.freezeRotation = true;
    // Matches the threshold in Prop: a hit fast enough to pass through the frozen body is also the
    // one that unfreezes it. With different values one could happen without the other.
    prop.Get<Collider>()->giveWaySpeed = 3.0f;
    prop.Owner().Add<Prop>();
    RigidBody& car = Floating("Car", {}, {0, 0, 2});
    car.mass = 1000.0f;
    car.continuous = true;
    Run(1.0f);
    EXPECT_NEAR(car.GetTransform().Position().z, 1.0f, 0.05f);
    EXPECT_THAT(prop.GetTransform().Position(), IsNear({0, 0, 2}));

    car.GetTransform().SetPosition({0, 0, -5});
    car.SetVelocity({0, 0, 20});
    Run(1.0f);
    // The car weighs 1000 and loses almost no speed, as if it had never met a fixed body.
    EXPECT_GT(car.Velocity().z, 19.0f);
    EXPECT_GT(Length(prop.Velocity()), 10.0f);
}

TEST_F(RigidBodyTest, RemovingTheBodyLeavesSceneryThatStillBlocks) {
    RigidBody& prop = Crate("Prop", {0, 0, 3});
    Collider& collider = *prop.Get<Collider>();
    // Destroys the component alone; passing its owner would take the collider along, which is used
    // below.
    Destroy(Ref<Component>(prop));
    Step();
    RigidBody& mover = Floating("Mover", {}, {0, 0, 3});
    Run(2.0f);
    EXPECT_FALSE(collider.Body());
    EXPECT_NEAR(mover.GetTransform().Position().z, 2.0f, 0.05f);
}

TEST_F(RigidBodyTest, ANestedLimbFollowsWhileKinematicAndHangsFromItsJointWhenLetGo) {
    RigidBody& trunk = Crate("Trunk", {0, 5, 0});
    trunk.isKinematic = true;
    SceneObject& arm = trunk.Owner().AddChild("Arm", {1, 0, 0});
    // The box is shifted by half its length, so the arm's origin, where it hangs, is at one end.
    arm.Add<BoxCollider>(Vec3(1, 0.2f, 0.2f), Vec3(0.5f, 0, 0));
    auto& limb = arm.Add<RigidBody>();
    limb.isKinematic = true;
    // Damps the swing so that the limb has come to rest when it is measured.
    limb.angularDrag = 3.0f;
    auto& joint = arm.Add<BallJoint>();
    joint.connectedBody = trunk;
    joint.axis = kRight;

    trunk.GetTransform().SetPosition({10, 5, 0});
    Run(0.2f);
    // The parent moved the limb: 10 + 1 for the arm, and 0.5 more to the middle of the box.
    EXPECT_THAT(limb.WorldCenterOfMass(), IsNear({11.5f, 5, 0}));

    limb.isKinematic = false;
    Run(3.0f);
    EXPECT_THAT(arm.GetTransform().Position(), IsNear({11, 5, 0}, 0.02f));
    // The joint axis is the arm's first direction, so the limb falls until it has turned by the
    // swing limit.
    EXPECT_NEAR(Angle(arm.GetTransform().Right(), kRight), joint.swingLimit, 3.0f);
}

TEST_F(RigidBodyTest, APileOnAMeshFallsTheSameWayInEveryRun) {
    const auto play = [this] {
        // Both runs must start from the same fresh state, or leftovers of the first would change
        // the second.
        Restart();
        auto& floor = At("Floor", {}).Add<MeshCollider>();
        floor.vertices = {{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}};
        floor.indices = {0, 1, 2, 0, 2, 3};
        constexpr int kCrates = 12;
        std::vector<RigidBody*> crates;
        crates.reserve(kCrates);
        for (int i = 0; i < kCrates; ++i)
            crates.push_back(&Crate("Crate", {0.3f * (i % 3), 1.0f + 1.2f * i, 0.1f * i}));
        Run(4.0f);
        std::vector<Vec3> places;
        places.reserve(crates.size());
        for (const RigidBody* crate : crates) places.push_back(crate->GetTransform().Position());
        return places;
    };
    const std::vector<Vec3> first = play();
    // Exact equality on purpose: in a pile a tiny difference grows, so a tolerance would hide or
    // misreport it.
    EXPECT_EQ(play(), first);
    // A resting crate has its centre at 0.5 or higher; anything lower fell through the mesh.
    for (const Vec3& place : first) EXPECT_GT(place.y, 0.4f);
}

}  // namespace
