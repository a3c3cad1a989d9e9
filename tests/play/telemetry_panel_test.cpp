/*
 * Checks at five screen sizes that the telemetry panel hides nothing the player needs. At each
 * size the panel is switched off, the controls and score displays are measured, and the panel is
 * switched on through the debug menu to be compared with them.
 */
#include "engine/canvas/controls/toggle.hpp"
#include "engine/canvas/inspect.hpp"
#include "engine/canvas/tree.hpp"
#include "engine/render/screen.hpp"
#include "game/devtools/debug_menu/debug_manager.hpp"
#include "play_support/driving_test.hpp"
#include "scenes/devtools/devtools.hpp"
#include "scenes/ui/place.hpp"

#include <set>

namespace {

using namespace io::Tarnwick::DebugManager;
using namespace io::Tarnwick::DebugManager::UI;

class TelemetryPanel : public DrivingTest {
protected:
    // The screen size is not part of the fixture, so it is put back here, which happens even when
    // an assertion has ended the test early.
    ~TelemetryPanel() override { screen::SetSize(1280, 720); }

    /// What a finger could tap now, by name and place.
    static std::set<std::pair<std::string, std::pair<float, float>>> Tappables() {
        // As a set the result does not depend on the order of finding, and two controls of one
        // name in different places both count.
        std::set<std::pair<std::string, std::pair<float, float>>> found;
        for (const canvas::Tappable& each : canvas::FindTappables()) {
            found.insert({each.name, {each.point.x, each.point.y}});
        }
        return found;
    }

    /// As a developer does: opens the debug menu, flips the switch and closes the menu again.
    void Switch(bool on) {
        DebugManager::Show();
        game->Step();
        DebugManager::CreateDebug<DebugToggle>("Telemetry").Toggle->SetOn(on);
        DebugManager::Hide();
        game->Step(2);
    }

    static bool Overlap(const Rect& a, const Rect& b) {
        // Rectangles that merely share an edge do not overlap: one ending at x = 100 and one
        // starting there give false.
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }
};

TEST_F(TelemetryPanel, CoversNoControlAndNoScoreOnAnyScreenFromSquarishToUltraWide) {
    StartDriving();
    SceneObject* canvas = nullptr;
    Build([&] {
        canvas = &ui::NewCanvas("DeveloperTools", 89);
        devtools::BuildTelemetryPanel(*canvas);
    });
    const Ref<SceneObject> panel = FindNamed("Telemetry");
    ASSERT_TRUE(panel);

    // 4:3, 16:10, 16:9, a phone's 19.5:9 and 21:9.
    for (const glm::ivec2& size : {glm::ivec2(1440, 1080), {1728, 1080}, {1920, 1080}, {2340, 1080}, {2520, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        screen::SetSize(size.x, size.y);
        // The size before this one left the panel on, which would spoil the measurements.
        Switch(false);
        ASSERT_FALSE(panel->IsActiveSelf());
        const auto uncovered = Tappables();
        // With nothing to tap, the later comparison would hold without proving anything.
        ASSERT_FALSE(uncovered.empty());
        List<std::pair<std::string, Rect>> kept;
        for (const canvas::Tappable& each : canvas::FindTappables()) {
            kept.Add({each.name, canvas::PlacementOf(*each.object).ScreenBounds()});
        }
        for (const char* score : {"Balances", "StuntPopups"}) {
            const Ref<SceneObject> place = FindNamed(score);
            ASSERT_TRUE(place) << score;
            kept.Add({score, canvas::PlacementOf(*place).ScreenBounds()});
        }

        Switch(true);
        ASSERT_TRUE(panel->IsActiveSelf());
        const Rect shown = canvas::PlacementOf(*panel).ScreenBounds();
        // The bounds catch a control that is partly covered although its tap point is still free;
        // the set below catches one that has moved or can no longer be tapped.
        for (const auto& [name, bounds] : kept) EXPECT_FALSE(Overlap(shown, bounds)) << name;
        EXPECT_EQ(Tappables(), uncovered) << "every control can still be tapped";
        const Rect whole{{0.0f, 0.0f}, screen::Size()};
        // The far corner is drawn in by 0.01, so a panel that ends exactly at the screen's edge
        // counts as inside.
        EXPECT_TRUE(whole.Contains(shown.min) && whole.Contains(shown.max - Vec2(0.01f))) << "it is all on the screen";
        if (const char* folder = std::getenv("QUAYSTRIDE_PICTURES")) {
            game->Shot(fmt::format("{}/telemetry-{}x{}.png", folder, size.x, size.y));
        }
    }
}

}  // namespace
