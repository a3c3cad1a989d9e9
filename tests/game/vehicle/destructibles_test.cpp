/*
 * Drives a car into props to check how they come loose and stand again. A scan around the car
 * readies the nearest props within its radius by giving them bodies; a hit at sufficient speed
 * then marks a prop as hit, and after a delay it returns to its place without a body. The order
 * matters: tests place the car at rest, wait for a scan with StepToScan, and only then set it
 * moving. The last tests cover the shared figures per size and two other ways of putting fallen
 * bodies back.
 */
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_builder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/core/entities/entity.hpp"
#include "game/core/layers.hpp"
#include "game/core/tags.hpp"
#include "game/vehicle/destructibles/destructible_check_controller.hpp"
#include "game/vehicle/destructibles/destructible_entity_controller.hpp"
#include "game/vehicle/destructibles/destructible_shared_settings.hpp"
#include "game/vehicle/destructibles/reset_colider.hpp"
#include "game/vehicle/destructibles/rigidbody_resetter.hpp"
#include "scenes/catalogue.hpp"
#include "support/engine_test.hpp"

using Tarnwick::SharedData::DestructibleSharedSettings;

namespace {

/// A level floor, props on it, and a car that glides over it at a set speed, with the scan around the car.
class Destructibles : public EngineTest {
protected:
    static constexpr float kScanRadius = 10.0f;
    static constexpr Vec3 kPropSize{0.5f, 1.0f, 0.5f};

    Destructibles() {
        // The box is 1 m thick and centred half a metre down, so the floor's surface lies at
        // height 0.
        Build([] { SceneObject::Create("Floor").Add<BoxCollider>(Vec3(400.0f, 1.0f, 400.0f), -kUp * 0.5f); });
    }

    static DestructibleEntityController& AddProp(const Vec3& position, DestructibleSize size = DestructibleSize::Medium,
                                                 bool inPieces = false) {
        DestructibleEntityController* made = nullptr;
        Build([&] {
            SceneObject& prop = SceneObject::Create("Prop");
            prop.GetTransform().SetPosition(position);
            // The centre is raised by half the height, so the prop's position is the point where
            // it stands.
            prop.Add<BoxCollider>(kPropSize, kUp * 0.5f);
            prop.Add<DestructibleEntity>().size = size;
            if (inPieces) {
                // Cubes of 0.4 m at these heights reach from 0.05 to 0.45 and from 0.55 to 0.95:
                // clear of the floor and of each other, and inside the prop's own box.
                for (const float height : {0.25f, 0.75f}) {
                    prop.AddChild("Piece", kUp * height).Add<BoxCollider>(Vec3(0.4f, 0.4f, 0.4f));
                }
            }
            made = &prop.Add<DestructibleEntityController>();
            made->m_HasSeperateChildren = inPieces;
        });
        return *made;
    }

    /// Floating just clear of the floor, so that only the prop slows it.
    RigidBody& AddCar(const Vec3& position, float speed, const char* tag = tags::kCar) {
        RigidBody* made = nullptr;
        Build([&] {
            SceneObject& car = SceneObject::Create("Car");
            car.tag = tag;
            car.GetTransform().SetPosition(position);
            // The box reaches 2 m ahead of the car's position and from 0.1 to 1.1 m above the
            // floor. With no gravity and no rotation it keeps that height and heading.
            car.Add<BoxCollider>(Vec3(4.0f, 1.0f, 2.0f), kUp * 0.6f);
            made = &car.Add<RigidBody>();
            made->mass = 1200.0f;
            made->useGravity = false;
            made->freezeRotation = true;
        });
        made->SetVelocity(kRight * speed);
        return *made;
    }

    DestructibleCheckController& AddScan(RigidBody& car) {
        // The scan sits on an object of its own and knows the car only through these references,
        // so a test can hand it another player later.
        return Spawn<DestructibleCheckController>([&](DestructibleCheckController& scan) {
            scan.Player = car.GetTransform();
            scan.PlayerRB = car;
            scan.EnableRigidbodyDistance = kScanRadius;
        });
    }

    /// To the first frame of the next scan.
    void StepToScan() {
        // At least one frame is stepped even if the current one is a scan frame: with an interval
        // of 5, frame 10 leads to 15 and not back to 10.
        do {
            Step();
        } while (Time::FrameCount() % DestructibleCheckController::kScanInterval != 0);
    }
};

TEST_F(Destructibles, AHitComesLooseAtTheRequiredSpeedOfItsSizeAndOnlyFromACar) {
    struct Case {
        DestructibleSize size;
        float speed;
        const char* tag;
        bool comesLoose;
    };
    // The pairs close in on the required speed from both sides: Medium holds at 2.9 and gives at
    // 3.0, VeryLarge holds at 9.5 and gives at 10.5. The last case is fast enough for a small prop
    // but carries the wrong tag.
    for (const Case& hit : {Case{DestructibleSize::Medium, 2.9f, tags::kCar, false},
                            Case{DestructibleSize::Medium, 3.0f, tags::kCar, true},
                            Case{DestructibleSize::VeryLarge, 9.5f, tags::kActiveCar, false},
                            Case{DestructibleSize::VeryLarge, 10.5f, tags::kActiveCar, true},
                            Case{DestructibleSize::Small, 20.0f, tags::kCharacter, false}}) {
        SCOPED_TRACE(testing::Message() << hit.speed << " m/s from " << hit.tag);
        auto& prop =
            AddProp(kForward * 40.0f * static_cast<float>(static_cast<int>(hit.size)) + kRight * 3.0f, hit.size);
        // The front of the car is 0.6 m short of the prop's centre, and the prop is 0.25 m deep on
        // that side, which leaves a gap of 0.35 m. The car therefore touches nothing until it is
        // set moving, and even the slowest case crosses the gap well within the 0.5 s.
        RigidBody& car = AddCar(prop.GetTransform().Position() - kRight * 2.6f, 0.0f, hit.tag);
        AddScan(car);
        StepToScan();
        ASSERT_TRUE(prop.IsActive);
        car.SetVelocity(kRight * hit.speed);
        Run(0.5f);
        EXPECT_EQ(prop.IsHit(), hit.comesLoose);
        Destroy(car.Owner());
        Destroy(prop.Owner());
        // Cases of the same size use the same spot, so the old prop and car must be gone before
        // the next pair is made.
        Step();
    }
}

TEST_F(Destructibles, AKnockedPropFliesOffLeavingTheCarMostOfItsSpeedAndStandsAgainAfterTheDelay) {
    auto& prop = AddProp(kRight * 3.0f, DestructibleSize::Medium);
    RigidBody& car = AddCar(-kRight * 2.0f, 0.0f);
    AddScan(car);
    int destroyed = 0, reset = 0;
    const Subscription hearingDestroyed = prop.OnDestroyed.Subscribe([&] { ++destroyed; });
    const Subscription hearingReset = prop.OnReset.Subscribe([&] { ++reset; });
    StepToScan();
    // The gap is 2.75 m, from the car's front at 0 to the prop's near face, so at 12 m/s the hit
    // comes after about 0.23 s.
    car.SetVelocity(kRight * 12.0f);
    ASSERT_TRUE(RunUntil([&] { return prop.IsHit(); }, 1.0f));
    Step(3);
    // A loose prop of 2 kg takes next to nothing from a car of 1200, and flies on ahead of it.
    EXPECT_GT(Dot(car.Velocity(), kRight), 11.5f);
    EXPECT_GT(Dot(prop.Get<RigidBody>()->Velocity(), kRight), Dot(car.Velocity(), kRight));
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(prop.Owner().GetLayer(), layers::kAnimatedDestructible);

    // Out of range, it keeps its body until the reset.
    car.Owner().SetActive(false);
    car.GetTransform().SetPosition(kRight * 300.0f);
    car.Owner().SetActive(true);
    // Long enough for many scans with the car 300 m away. They take the body from a prop that is
    // merely ready, but not from one that has been hit.
    Run(1.0f);
    EXPECT_TRUE(prop.Get<RigidBody>());
    EXPECT_EQ(reset, 0);

    // More than a second of the delay has already gone by since the hit, so one full delay is
    // enough to pass its end.
    Run(DestructibleSharedSettings::Instance().GetResetTransformDelay());
    EXPECT_EQ(reset, 1);
    EXPECT_FALSE(prop.IsHit());
    EXPECT_FALSE(prop.Get<RigidBody>());
    EXPECT_EQ(prop.Owner().GetLayer(), layers::kDestructible);
    EXPECT_THAT(prop.GetTransform().Position(), IsNear(kRight * 3.0f));
}

TEST_F(Destructibles, ATallPropTipsOverAwayFromTheCarWithoutSpinningOnItsLength) {
    DestructibleEntityController* pole = nullptr;
    Build([&] {
        // The pole hangs under a parent, so its position is a local one; the street stands at the
        // origin, which makes the two the same here.
        SceneObject& prop = SceneObject::Create("Street").AddChild("Pole", kRight * 3.0f);
        // The pole's centre is 3.5 m up while the car reaches only to 1.1 m. A plain push that low
        // would drive the foot forward and let the top drop towards the car.
        prop.Add<BoxCollider>(Vec3(0.26f, 7.0f, 0.26f), kUp * 3.5f);
        prop.Add<DestructibleEntity>().size = DestructibleSize::VeryLarge;
        pole = &prop.Add<DestructibleEntityController>();
    });
    RigidBody& car = AddCar(-kRight * 2.0f, 0.0f);
    AddScan(car);
    StepToScan();
    car.SetVelocity(kRight * 12.0f);
    ASSERT_TRUE(RunUntil([&] { return pole->IsHit(); }, 1.0f));
    Run(0.5f);
    // Up and kRight are unit vectors, so 0.5 means a lean of more than 30 degrees in the direction
    // the car was going.
    EXPECT_GT(Dot(pole->GetTransform().Up(), kRight), 0.5f);
    // This projection is the part of the spin that turns the pole about its own length.
    EXPECT_LT(std::abs(Dot(pole->Get<RigidBody>()->AngularVelocity(), pole->GetTransform().Up())), 1.0f);
}

TEST_F(Destructibles, APropInPiecesFallsApartAndComesBackWholeWithItsCollider) {
    auto& prop = AddProp(kRight * 3.0f, DestructibleSize::Small, true);
    RigidBody& car = AddCar(-kRight * 2.0f, 0.0f);
    AddScan(car);
    StepToScan();
    car.SetVelocity(kRight * 10.0f);
    ASSERT_TRUE(RunUntil([&] { return prop.IsHit(); }, 1.0f));
    // The whole prop's collider gives way to those of the pieces, which each get a body of their
    // own.
    EXPECT_FALSE(prop.Get<BoxCollider>()->IsEnabled());
    for (const Transform* piece : prop.GetTransform().Children()) EXPECT_TRUE(piece->Owner().Get<RigidBody>());
    // The hit comes with the car at about 0.75, and a second at 10 m/s brings it to 10.75 at most.
    // That is under 8 m from the prop and so within the scan's 10 m.
    Run(1.0f);
    EXPECT_GT(Distance(prop.GetTransform().Child(1).Position(), {3.0f, 0.75f, 0.0f}), 0.5f);

    // The car stays in range: whatever the scan did meanwhile, the prop stands whole and bodiless again.
    car.Stop();
    Run(DestructibleSharedSettings::Instance().GetResetTransformDelay());
    Step();
    EXPECT_TRUE(prop.Get<BoxCollider>()->IsEnabled());
    for (const Transform* piece : prop.GetTransform().Children()) EXPECT_FALSE(piece->Owner().Get<RigidBody>());
    EXPECT_THAT(prop.GetTransform().Child(1).Position(), IsNear({3.0f, 0.75f, 0.0f}));
}

TEST_F(Destructibles, APropHitBeforeAnyScanIsNotMarkedAndItsPiecesStayWhereTheyFall) {
    auto& prop = AddProp(kRight * 3.0f, DestructibleSize::Small, true);
    RigidBody& car = AddCar(-kRight * 2.0f, 10.0f);
    // No scan exists in this test, so the prop is never readied before the car reaches it.
    Run(1.0f);
    EXPECT_FALSE(prop.IsHit());
    EXPECT_FALSE(prop.Get<RigidBody>());
    // The pieces get bodies even so. IsHit alone therefore does not tell whether a prop in pieces
    // has come apart.
    ASSERT_TRUE(prop.GetTransform().Child(0).Owner().Get<RigidBody>());
    (void)car;
}

TEST_F(Destructibles, TheScanRunsEveryFifthFrameOnTheTenNearestAndWaitsForABody) {
    List<Ref<DestructibleEntityController>> props;
    // The props stand from 3.0 to 8.5 m away, all within the radius of 10, so only the limit of
    // ten can leave the last two out.
    for (int i = 0; i < 12; ++i) props.Add(AddProp(kForward * (3.0f + static_cast<float>(i) * 0.5f)));
    RigidBody& car = AddCar({}, 0.0f);
    auto& scan = AddScan(car);
    const auto active = [&] {
        // Gives the index of the first prop that is not active. As the props are added nearest
        // first, 10 means that exactly those from 0 to 9 are active, and 0 that the nearest is
        // not.
        return props.FindIndex([](const Ref<DestructibleEntityController>& prop) { return !prop->IsActive; });
    };
    StepToScan();
    EXPECT_EQ(active(), 10) << "the first that stayed static";

    // One that comes into range between scans waits for the next.
    auto& late = AddProp(kRight * 30.0f);
    Step();
    late.GetTransform().SetPosition(-kRight * 2.0f);
    // One frame has passed since the scan and these are three more, which stops one frame short of
    // the next scan.
    Step(DestructibleCheckController::kScanInterval - 2);
    EXPECT_FALSE(late.IsActive);
    StepToScan();
    EXPECT_TRUE(late.IsActive);

    // Those that drop out of the nearest ten, or out of range, lose their bodies.
    car.GetTransform().SetPosition(kRight * 100.0f);
    StepToScan();
    EXPECT_EQ(active(), 0);
    // The flag falls in the scan itself; the body is looked for one frame later.
    Step();
    EXPECT_FALSE(props.First()->Get<RigidBody>());

    // A driver on foot without a body stops the scan where it is.
    SceneObject& walker = SceneObject::Create("Walker");
    // The walker has no RigidBody and stands at the origin like the returning car. Props are thus
    // in reach of both, and a scan that still ran would make them active.
    scan.Setup(walker.GetTransform());
    car.GetTransform().SetPosition({});
    StepToScan();
    EXPECT_EQ(active(), 0);
}

TEST_F(Destructibles, TheSharedFiguresGiveZeroOutsideTheSizesAndComeFromTheContent) {
    const DestructibleSharedSettings& defaults = DestructibleSharedSettings::Instance();
    EXPECT_EQ(defaults.GetRequiredForce(DestructibleSize::Large), 5.0f);
    EXPECT_EQ(defaults.GetMass(DestructibleSize::VeryLarge), 5.0f);
    // 4 and -1 lie just past either end of the sizes, so a lookup has to check both bounds before
    // it uses the value as an index.
    EXPECT_EQ(defaults.GetRequiredForce(static_cast<DestructibleSize>(4)), 0.0f);
    EXPECT_EQ(defaults.GetCoinReward(static_cast<DestructibleSize>(-1)), 0u);

    Restart();
    RegisterGame();
    const DestructibleSharedSettings& shipped = DestructibleSharedSettings::Instance();
    // A path shows that these settings were loaded from the content and are not the built-in
    // defaults read above.
    EXPECT_FALSE(shipped.Path().empty());
    EXPECT_EQ(shipped.GetRequiredForce(DestructibleSize::Medium), 3.0f);
    EXPECT_GT(shipped.GetMass(DestructibleSize::VeryLarge), shipped.GetMass(DestructibleSize::Small));
}

TEST_F(Destructibles, AGroupResetsOnlyAfterItHasBeenSeenAndEveryCameraHasLookedAway) {
    MeshBuilder cube;
    cube.Box({}, Vec3(1.0f));
    const MeshPtr mesh = cube.Build();
    Camera* camera = nullptr;
    RigidbodyResetter* group = nullptr;
    Ref<RigidBody> crate;
    Build([&] {
        camera = &SceneObject::Create("Camera").Add<Camera>();
        // The camera stands at the origin and the stack 10 m ahead, so a yaw of 180 turns its back
        // on the group from the first frame.
        camera->GetTransform().SetRotation(FromYaw(180.0f));
        SceneObject& root = SceneObject::Create("Stack");
        root.GetTransform().SetPosition(kForward * 10.0f + kUp);
        root.Add<MeshRenderer>(mesh, Material::Matte());
        SceneObject& box = root.AddChild("Crate", kUp * 2.0f);
        box.Add<MeshRenderer>(mesh, Material::Matte());
        box.Add<BoxCollider>();
        crate = box.Add<RigidBody>();
        group = &root.Add<RigidbodyResetter>();
    });
    Step();
    // Only the crate carries a body; the root has a mesh but does not count.
    ASSERT_EQ(group->length, 1);
    // Read after the first frame, when the crate may already have begun to fall, which is why the
    // last check allows 0.05 m.
    const Vec3 start = crate->GetTransform().Position();
    Run(1.0f);
    ASSERT_LT(crate->GetTransform().Position().y, start.y - 1.0f) << "it fell";
    EXPECT_LT(crate->GetTransform().Position().y, start.y - 1.0f) << "never seen, never reset";

    camera->GetTransform().SetRotation(FromYaw(0.0f));
    // Being seen only arms the group. The reset waits until the camera has turned away again, so
    // the crate does not jump back in view.
    Step(2);
    EXPECT_FALSE(group->didReset);
    camera->GetTransform().SetRotation(FromYaw(180.0f));
    Step(2);
    EXPECT_TRUE(group->didReset);
    EXPECT_THAT(crate->GetTransform().Position(), IsNear(start, 0.05f));
}

TEST_F(Destructibles, TheGroundPlaneResetLiftsWhatFellByItsParentAndLeavesARoot) {
    Build([] {
        SceneObject& net = SceneObject::Create("Net");
        net.GetTransform().SetPosition(-kUp * 20.0f);
        net.Add<BoxCollider>(Vec3(50.0f, 2.0f, 50.0f)).isTrigger = true;
        net.Add<ResetColider>();
    });
    RigidBody* falling = nullptr;
    RigidBody* root = nullptr;
    Build([&] {
        SceneObject& crate = SceneObject::Create("Crate");
        crate.GetTransform().SetPosition({-300.0f, -10.0f, 0.0f});
        // The collider sits on a child, so its parent is the crate with the body, and that is what
        // gets lifted. The ball has its collider on the root, where there is no parent to move.
        crate.AddChild("Shell").Add<SphereCollider>();
        falling = &crate.Add<RigidBody>();
        SceneObject& ball = SceneObject::Create("Ball");
        ball.GetTransform().SetPosition({-300.0f, -10.0f, 10.0f});
        ball.Add<SphereCollider>();
        root = &ball.Add<RigidBody>();
    });
    // Both drop into the net under the floor.
    falling->GetTransform().SetPosition({0.0f, -18.0f, 0.0f});
    // The net's top is at -19, so both start at most 1 m above it and under the floor. The net is
    // a trigger and stops nothing: the ball falls on through it.
    root->GetTransform().SetPosition({0.0f, -18.0f, 10.0f});
    ASSERT_TRUE(RunUntil([&] { return falling->GetTransform().Position().y > -1.0f; }, 1.0f));
    EXPECT_NEAR(falling->GetTransform().Position().y, ResetColider::kGroundHeight, 0.5f);
    EXPECT_LT(root->GetTransform().Position().y, -18.0f);
}

}  // namespace
