#pragma once

#include "engine/canvas/ui_rect.hpp"

/// Arranges the active children that have a UiRect, in sibling order. It writes nothing to them: their anchors are
/// ignored, and their positions become offsets, so a child can still be tweened.
class Layout final : public Component, public Measurable {
public:
    enum class Flow {
        Row,     ///< Left to right.
        Column,  ///< Top to bottom.
        Grid,    ///< Rows of `columns` cells, each as large as the largest child.
    };

    struct Slot {
        const UiRect* child = nullptr;
        Rect rect;
    };

    explicit Layout(Flow direction = Flow::Column, float gap = 0.0f) : flow(direction), spacing(gap) {}

    Flow flow;
    float spacing;         ///< Units between children.
    Vec2 padding;          ///< Units at the left and right, and at the bottom and top.
    Vec2 align{0.5f};      ///< Where children gather in spare room: (0, 0) is bottom left.
    bool stretch = false;  ///< Children of a row take its height, and those of a column its width.
    int columns = 1;
    /// Arranges in the order the children were built, for buttons that move to the front when pressed.
    bool inBuildOrder = false;

    /// Each child's place within `rect`.
    std::vector<Slot> Arrange(const Rect& rect) const;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

private:
    struct Item {
        const UiRect* child;
        Vec2 size;
    };

    /// The children with their sizes, for that much room inside the padding; a side of 0 is not yet known.
    std::vector<Item> Measure(Vec2 room) const;
    void ShareRoom(std::vector<Item>& items, int axis, float room) const;
    /// How many children stand side by side (axis 0) or one above another (axis 1).
    int CountAlong(const std::vector<Item>& items, int axis) const;
    float Extent(const std::vector<Item>& items, int axis) const;
    bool RunsAlong(int axis) const { return flow == (axis == 0 ? Flow::Row : Flow::Column); }
};

namespace canvas {

/// What a rectangle asks for: its content's size where it fits that, else `fallback`.
float WantedWidth(const UiRect& rect, float fallback);
float WantedHeight(const UiRect& rect, float width, float fallback);

}  // namespace canvas
