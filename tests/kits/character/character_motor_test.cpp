/*
 * Walks a capsule character through small block scenes and checks where its feet and its velocity
 * end up. Begin comes first in each case: it restarts the scene, lays the ground and ties a walker
 * to the motor. The test then adds blocks and lets time run, and it steers by changing the
 * walker's wanted velocity between runs.
 */
#include "kits/character/character_motor.hpp"

#include "engine/physics/physics_fixture.hpp"

namespace {

/// Wants one level velocity, and falls.
class Walker final : public Component, public CharacterBrain {
public:
    Vec3 wanted;

    void UpdateRotation(Quat&, float) override {}
    void UpdateVelocity(Vec3& velocity, float seconds) override {
        // The level part is set afresh at each call, while the fall is carried over and grows by
        // 20 m/s each second. A wanted.y other than 0 would be added again at each call and pile
        // up.
        velocity = wanted + kUp * (velocity.y - 20 * seconds);
    }
    void AfterCharacterUpdate(float) override {}
};

class Motor : public PhysicsTest {
protected:
    void Begin(const Vec3& wanted, const Vec3& start = {}) {
        Restart();
        Ground();
        SceneObject& root = At("Walker", start);
        motor = CharacterMotor::AddTo(root, 0.3f, 1.8f);
        motor->controller = walker = root.Add<Walker>();
        walker->wanted = wanted;
    }
    Vec3 Feet() const { return motor->GetTransform().Position(); }

    Ref<CharacterMotor> motor;
    Ref<Walker> walker;
};

TEST_F(Motor, TakesStepsInItsStrideAndIsStoppedByAnythingHigherAtAnySpeed) {
    for (const float speed : {1.0f, 4.0f, 40.0f}) {
        for (const auto& [height, passes] : {std::pair(0.12f, true), {0.28f, true}, {0.45f, false}, {3.0f, false}}) {
            SCOPED_TRACE(fmt::format("{} m at {} m/s", height, speed));
            Begin(kForward * speed);
            // The block's near face is at z = 2 and its top at height. The run lasts until the
            // walker gets there and half a second more: at 4 m/s that is 1 s and 4 m, well onto
            // the block.
            Block("Step", {0, height / 2, 52}, {10, height, 100});
            Run(2.0f / speed + 0.5f);
            EXPECT_NEAR(Feet().y, passes ? height : 0.0f, 0.01f);
            EXPECT_EQ(motor->Velocity(), passes ? walker->wanted : Vec3());
            EXPECT_EQ(Feet().z > 2.0f, passes);
        }
    }
}

TEST_F(Motor, ClimbsAndStandsOnASlopeButNotOnASteepFace) {
    for (const auto& [slope, climbs] : {std::pair(30.0f, true), {70.0f, false}}) {
        Begin(kForward * 3.0f);
        // The slab turns about its middle at ground level, so its near half is sunk and the walker
        // meets a slope without a lip.
        Block("Slope", {0, 0, 2}, {10, 0.2f, 30}).GetTransform().SetEulerAngles({-slope, 0, 0});
        Run(2.0f);
        EXPECT_EQ(Feet().y > 0.1f, climbs) << slope;

        walker->wanted = {};
        Run(0.2f);
        const Vec3 stood = Feet();
        Run(2.0f);
        EXPECT_THAT(Feet(), IsNear(stood, 0.001f)) << slope;
    }
}

TEST_F(Motor, SlidesAlongAWallAndRestsInASharpCorner) {
    Begin({2, 0, 4});
    Block("Wall", {1.5f, 1, 0}, {1, 2, 100});
    // Turned by 40 degrees, this block meets the wall at 50 degrees. The wall's face is at x = 1,
    // so a capsule of radius 0.3 belongs at x = 0.7.
    Block("Across", {0, 1, 12}, {40, 2, 1}).GetTransform().SetRotation(FromYaw(-40.0f));
    Run(1.0f);
    EXPECT_THAT(Feet(), IsNear(Vec3(0.69f, 0, 4), 0.1f));

    Run(3.0f);
    const Vec3 wedged = Feet();
    Run(1.0f);
    EXPECT_THAT(Feet(), IsNear(wedged, 0.001f));
    EXPECT_EQ(motor->Velocity(), Vec3());
    EXPECT_LT(wedged.x, 0.71f);
}

TEST_F(Motor, FallsFromALedgeLandsAndIsPushedOutOfWhatMovesIntoIt) {
    Begin(kForward * 2.0f, kUp * 30.0f);
    Block("Tower", {0, 15, 0}, {2, 30, 2});
    Run(1.0f);
    // It left the tower's edge, at z = 1, after half a second, and a fall of 30 m takes about 1.7
    // s, so it is still in the air.
    EXPECT_FALSE(motor->Ground().isStable);
    walker->wanted = {};
    Run(3.0f);
    EXPECT_NEAR(Feet().y, 0.0f, 0.01f);

    const Vec3 landed = Feet();
    // The van's right side ends 0.1 m past the walker's middle. With the radius of 0.3 that asks
    // for a push of 0.4 m, plus a small gap.
    Block("Van", landed + Vec3(-0.9f, 1, 0), Vec3(2.0f));
    Step(2);
    EXPECT_THAT(Feet(), IsNear(landed + kRight * 0.42f, 0.03f));
}

}  // namespace
