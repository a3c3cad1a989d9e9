/*
 * Checks which virtual camera the director shows, how it blends between shots, and how a camera
 * follows a path. The fixture puts a director on an object with a real Camera. Tests place virtual
 * cameras along x, let time run and read the director's position, so one number tells how far a
 * blend has come.
 */
#include "engine/render/camera.hpp"
#include "kits/camera_rig/camera_director.hpp"
#include "kits/spline/spline.hpp"
#include "support/engine_test.hpp"

namespace {

class CameraRigTest : public EngineTest {
protected:
    static VirtualCamera& CameraAt(float x) {
        return Spawn<VirtualCamera>([x](VirtualCamera& camera) { camera.GetTransform().SetPosition({x, 0, 0}); });
    }
    float ShownX() const { return director.GetTransform().Position().x; }

    CameraDirector& director = Spawn<CameraDirector>([](CameraDirector& d) { d.Owner().Add<Camera>(); });
};

TEST_F(CameraRigTest, CutsToTheFirstShotAndBlendsToAHigherPriority) {
    VirtualCamera& garage = CameraAt(20);
    CameraAt(10);
    Step();
    // Both cameras have the same priority, so the one made later is shown, at once and without a
    // blend.
    EXPECT_EQ(ShownX(), 10.0f);

    garage.priority = 11;
    garage.fieldOfView = 70.0f;
    Run(0.5f);
    // Halfway from 10 to 20 after 0.5 s: the blend lasts one second and is over after 1.1 s.
    EXPECT_NEAR(ShownX(), 15.0f, 0.01f);
    Run(0.6f);
    EXPECT_EQ(ShownX(), 20.0f);
    EXPECT_EQ(director.Get<Camera>()->fieldOfView, 70.0f);
}

TEST_F(CameraRigTest, ABlendListPlaysItsChildrenAndBeginsAgainWhenEnabled) {
    auto& list = Spawn<BlendListCamera>();
    // The numbers are blend time and hold time. The first child holds for 1 s and the second
    // blends in over 2 s, so at 2 s the blend is half done and x is 5.
    list.AddChild(CameraAt(0), 0.0f, 1.0f);
    list.AddChild(CameraAt(10), 2.0f, 0.0f);
    Run(0.9f);
    EXPECT_NE(list.LiveChild(), list.LastChild());
    Run(1.1f);
    EXPECT_EQ(list.LiveChild(), list.LastChild());
    EXPECT_NEAR(ShownX(), 5.0f, 0.01f);

    list.SetEnabled(false);
    list.SetEnabled(true);
    Step();
    EXPECT_EQ(ShownX(), 0.0f);
}

TEST_F(CameraRigTest, ADollyRidesItsPathAndKeepsItsAim) {
    VirtualCamera& dolly = CameraAt(0);
    dolly.path = Spawn<Spline>();
    dolly.path->SetPoints({{0, 0, -5}, {10, 0, -5}, {20, 0, -5}});
    // Counted in path points: 1.5 is midway between the points at x = 10 and x = 20, so x = 15.
    // The target stands at the same x, which makes the view point straight forward.
    dolly.pathPosition = 1.5f;
    dolly.lookAt = CameraAt(15).GetTransform();
    dolly.priority = 20;
    Step();
    EXPECT_THAT(director.GetTransform().Position(), IsNear({15, 0, -5}, 0.01f));
    EXPECT_THAT(director.GetTransform().Forward(), IsNear(kForward, 0.01f));
}

}  // namespace
