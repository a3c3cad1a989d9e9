#include "canvas_test.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/frame.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_builder.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace {

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

class CanvasDrawingTest : public CanvasTest {
protected:
    CanvasDrawingTest() {
        screen::SetSize(480, 270);
        SceneObject::Create("Camera").Add<Camera>().background = Camera::Background::Color;
    }

    static Color At(const Bitmap& picture, Vec2 units) {
        const glm::ivec2 pixel(units * Canvas::ScreenScale());
        return picture.Get(pixel.x, pixel.y);
    }
};

TEST_F(CanvasDrawingTest, ShapesCoverWhatTheyShouldOnBlack) {
    float left = 0.0f;
    const auto next = [&]() -> Image& {
        return *Box(root, "Box", {std::exchange(left, left + 200.0f), 0}, Vec2(200.0f)).Get<Image>();
    };
    next().radius = 100.0f;
    next().fillAmount = 0.25f;
    Image& pie = next();
    pie.fillMode = FillMode::Clockwise;
    pie.fillAmount = 0.75f;
    next().Owner().Add<UiGroup>().alpha = 0.5f;
    next().Owner().Add<UiClip>(100.0f);
    next().texture = Texture::Create(Bitmap::Generate(8, 8, [](Vec2 uv) { return uv.y > 0.5f ? kRed : kClear; }));
    Image& gauge = next();
    gauge.arc = {.from = 0.0f, .to = 360.0f, .width = 40.0f};
    gauge.fillAmount = 0.5f;
    next().Owner().Add<Icon>("stop", kBlack);
    next().Owner().Add<Drawing>([](const Painter& painter, const Rect&) {
        painter.Polygon(std::array{Vec2(0, 0), Vec2(100, 200), Vec2(200, 0), Vec2(100, 100)}, kBlack);
    });

    const struct {
        const char* what;
        Vec2 point;
        float red;
    } probes[] = {
        {"in the circle", {100, 100}, 1},  {"its corner", {10, 10}, 0},       {"filled", {230, 100}, 1},
        {"unfilled", {270, 100}, 0},       {"third quarter", {450, 50}, 1},   {"last quarter", {450, 150}, 0},
        {"faded", {700, 100}, 0.5f},       {"in the clip", {900, 100}, 1},    {"clipped", {810, 10}, 0},
        {"picture's top", {1100, 170}, 1}, {"its clear half", {1100, 30}, 0}, {"gauge", {1380, 100}, 1},
        {"its rest", {1220, 100}, 0},      {"in the icon", {1500, 100}, 0},   {"beside it", {1420, 100}, 1},
        {"arrow head", {1700, 150}, 0},    {"its notch", {1700, 50}, 1},
    };
    const Bitmap picture = render::CaptureFrame();
    for (const auto& [what, point, red] : probes) EXPECT_NEAR(At(picture, point).r, red, 0.03f) << what;
}

TEST_F(CanvasDrawingTest, AnEdgeTintFadesInFromEachEdgeUnderTheShapesAndWithItsGroup) {
    SceneObject& flash = root.AddChild("Flash");
    flash.Add<UiRect>();
    flash.Add<UiGroup>().alpha = 0.5f;
    flash.Add<Drawing>([](const Painter& painter, const Rect&) { painter.TintEdges(kRed, {0.2f, 0.25f}); });
    Box(root, "Over it", {}, Vec2(100.0f)).Get<Image>()->color = kBlack;

    const struct {
        const char* what;
        Vec2 point;
        float red;
    } probes[] = {
        {"left edge", {0, 540}, 0.5f},     {"a tenth in", {192, 540}, 0.25f},
        {"past its depth", {480, 540}, 0}, {"right edge", {1919, 540}, 0.5f},
        {"top edge", {960, 1079}, 0.5f},   {"an eighth down", {960, 945}, 0.25f},
        {"middle", {960, 540}, 0},         {"bottom edge", {960, 0}, 0.5f},
        {"under a shape", {50, 50}, 0},    {"a corner, from both", {0, 1079}, 0.75f},
    };
    const Bitmap picture = render::CaptureFrame();
    for (const auto& [what, point, red] : probes) EXPECT_NEAR(At(picture, point).r, red, 0.05f) << what;
}

TEST_F(CanvasDrawingTest, AWorldCanvasStandsInTheSceneAndIsBlurredWithIt) {
    SceneObject& sign = SceneObject::Create("Sign");
    sign.GetTransform().SetPosition({2.0f, 0.0f, 5.0f});
    sign.GetTransform().SetLocalScale(Vec3(0.01f));
    sign.Add<Canvas>(0, Canvas::Space::World);
    sign.Add<UiRect>().size = Vec2(400.0f);
    sign.Add<Image>(kRed);
    const Vec2 besideIt(935, 540);
    const Bitmap sharp = render::CaptureFrame();
    EXPECT_GT(At(sharp, {1300, 540}).r, 0.7f);
    EXPECT_LT(At(sharp, {600, 540}).r, 0.05f);

    root.Add<Backdrop>();
    EXPECT_GT(At(render::CaptureFrame(), besideIt).r, At(sharp, besideIt).r + 0.05f);
}

TEST_F(CanvasDrawingTest, AWorldCanvasDrawnOverTheSceneShowsThroughWhatStandsBeforeIt) {
    const auto sign = [](const std::string& name, float z, Color color) -> Canvas& {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition({0.0f, 0.0f, z});
        object.GetTransform().SetLocalScale(Vec3(0.01f));
        Canvas& canvas = object.Add<Canvas>(0, Canvas::Space::World);
        object.Add<UiRect>().size = Vec2(200.0f);
        object.Add<Image>(color);
        return canvas;
    };
    MeshBuilder wall;
    wall.Box({0.0f, 0.0f, 4.0f}, {6.0f, 6.0f, 0.2f});
    SceneObject::Create("Wall").Add<MeshRenderer>(wall.Build(), Material::Unlit({0.0f, 1.0f, 0.0f, 1.0f}));
    // Built first but nearer, the small blue one must still lie over the far red one.
    Canvas& near = sign("Near", 6.0f, {0.0f, 0.0f, 1.0f, 1.0f});
    near.GetTransform().SetLocalScale(Vec3(0.005f));
    Canvas& far = sign("Far", 9.0f, kRed);
    const Vec2 middle(960, 540);
    const Color hidden = At(render::CaptureFrame(), middle);
    EXPECT_GT(hidden.g, 0.7f) << "the wall hides both";
    EXPECT_LT(hidden.r + hidden.b, 0.05f);

    far.overScene = true;
    EXPECT_GT(At(render::CaptureFrame(), middle).r, 0.7f) << "over the wall";
    near.overScene = true;
    const Bitmap both = render::CaptureFrame();
    EXPECT_GT(At(both, middle).b, 0.7f) << "the nearer sign on top";
    EXPECT_LT(At(both, middle).r, 0.05f);
}

}  // namespace
