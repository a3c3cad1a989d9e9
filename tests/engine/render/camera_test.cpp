/*
 * Checks a camera's geometry and what follows from it: conversions between world and screen, the
 * choice of the main camera, a renderer's visibility and occlusion by walls. No test here asks for
 * a frame; expected values follow from the poses and sizes set. The occlusion test hands a
 * camera's matrices to a buffer, then fills and queries it directly.
 */
#include "engine/render/camera.hpp"

#include "engine/render/mesh_builder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/occlusion_buffer.hpp"
#include "engine/render/screen.hpp"
#include "support/engine_test.hpp"

namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ConvertsBetweenWorldAndScreenAsItsFrustumSeesThem) {
    screen::SetSize(1000, 500);
    Camera& camera = Spawn<Camera>();
    camera.fieldOfView = 90.0f;
    camera.viewport = {{0.5f, 0.0f}, {1.0f, 1.0f}};
    camera.GetTransform().SetPose({0, 1, 0}, FromYaw(90.0f));

    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        camera.orthographicSize = 10.0f;
        // The camera faces +x, so this point lies 10 m ahead, 5 up and 5 to the right. Either
        // projection sees 10 m to each side there, so it is halfway to the edge: 500 + 500 * 0.75
        // = 875 across and 500 * 0.75 = 375 up.
        const Vec3 upAndRight(10, 6, -5);
        EXPECT_THAT(camera.WorldToScreen(upAndRight), IsNear({875, 375, 10}, 0.01f));
        EXPECT_THAT(camera.ScreenToWorld({875, 375, 10}), IsNear(upAndRight));
        const Ray ray = camera.ScreenRay({875, 375});
        EXPECT_THAT(ray.At(Distance(ray.origin, upAndRight)), IsNear(upAndRight, 0.01f));

        const Frustum frustum = camera.GetFrustum();
        EXPECT_TRUE(frustum.Contains({10, 1, 9.9f}));
        EXPECT_FALSE(frustum.Contains({10, 1, 10.1f}));
        EXPECT_FALSE(frustum.Contains({-10, 1, 0}));
        EXPECT_TRUE(frustum.Intersects(Bounds::Around({10, 1, 11}, Vec3(3))));
    }
}

TEST_F(CameraTest, TheMainOneIsTaggedOrElseTheDeepestOnScreen) {
    EXPECT_FALSE(Camera::Main());
    Camera& tagged = Spawn<Camera>([](Camera& camera) { camera.Owner().tag = Camera::kMainTag; });
    Camera& deep = Spawn<Camera>([](Camera& camera) { camera.depth = 5.0f; });
    // Deeper than the others, but it draws into a texture and so must be passed over.
    Spawn<Camera>([](Camera& camera) {
        camera.depth = 9.0f;
        camera.targetTexture = Texture::CreateTarget(8, 8);
    });
    EXPECT_EQ(Camera::Main().Get(), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main().Get(), &deep);
}

TEST_F(CameraTest, ARendererKnowsThatItIsVisibleWithoutAFrameBeingDrawn) {
    Camera& camera = Spawn<Camera>();
    MeshBuilder builder;
    builder.Box({0, 0, 10}, Vec3(1));
    auto& box = SceneObject::Create("Box").Add<MeshRenderer>(builder.Build(), Material::Matte());
    EXPECT_TRUE(box.IsVisible());
    camera.cullingMask = {1};
    EXPECT_FALSE(box.IsVisible());
    // With the layer back in the mask, only position can hide the box. Its mesh sits 10 m ahead of
    // its object, so it lands at z = -10, behind the camera.
    box.Owner().SetLayer(1);
    box.GetTransform().SetPosition({0, 0, -20});
    EXPECT_FALSE(box.IsVisible());
}

TEST_F(CameraTest, WallsHideOnlyWhatIsWhollyBehindThem) {
    const Camera& camera = Spawn<Camera>();
    MeshBuilder houses;
    houses.Box({-7, 0, 15}, {10, 20, 10});
    houses.Box({8, 0, 0}, {10, 20, 40});  // It reaches behind the camera.
    OcclusionBuffer buffer;
    buffer.Begin(camera.ProjectionMatrix() * camera.ViewMatrix());
    buffer.AddWalls(houses.Build()->Parts()[0].walls, Mat4());

    // Sight past the left house's back corner (-2, 20) reaches x = -5 at z = 50, so the box
    // centred on -5.5 still peeps out.
    const struct {
        const char* name;
        Vec3 center;
        bool hidden;
    } cases[] = {
        {"behind the left house", {-15, 0, 30}, true},
        {"behind the long house", {20, 0, 30}, true},
        {"high up behind the long house", {20, 8, 30}, true},
        {"down the street", {0, 0, 60}, false},
        {"peeping round the corner", {-5.5f, 0, 50}, false},
        {"in front of the house", {-5, 0, 7}, false},
        {"around the camera", {0, 0, 0}, false},
        {"through the wall's face", {-6, 0, 10.9f}, false},
    };
    for (const auto& [name, center, hidden] : cases) {
        EXPECT_EQ(buffer.Hides(Bounds::Around(center, Vec3(2))), hidden) << name;
    }
}

}  // namespace
