/*
 * Renders canvases to a bitmap and probes its pixels, and checks how a DrawList groups shapes into
 * draws. Points are given in canvas units and turned into pixels by At or by the canvas's scale. A
 * colour channel tells the coverage: full red for a shape, none for the black behind it, and half
 * green to show a pixel missed or painted twice. The world canvas tests compare frames captured
 * before and after a setting changes.
 */
#include "canvas_test.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/frame.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_builder.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace {

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Color kHalfGreen{0.0f, 1.0f, 0.0f, 0.5f};

class CanvasDrawingTest : public CanvasTest {
protected:
    CanvasDrawingTest() {
        // Runs after CanvasTest's constructor and replaces its size: 480 pixels for 1920 units
        // make a scale of 0.25, so a pixel is 4 units wide.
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
        // exchange returns the old left and moves it on, so the boxes stand side by side at x 0,
        // 200, 400 and so on. The probes below rely on this order.
        return *Box(root, "Box", {std::exchange(left, left + 200.0f), 0}, Vec2(200.0f)).Get<Image>();
    };
    next().radius = 100.0f;
    next().fillAmount = 0.25f;
    Image& pie = next();
    // The pie starts at the top, so three quarters leave the upper left one empty, where (450,
    // 150) lies.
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
        // These points count from the box's bottom left corner. At x 100 the shape runs from y 100
        // to 200, so (1700, 150) is black and (1700, 50), in the notch, is not.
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

// A large shape's inside is drawn apart from its rim, by a cheaper program, and as early as nothing painted between
// overlaps it.
TEST(CanvasDrawList, AShapesInsideIsDrawnApartAndNoEarlierThanWhatItCovers) {
    const auto sources = [](bool withDot) {
        DrawList list;
        const Painter painter(list, Mat4(1.0f));
        painter.Box({{0, 0}, {200, 200}}, {.color = kRed, .radius = 30});
        if (withDot) painter.Circle({250, 100}, 5, kBlack);
        EXPECT_EQ(list.insides.size(), 1U) << "a dot is too small to be worth an inside of its own";
        painter.Box({{230, 50}, {430, 250}}, {.color = kRed});
        painter.Circle({600, 100}, 80, kRed);

        std::vector<uint32_t> ordered;
        const std::vector<DrawList::Draw> draws = list.Draws(ordered);
        size_t count = list.indices.size();
        for (const DrawList::Insides& insides : list.insides) count += insides.indices.size();
        // Draws has to hand out the indices of rims and insides alike, so the ordered list is as
        // long as both together.
        EXPECT_EQ(ordered.size(), count);
        std::vector<DrawList::Source> drawn(draws.size());
        std::ranges::transform(draws, drawn.begin(), [](const DrawList::Draw& draw) { return draw.material.source; });
        return drawn;
    };
    using enum DrawList::Source;
    // Nothing painted between the three shapes lies under a later one, so their insides share one
    // draw ahead of the rest.
    EXPECT_THAT(sources(false), testing::ElementsAre(Fill, None));
    // The second box covers the dot painted after the first box, and the circle overlaps neither.
    EXPECT_THAT(sources(true), testing::ElementsAre(Fill, None, Fill, None));

    // Within a rim is under nothing of it; over its edge is not.
    for (const auto& [lower, insides] : {std::pair(50.0f, 1U), std::pair(5.0f, 2U)}) {
        DrawList list;
        const Painter painter(list, Mat4(1.0f));
        painter.Box({{0, 0}, {200, 200}}, {.color = kRed, .radius = 30});
        // From x 50 the black box stays clear of the rim and joins the first group of insides;
        // from 5 it lies over the rim's left edge and needs a second group, drawn after that rim.
        painter.Box({{lower, 50}, {150, 150}}, {.color = kBlack});
        EXPECT_EQ(list.insides.size(), insides) << "from " << lower;
    }
}

TEST_F(CanvasDrawingTest, AShapesInsideAndRimCoverItOnceAndInThePaintersOrder) {
    SceneObject& shapes = root.AddChild("Shapes");
    shapes.Add<UiRect>().Stretch();
    shapes.Add<Drawing>([](const Painter& screen, const Rect& rect) {
        // Moves the origin to the bottom left corner of the stretched rect, so the numbers below
        // are units from the screen's corner.
        const Painter painter = screen.Moved(rect.min);
        painter.Box({{0, 0}, {800, 800}}, {.color = kRed, .radius = 100});
        painter.Box({{50, 50}, {450, 450}}, {.color = kHalfGreen});
        painter.Circle({600, 400}, 40, kHalfGreen);
        painter.Box({{400, 200}, {1200, 1000}}, {.color = kBlue, .radius = 20, .borderWidth = 8, .borderColor = kRed});
        // This circle ends at y 650 and the next box starts at y 700, both right of the blue box,
        // so their half green lies on plain black.
        painter.Circle({1600, 350}, 300, kHalfGreen);
        painter.Box({{1250, 700}, {1900, 1050}}, {.color = kHalfGreen, .radius = 60});
    });
    const Bitmap picture = render::CaptureFrame();
    EXPECT_NEAR(At(picture, {200, 600}).r, 1.0f, 0.01f);
    EXPECT_NEAR(At(picture, {200, 200}).g, 0.5f, 0.01f) << "the box within the rim over its inside";
    EXPECT_NEAR(At(picture, {200, 200}).r, 0.5f, 0.01f);
    EXPECT_NEAR(At(picture, {600, 400}).b, 1.0f, 0.01f) << "the blue box over the dot painted before it";
    EXPECT_NEAR(At(picture, {402, 600}).r, 1.0f, 0.01f) << "its border";
    // Half green over black shows a hole or a pixel drawn twice, anywhere a pixel or more inside the shapes' edges.
    const auto inside = [](Vec2 point) {
        // Distance inside the rounded box with centre (1575, 875), half size (325, 175) and radius
        // 60. At the centre past is (-265, -115), which gives 60 - 0 + 115 = 175, the way to the
        // nearest edge.
        const Vec2 past = glm::abs(point - Vec2(1575, 875)) - Vec2(325, 175) + 60.0f;
        return std::max(300.0f - Distance(point, Vec2(1600, 350)),
                        60.0f - Length(glm::max(past, 0.0f)) - std::min(std::max(past.x, past.y), 0.0f));
    };
    int uneven = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Vec2 units = Vec2(x + 0.5f, y + 0.5f) / Canvas::ScreenScale();
            // 4 units are one pixel here; nearer to an edge a pixel may be covered in part.
            if (inside(units) < 4.0f) continue;
            // A hole would read 0, and a pixel painted twice 0.5 + 0.5 * 0.5 = 0.75.
            if (std::abs(picture.Get(x, y).g - 0.5f) > 0.01f) ++uneven;
        }
    }
    EXPECT_EQ(uneven, 0);
}

TEST_F(CanvasDrawingTest, AnEdgeTintFadesInFromEachEdgeUnderTheShapesAndWithItsGroup) {
    SceneObject& flash = root.AddChild("Flash");
    flash.Add<UiRect>();
    flash.Add<UiGroup>().alpha = 0.5f;
    // The depths are shares of the screen: 0.2 * 1920 = 384 units from the sides and 0.25 * 1080 =
    // 270 from top and bottom. Halfway in, at 192, the tint is half and the group halves it again
    // to 0.25. In a corner two tints of 0.5 combine to 1 - 0.5 * 0.5 = 0.75.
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
    // 400 units at a scale of 0.01 are 4 wide around x 2, so the left edge stands at x 0, in the
    // middle of the screen, and besideIt is 25 units left of it.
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

    // Just the far sign is lifted here; the near one stays hidden by the wall, so the middle is
    // red.
    far.overScene = true;
    EXPECT_GT(At(render::CaptureFrame(), middle).r, 0.7f) << "over the wall";
    near.overScene = true;
    const Bitmap both = render::CaptureFrame();
    EXPECT_GT(At(both, middle).b, 0.7f) << "the nearer sign on top";
    EXPECT_LT(At(both, middle).r, 0.05f);
}

}  // namespace
