/*
 * Moves bodies in and out of trigger zones and compares the recorder's log with the exact expected
 * order. Going in gives one enter, each further step inside a stay, and leaving an exit. Switching
 * a body off ends the overlap without an exit, which pooling relies on.
 */
#include "engine/physics/physics_fixture.hpp"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using TriggerTest = PhysicsTest;

TEST_F(TriggerTest, ReportsEachMovingColliderToBothSidesAndNeverScenery) {
    auto& onZone = Zone("Zone", {0, 0, 5}, {4, 4, 1}).Owner().Add<TouchRecorder>();
    // Post and OtherZone overlap the zone from the start but have no body, so neither may appear
    // in the log.
    Block("Post", {1.5f, 0, 5});
    Zone("OtherZone", {-1.5f, 0, 5}, Vec3(1));
    RigidBody& car = Floating("Car", {}, {0, 0, 5});
    car.Owner().AddChild("Sensor", {0, 0, -3}).Add<SphereCollider>().isTrigger = true;
    auto& onCar = car.Owner().Add<TouchRecorder>();

    Run(2.5f);
    EXPECT_THAT(onZone.log, ElementsAre("enter Car", "exit Car", "enter Sensor", "exit Sensor"));
    // The car hears the zone twice, once for its own box and once for the Sensor child, which
    // trails far enough for the first exit to come before the second enter. That Sensor is itself
    // a trigger makes no difference.
    EXPECT_THAT(onCar.log, ElementsAre("enter Zone", "exit Zone", "enter Zone", "exit Zone"));
}

TEST_F(TriggerTest, FollowsABodyThatIsTeleportedSleepsAndIsPooled) {
    auto& recorder = Zone("Zone", {}, Vec3(5)).Owner().Add<TouchRecorder>();
    RigidBody& body = Floating("Car", {20, 0, 0});
    Step(2);
    body.GetTransform().SetPosition({});
    Step();
    EXPECT_THAT(recorder.log, ElementsAre("enter Car"));

    body.Sleep();
    Step(10);
    EXPECT_TRUE(body.IsSleeping());
    // A sleeping body still counts as inside. The step that reported the enter added no stay.
    EXPECT_EQ(recorder.stays, 10);

    body.Owner().SetActive(false);
    // Off and on within one frame counts as a new arrival: a second enter without an exit between.
    body.Owner().SetActive(true);
    Step();
    body.Owner().SetActive(false);
    Step(2);
    EXPECT_THAT(recorder.log, ElementsAre("enter Car", "enter Car"));
}

TEST_F(TriggerTest, SeesAKinematicCapsuleOnlyOnceItIsOpened) {
    BoxCollider& portal = Zone("Portal", {0, 1, 3}, Vec3(2));
    portal.SetEnabled(false);
    auto& recorder = portal.Owner().Add<TouchRecorder>();
    SceneObject& walker = At("Walker", {0, 1, 0});
    walker.Add<CapsuleCollider>(0.3f, 1.8f);
    auto& body = walker.Add<RigidBody>();
    body.isKinematic = true;

    body.MoveTo({0, 1, 3}, {});
    Step(2);
    EXPECT_THAT(recorder.log, IsEmpty());
    portal.SetEnabled(true);
    // The walker is already inside when the portal opens, and this step reports it. Moving it on
    // first would leave nothing to enter.
    Step();
    // The portal ends at z = 4 and the capsule's radius is 0.3, so at 4.4 it is clear by 0.1.
    body.MoveTo({0, 1, 4.4f}, {});
    Step();
    EXPECT_THAT(recorder.log, ElementsAre("enter Walker", "exit Walker"));
}

TEST_F(TriggerTest, AHandlerMayPoolTheBodyThatEntered) {
    class Net final : public Component {
        // BodyObject switches off the whole car, whichever of its colliders came in.
        void OnTriggerEnter(Collider& other) override { other.BodyObject().SetActive(false); }
    };
    SceneObject& net = Zone("Net", {}, Vec3(9)).Owner();
    net.Add<Net>();
    auto& recorder = net.Add<TouchRecorder>();
    Floating("Car", {}).Owner().AddChild("Trailer", {0, 0, -2}).Add<BoxCollider>();
    Step(3);
    // Trailer is inside the net too, but the first handler switched the body off, so its enter
    // must be dropped. The recorder, added after Net, still hears the first one.
    EXPECT_THAT(recorder.log, ElementsAre("enter Car"));
}

}  // namespace
