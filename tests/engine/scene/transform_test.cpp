/*
 * Checks that children follow their parent's pose, scale and activity, and that a new parent
 * leaves the world pose alone.
 */
#include "support/engine_test.hpp"

namespace {

using TransformTest = EngineTest;

TEST_F(TransformTest, ChildrenFollowAndReparentingKeepsTheWorldPose) {
    SceneObject& car = SceneObject::Create("Car");
    Transform& lamp = car.AddChild("Body").AddChild("Lamp", {0, 0, 2}).GetTransform();
    EXPECT_EQ(lamp.Position(), Vec3(0, 0, 2));
    car.GetTransform().SetPose({10, 0, 0}, FromYaw(90.0f));
    car.GetTransform().SetLocalScale(Vec3(2.0f));
    // The offset of 2 is doubled by the scale and turned from z to x, so 10 + 4 = 14. Going back,
    // (16 - 14) / 2 is 1 forward.
    EXPECT_THAT(lamp.Position(), IsNear({14, 0, 0}));
    EXPECT_THAT(lamp.InverseTransformPoint({16, 0, 0}), IsNear(kForward));
    EXPECT_EQ(car.GetTransform().FindChild("Body/Lamp").Get(), &lamp);
    EXPECT_ANY_THROW(car.GetTransform().SetParent(lamp));

    SceneObject& shelf = SceneObject::Create("Shelf");
    shelf.SetActive(false);
    lamp.SetParent(shelf.GetTransform());
    EXPECT_THAT(lamp.Position(), IsNear({14, 0, 0}));
    EXPECT_THAT(lamp.Scale(), IsNear(Vec3(2.0f)));
    EXPECT_NEAR(lamp.Yaw(), 90.0f, 1e-3f);
    EXPECT_FALSE(lamp.Owner().IsActive());
}

}  // namespace
