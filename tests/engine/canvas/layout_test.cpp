/*
 * Checks where rects land on the screen after anchoring, scaling and laying out. No test steps the
 * engine: bounds are read right after a change and must already include it, be it a hidden child
 * or a longer text.
 */
#include "engine/canvas/layout.hpp"

#include "canvas_test.hpp"

namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, AnchorsFollowTheScreenAndTheTransformMovesAndScales) {
    SceneObject& corner = Box(root, "Corner");
    corner.Get<UiRect>()->Pin({1, 1}, {-48, -48}, {96, 96});
    SceneObject& sheet = Box(root, "Sheet");
    sheet.Get<UiRect>()->Stretch(10, 20, 30, 40);
    EXPECT_THAT(BoundsOf(corner), Spans({1776, 936}, {1872, 1032}));

    screen::SetSize(960, 720);
    // The scale is now 960 / 1920 = 0.5, so offsets and sizes halve while the anchor stays in the
    // corner: 960 - 24 = 936.
    EXPECT_THAT(BoundsOf(corner), Spans({888, 648}, {936, 696}));
    EXPECT_THAT(BoundsOf(sheet), Spans({5, 10}, {945, 700}));

    corner.GetTransform().SetLocalScale(Vec3(2.0f));
    corner.Get<UiRect>()->SetScreenPosition({500, 300});
    EXPECT_THAT(BoundsOf(corner), Spans({404, 204}, {500, 300}));
    // In units from the anchor: 500 / 0.5 - 1920 = -920 and 300 / 0.5 - 1440 = -840.
    EXPECT_THAT(corner.GetTransform().LocalPosition(), IsNear({-920, -840, 0}, 0.01f));
}

TEST_F(LayoutTest, ARowSharesItsSpareLengthAndClosesGaps) {
    SceneObject& row = Box(root, "Row", {}, {640, 120});
    row.Add<Layout>(Layout::Flow::Row, 10.0f).padding = {10, 10};
    SceneObject& first = Box(row, "First");
    SceneObject& growing = Box(row, "Growing");
    SceneObject& last = Box(row, "Last");
    growing.Get<UiRect>()->grow = 1.0f;
    // Padding leaves 620 and two gaps 600; the other boxes take 200, so the growing one gets 400.
    // Without First and its gap it gets 510.
    EXPECT_THAT(BoundsOf(growing), Spans({120, 10}, {520, 110}));

    first.SetActive(false);
    last.Get<UiRect>()->SetPosition({0, 5});
    EXPECT_THAT(BoundsOf(growing), Spans({10, 10}, {520, 110}));
    EXPECT_THAT(BoundsOf(last), Spans({530, 15}, {630, 115}));
}

TEST_F(LayoutTest, AGridFillsRowsFromTheTopAndFitsItsCells) {
    SceneObject& grid = Box(root, "Grid");
    grid.Add<Layout>(Layout::Flow::Grid, 10.0f).columns = 2;
    grid.Get<UiRect>()->fitWidth = grid.Get<UiRect>()->fitHeight = true;
    Box(grid, "First");
    SceneObject& second = Box(grid, "Second");
    SceneObject& third = Box(grid, "Third");
    EXPECT_THAT(BoundsOf(second), Spans({110, 110}, {210, 210}));
    EXPECT_THAT(BoundsOf(third), Spans({0, 0}, {100, 100}));
}

TEST_F(LayoutTest, AColumnIsAsTallAsItsWrappedText) {
    SceneObject& column = Box(root, "Column", {}, {200, 0});
    column.Get<UiRect>()->fitHeight = true;
    column.Add<Layout>().stretch = true;
    SceneObject& words = Box(column, "Words");
    words.Get<UiRect>()->fitHeight = true;
    auto& label = words.Add<Label>("harbour", TextStyle{.size = 40.0f, .wrap = true});
    EXPECT_FLOAT_EQ(BoundsOf(column).max.y, 50.0f);

    // A width of 200 holds one word a line, so three lines of 50 make 150, and the font keeps its
    // size because the height gives way.
    label.text = "harbour harbour harbour";
    EXPECT_FLOAT_EQ(BoundsOf(column).max.y, 150.0f);
    EXPECT_FLOAT_EQ(label.Block(BoundsOf(words).Size()).FontSize(), 40.0f);
}

}  // namespace
