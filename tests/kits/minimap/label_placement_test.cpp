#include "kits/minimap/label_placement.hpp"

#include "support/checked_test.hpp"

using minimap::OverlapArea;
using minimap::PlaceLabels;

TEST(LabelPlacementTest, CrowdedNamesEndUpClearOfOneAnotherAndOfIcons) {
    // Three wide names wanting nearly the same spot, and an icon right beside it.
    const std::vector<Vec2> points{{0.0f, 0.0f}, {10.0f, 8.0f}, {-6.0f, -4.0f}};
    const std::vector<Vec2> sizes{{200.0f, 40.0f}, {240.0f, 40.0f}, {160.0f, 40.0f}};
    const Rect icon{{120.0f, -30.0f}, {180.0f, 30.0f}};
    const std::vector<Rect> places = PlaceLabels(points, sizes, {icon});
    ASSERT_EQ(places.size(), 3u);
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_LT(glm::length(places[i].Size() - sizes[i]), 1e-4f) << i;
        EXPECT_EQ(OverlapArea(places[i], icon), 0.0f) << i;
        for (size_t j = 0; j < i; ++j) EXPECT_EQ(OverlapArea(places[i], places[j]), 0.0f) << i << " " << j;
        // Each stays near its own point: within a few of its heights.
        EXPECT_LT(glm::length(places[i].Center() - points[i]), 4.0f * sizes[i].y + sizes[i].x) << i;
    }
}

TEST(LabelPlacementTest, ANameWithRoomStaysOnItsPointAndOneWithNoneOverlapsLeast) {
    const std::vector<Vec2> points{{500.0f, 500.0f}};
    const std::vector<Vec2> sizes{{100.0f, 20.0f}};
    EXPECT_LT(glm::length(PlaceLabels(points, sizes, {})[0].Center() - points[0]), 1e-4f);

    // The ground below and just above the point is taken: the name goes up until it is clear.
    const Rect below{{-1000.0f, -1000.0f}, {1000.0f, 15.0f}};
    const std::vector<Rect> placed = PlaceLabels(std::vector<Vec2>{{0.0f, 0.0f}}, sizes, {below});
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_LT(glm::length(placed[0].Center() - Vec2(0.0f, 40.0f)), 1e-4f);

    // With nowhere clear, it takes the try that overlaps least, rather than none.
    const Rect all{{-1000.0f, -1000.0f}, {1000.0f, 1000.0f}};
    const Rect corner{{-1000.0f, -1000.0f}, {1000.0f, 0.0f}};
    const std::vector<Rect> crowded = PlaceLabels(std::vector<Vec2>{{0.0f, 0.0f}}, sizes, {all, corner});
    EXPECT_GE(crowded[0].min.y, 0.0f);
}

TEST(LabelPlacementTest, ANameAtTheEdgeOfTheLandStaysOnIt) {
    // An icon on the point, and the sea beginning just right of it: the name goes above, not out over the water.
    const std::vector<Vec2> points{{0.0f, 0.0f}};
    const std::vector<Vec2> sizes{{120.0f, 30.0f}};
    const Rect icon{{-25.0f, -25.0f}, {25.0f, 25.0f}};
    const Rect land{{-500.0f, -500.0f}, {70.0f, 500.0f}};
    const Rect placed = PlaceLabels(points, sizes, {icon}, land)[0];
    EXPECT_EQ(OverlapArea(placed, icon), 0.0f);
    EXPECT_EQ(OverlapArea(placed, land), OverlapArea(placed, placed));
    EXPECT_GT(PlaceLabels(points, sizes, {icon})[0].max.x, land.max.x) << "without the land, the side would do";
}
