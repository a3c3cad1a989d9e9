#include "art/city/plan/city_layout.hpp"
#include "engine/canvas/ui_rect.hpp"
#include "game/ui/hud/map/mini_map_enlargement_handler.hpp"
#include "game/ui/hud/map/mini_map_filter.hpp"
#include "game/ui/menus/reveals/tier_panel_controllers.hpp"
#include "kits/minimap/minimap_camera.hpp"
#include "kits/minimap/minimap_item.hpp"
#include "kits/minimap/minimap_renderer.hpp"
#include "play_support/play_test.hpp"

#include <fmt/format.h>

namespace {

/// A first run, at the seafront where every player starts, on screens of several shapes.
class OpenMap : public PlayTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        settings.width = GetParam().x;
        settings.height = GetParam().y;
        Launch();
        ASSERT_TRUE(AwaitScene("NightCity"));
        ASSERT_TRUE(game->RunUntil([&] { return !game->ReadScreen().Shows("LOADING"); }));
        game->Run(1.0f);
        if (game->ReadScreen().HasButton("ChooseArrows")) game->Tap("ChooseArrows");
        game->Press("M");
        game->Run(2.5f);
        ASSERT_TRUE(game->ReadScreen().HasButton("CloseMap"));
    }

    static MinimapRenderer& Map() { return *MiniMapEnlargementHandler::Instance()->minimapRenderer; }

    /// In pixels from the bottom left, as the canvas places things.
    static Rect Bounds(const Component& component) {
        return component.Owner().Get<UiRect>()->Placement().ScreenBounds();
    }

    /// Where the open map draws a world point, in pixels from the top left, as a finger would find it.
    Vec2 Drawn(const Vec3& world) const {
        const auto ground = [](Vec2 screen) {
            const Vec3 at = Map().ScreenToWorld(screen);
            return Vec2(at.x, at.z);
        };
        const Vec2 origin = ground({0.0f, 0.0f});
        const glm::mat2 axes(ground({1.0f, 0.0f}) - origin, ground({0.0f, 1.0f}) - origin);
        const Vec2 pixels = glm::inverse(axes) * (Vec2(world.x, world.z) - origin);
        return {pixels.x, static_cast<float>(settings.height) - pixels.y};
    }
};

TEST_P(OpenMap, ShowsTheWholeCityBetweenItsPanelsAndTheSeafrontWithThePiersOffIt) {
    const CityLayout& city = CityLayout::Current();
    const Rect filters = Bounds(*FindFirst<MiniMapFilterHandler>());
    const Rect tierBar = Bounds(*FindFirst<RewardTierBarUI>());
    const float height = static_cast<float>(settings.height);
    const float middle = height / 2.0f;

    EXPECT_LT(Map().ScreenToWorld({filters.max.x, middle}).x, city.limits.min.x) << "the old town under the filters";
    EXPECT_GT(Map().ScreenToWorld({tierBar.min.x, middle}).x, city.limits.max.x) << "the east under the tier bar";
    EXPECT_GT(Map().ScreenToWorld({filters.max.x, height}).z, city.limits.max.y) << "the north cut off";
    // The seafront is where a new player starts: the quay, its railing and what stands in the sea beyond.
    const float bottom = Map().ScreenToWorld({filters.max.x, 0.0f}).z;
    EXPECT_LT(bottom, city.waterfront.pierHead.min.y) << "the pleasure pier cut off";
    EXPECT_LT(bottom, city.waterfront.lighthouse.y) << "the lighthouse cut off";
}

TEST_P(OpenMap, ATapOnTheStartsOwnIconWhereItIsDrawnRoutesToIt) {
    // The speed trap on the seafront, a few blocks from the start: the icon nearest to the player.
    const Vec3 start = game_view::FindPlayer()->position;
    Ref<MinimapItem> nearest;
    for (const Ref<MinimapItem>& item : MinimapItem::All()) {
        if (!item->touchTarget || !item->Owner().name.ends_with(" Icon")) continue;
        const float distance = glm::length(item->GetTransform().Position() - start);
        if (!nearest || distance < glm::length(nearest->GetTransform().Position() - start)) nearest = item;
    }
    ASSERT_TRUE(nearest);
    const Vec2 at = Drawn(nearest->GetTransform().Position());
    EXPECT_LT(at.y, static_cast<float>(settings.height) - 48.0f) << "the icon sits on the screen's bottom edge";

    game->Touch(1, Driver::TouchPhase::Down, at);
    game->Step(2);
    game->Touch(1, Driver::TouchPhase::Up, at);
    game->Step(2);
    EXPECT_EQ(MiniMapEnlargementHandler::Instance()->currentMiniMapItem, nearest) << nearest->Owner().name;
}

TEST_P(OpenMap, ALongDragKeepsTheMapInView) {
    // Held far over to one side for a few seconds, as a finger that pulls the sea in from the east.
    const Vec2 middle = Vec2(settings.width, settings.height) / 2.0f;
    game->Touch(1, Driver::TouchPhase::Down, middle);
    game->Step(2);
    for (int step = 1; step <= 180; ++step) {
        const float reach = std::min(step, 20) * 16.0f + static_cast<float>(step % 2);
        game->Touch(1, Driver::TouchPhase::Move, middle - Vec2(reach, 0.0f));
        game->Step();
    }
    game->Touch(1, Driver::TouchPhase::Up, middle - Vec2(320.0f, 0.0f));
    game->Step(2);
    const Rect& frame = Map().drawing->frame;
    const Vec3 looking = MiniMapEnlargementHandler::Instance()->playerMinimapCamera->GetTransform().Position();
    EXPECT_GT(looking.x, CityLayout::Current().limits.max.x) << "the drag never moved the map";
    EXPECT_LE(looking.x, frame.max.x) << "the city dragged out of sight";
}

INSTANTIATE_TEST_SUITE_P(Screens, OpenMap,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(960, 720), glm::ivec2(1680, 720)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

}  // namespace
