#include "kits/minimap/minimap_renderer.hpp"

#include "engine/canvas/paint/draw_list.hpp"
#include "engine/canvas/paint/painter.hpp"
#include "kits/minimap/minimap_camera.hpp"
#include "kits/minimap/minimap_item.hpp"
#include "support/engine_test.hpp"

#include <set>

namespace {

constexpr Color kAreaColor{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kItemColor{0.0f, 1.0f, 0.0f, 1.0f};

/// A map that follows a car, with one patch of ground and one icon on it, 50 m east of the car.
class TurningMap : public EngineTest {
protected:
    TurningMap() {
        Build([&] {
            car = SceneObject::Create("Car").GetTransform();
            camera = SceneObject::Create("Camera").Add<MinimapCamera>();
            camera->follow = car;
            camera->turnWithFollowed = true;
            camera->metresAcross = 200.0f;
            SceneObject& icon = SceneObject::Create("Icon");
            icon.GetTransform().SetPosition(kEast);
            MinimapItem& item = icon.Add<MinimapItem>();
            item.sprite = "flag";
            item.onDisc = true;
            item.spriteColor = kItemColor;
            renderer = SceneObject::Create("Map").Add<MinimapRenderer>();
            auto drawing = std::make_shared<minimap::MapDrawing>();
            drawing->ground = kClear;
            drawing->areas.Add({{{45.0f, -5.0f}, {55.0f, 5.0f}}, kAreaColor});
            drawing->bounds = drawing->frame = {Vec2(-100.0f), Vec2(100.0f)};
            renderer->drawing = drawing;
            renderer->camera = camera;
        });
    }

    /// The middle of whatever was painted in that colour.
    static Vec2 MiddleOf(const DrawList& list, Color color) {
        Vec2 sum{};
        int count = 0;
        for (const UiVertex& vertex : list.vertices) {
            const bool red = vertex.color[0] > 200 && vertex.color[1] < 50;
            const bool green = vertex.color[1] > 200 && vertex.color[0] < 50;
            if ((color == kAreaColor && red) || (color == kItemColor && green)) {
                sum += Vec2(vertex.position);
                ++count;
            }
        }
        return count > 0 ? sum / static_cast<float>(count) : Vec2(kInfinity);
    }

    static constexpr Vec3 kEast{50.0f, 0.0f, 0.0f};
    Ref<Transform> car;
    Ref<MinimapCamera> camera;
    Ref<MinimapRenderer> renderer;
};

// Whichever way the car heads, it points up the map, and the ground and the icons on it turn together: east of a car
// that heads east is straight ahead, above it; of a car heading north it is on the right.
TEST_F(TurningMap, TheGroundAndItsIconsTurnTogetherWithTheHeadingUp) {
    const Rect rect{Vec2(-100.0f), Vec2(100.0f)};
    const struct {
        float yaw;
        Vec2 expected;
    } cases[] = {{0.0f, {50.0f, 0.0f}}, {90.0f, {0.0f, 50.0f}}, {180.0f, {-50.0f, 0.0f}}, {270.0f, {0.0f, -50.0f}}};
    for (const auto& [yaw, expected] : cases) {
        car->SetRotation(FromYaw(yaw));
        Step();
        DrawList list;
        renderer->Paint(Painter(list, Mat4(1.0f)), rect);
        EXPECT_LT(Distance(MiddleOf(list, kAreaColor), expected), 1.0f) << "the ground, heading " << yaw;
        EXPECT_LT(Distance(MiddleOf(list, kItemColor), expected), 1.0f) << "the icon, heading " << yaw;
    }
}

// Whatever lies under a solid area that covers all that the map shows is not painted, but it is where that area leaves
// some of the map uncovered, or is painted faded. Where it hides all, it takes the ground's place in the map's shape.
TEST_F(TurningMap, OnlyWhatAnAreaOverAllOfTheMapLeavesToBeSeenIsPainted) {
    constexpr Color kSea{1.0f, 1.0f, 0.0f, 1.0f};
    constexpr Color kLand{0.0f, 0.0f, 1.0f, 1.0f};
    const Rect rect{Vec2(-100.0f), Vec2(100.0f)};
    const auto painted = [&](const Rect& land, const Painter& painter) {
        auto drawing = std::make_shared<minimap::MapDrawing>();
        drawing->ground = kSea;
        drawing->areas.Add({{Vec2(-3000.0f), Vec2(3000.0f)}, kAreaColor});
        drawing->areas.Add({land, kLand, 8.0f});
        renderer->drawing = drawing;
        renderer->Paint(painter, rect);
    };
    // The colours of the shapes painted, by name, as the map's own shape ("map") and as shapes of their own.
    const auto paintedIn = [](const DrawList& list) {
        std::set<std::string> painted;
        for (const UiVertex& vertex : list.vertices) {
            const Rgba8 c = vertex.color;
            const char* name = c[0] > 0 && c[1] == 0 && c[2] == 0      ? "red"
                               : c[0] > 0 && c[0] == c[1] && c[2] == 0 ? "sea"
                               : c[0] == 0 && c[1] == 0 && c[2] > 0    ? "land"
                                                                       : nullptr;
            // A shape's vertices share its half size; the map's is the rectangle's.
            const bool map = vertex.halfSize == Vec2(100.0f);
            if (name) painted.insert(fmt::format("{} {}", map ? "map" : "own", name));
        }
        return painted;
    };
    const struct {
        Rect land;
        float fade;
        std::set<std::string> painted;
    } cases[] = {{{Vec2(-500.0f), Vec2(500.0f)}, 1.0f, {"map land"}},
                 {{Vec2(-500.0f), Vec2(500.0f)}, 0.5f, {"map sea", "own red", "own land"}},
                 {{Vec2(-500.0f), Vec2(120.0f, 500.0f)}, 1.0f, {"map red", "own land"}}};
    for (const auto& [land, fade, expected] : cases) {
        DrawList list;
        painted(land, Painter(list, Mat4(1.0f)).Faded(fade));
        EXPECT_EQ(paintedIn(list), expected) << "land to " << land.max.x << ", faded to " << fade;
    }
}

}  // namespace
