/*
 * Computes child rectangles without writing to the children. Measure collects the participants and
 * their sizes, ShareRoom adjusts these to the available room, Extent adds them up, and Arrange
 * walks a cursor through the cells from the top left. The preferred sizes reuse Measure with
 * unknown sides given as 0, so they follow the same rules as the arrangement.
 */
#include "engine/canvas/layout.hpp"

namespace canvas {

float WantedWidth(const UiRect& rect, float fallback) {
    const Ref<Measurable> content = rect.fitWidth ? rect.Get<Measurable>() : nullptr;
    return content ? content->PreferredWidth() : fallback;
}

float WantedHeight(const UiRect& rect, float width, float fallback) {
    const Ref<Measurable> content = rect.fitHeight ? rect.Get<Measurable>() : nullptr;
    return content ? content->PreferredHeight(width) : fallback;
}

}  // namespace canvas

std::vector<Layout::Item> Layout::Measure(Vec2 room) const {
    std::vector<Item> items;
    for (const Transform* child : GetTransform().Children().Span()) {
        const UiRect* rect = child->Owner().IsActiveSelf() ? child->Owner().Get<UiRect>().Get() : nullptr;
        if (rect == nullptr || rect->ignoreLayout) continue;
        items.push_back({rect, {canvas::WantedWidth(*rect, rect->size.x), 0.0f}});
    }
    if (inBuildOrder) std::ranges::sort(items, {}, [](const Item& item) { return item.child->BuildOrder(); });

    // Widths first, since the height of wrapped text depends on them.
    ShareRoom(items, 0, room.x);
    for (Item& item : items) item.size.y = canvas::WantedHeight(*item.child, item.size.x, item.child->size.y);
    ShareRoom(items, 1, room.y);
    return items;
}

void Layout::ShareRoom(std::vector<Item>& items, int axis, float room) const {
    // Without a known room, children keep the sizes they want. Grid children keep them in any
    // case.
    if (room <= 0.0f || flow == Flow::Grid) return;
    float totalGrow = 0.0f;
    for (const Item& item : items) totalGrow += item.child->grow;
    const float spare = room - Extent(items, axis);

    for (Item& item : items) {
        if (!RunsAlong(axis)) {
            item.size[axis] = stretch ? room : std::min(item.size[axis], room);
        } else if (item.child->grow > 0.0f) {
            // With a room of 300, a spacing of 20 and two children of 100, 80 are spare; growth of
            // 1 and 3 makes them 120 and 160. Negative spare shrinks the growing children, down to
            // 0.
            item.size[axis] = std::max(item.size[axis] + spare * item.child->grow / totalGrow, 0.0f);
        }
    }
}

int Layout::CountAlong(const std::vector<Item>& items, int axis) const {
    const auto count = static_cast<int>(items.size());
    const int perRow = std::max(flow == Flow::Grid ? columns : (flow == Flow::Row ? count : 1), 1);
    // Rounds the rows up: 5 children in 3 columns make 2 rows. At least one per row also keeps the
    // division valid.
    return axis == 0 ? perRow : (count + perRow - 1) / perRow;
}

float Layout::Extent(const std::vector<Item>& items, int axis) const {
    if (items.empty()) return 0.0f;
    float sum = 0.0f;
    float largest = 0.0f;
    for (const Item& item : items) {
        sum += item.size[axis];
        largest = std::max(largest, item.size[axis]);
    }
    const auto count = static_cast<float>(CountAlong(items, axis));
    return (RunsAlong(axis) ? sum : largest * count) + spacing * (count - 1.0f);
}

std::vector<Layout::Slot> Layout::Arrange(const Rect& rect) const {
    const Vec2 room = rect.Size() - 2.0f * padding;
    const std::vector<Item> items = Measure(room);
    const Vec2 extent(Extent(items, 0), Extent(items, 1));
    const Vec2 counts(CountAlong(items, 0), CountAlong(items, 1));
    // The aligned block's bottom left corner, raised by its height, since rows are filled
    // downward.
    const Vec2 topLeft = rect.min + padding + (room - extent) * align + Vec2(0.0f, extent.y);

    std::vector<Slot> slots;
    slots.reserve(items.size());
    Vec2 cursor = topLeft;
    for (const Item& item : items) {
        // Undoes the sum in Extent: 3 columns across 170 with a spacing of 10 give (170 + 10) / 3
        // - 10 = 50. Along the flow, each child's own size replaces this.
        Vec2 cell = (extent + spacing) / counts - spacing;
        for (const int axis : {0, 1}) {
            if (RunsAlong(axis)) cell[axis] = item.size[axis];
        }
        const Vec2 corner = cursor - Vec2(0.0f, cell.y) + (cell - item.size) * align;
        slots.push_back({item.child, {corner, corner + item.size}});

        // A row ends only after its last child, a column after each one.
        const bool endsRow = slots.size() % static_cast<size_t>(counts.x) == 0;
        cursor = endsRow ? Vec2(topLeft.x, cursor.y - cell.y - spacing) : cursor + Vec2(cell.x + spacing, 0.0f);
    }
    return slots;
}

float Layout::PreferredWidth() const { return Extent(Measure({}), 0) + 2.0f * padding.x; }

float Layout::PreferredHeight(float width) const {
    // The padding comes off before measuring and goes back on after, so that wrapped text is
    // measured at the width it will get.
    return Extent(Measure({width - 2.0f * padding.x, 0.0f}), 1) + 2.0f * padding.y;
}
