/*
 * Turns a Place, which is plain data about anchors, offset, size and grow weight, into scene
 * objects that carry a UiRect. The functions that return a Place only compute; Area is where one
 * is applied to a new child, and Group, Row, Column, Grid, Spacer and ScrollArea build on it.
 * Arrange then adds the Layout. A parent's Layout must exist before a growing child is added,
 * because Area reads the flow at that moment.
 */
#include "scenes/ui/place.hpp"

#include "engine/canvas/controls/scroll_view.hpp"
#include "engine/canvas/graphic.hpp"

namespace ui {
namespace {

// With the anchors apart, a size of 0 means the full span between them, as in Fill(), so only a
// side with coinciding anchors counts as open.
bool IsOpen(const Place& place, int axis) {
    return place.size[axis] == 0.0f && place.anchorMin[axis] == place.anchorMax[axis];
}

/// The axis along which an object's layout runs, or -1.
int FlowAxis(const SceneObject& object) {
    const Ref<Layout> layout = object.Get<Layout>();
    // The -1 matches neither axis in Area, so a grow weight inside a grid leaves both sides to
    // their usual sizing.
    if (!layout || layout->flow == Layout::Flow::Grid) return -1;
    return layout->flow == Layout::Flow::Row ? 0 : 1;
}

}  // namespace

Place Place::Or(Vec2 natural) const {
    Place sized = *this;
    for (const int axis : {0, 1}) {
        if (IsOpen(*this, axis)) sized.size[axis] = natural[axis];
    }
    return sized;
}

Place At(Vec2 anchor, Vec2 inset, Vec2 size) {
    // The middle counts as positive. Anchor (1, 0.5) with inset (48, 10) gives the offset (-48,
    // 10).
    const Vec2 inward(anchor.x > 0.5f ? -1.0f : 1.0f, anchor.y > 0.5f ? -1.0f : 1.0f);
    return {anchor, anchor, inset * inward, size};
}

// The factor is 1 on an edge and 0 in the middle: kTop gives the inset (0, 48), which At turns
// into the offset (0, -48).
Place AtEdge(Vec2 anchor, Vec2 size) { return At(anchor, glm::abs(anchor - 0.5f) * 2.0f * kEdge, size); }

Place Fill(float margin) { return Fill(margin, margin, margin, margin); }

Place Fill(float left, float bottom, float right, float top) {
    // With the anchors at opposite corners, size is the difference from the parent's. Margins of
    // 100 left and 20 right make it 120 narrower and move its middle 40 to the right.
    return {kBottomLeft, kTopRight, Vec2(left - right, bottom - top) * 0.5f, -Vec2(left + right, bottom + top)};
}

Place Across(Vec2 anchor, float inset, float height, float margin) {
    Place place = At(anchor, {0.0f, inset}, {-2.0f * margin, height});
    place.anchorMin.x = 0.0f;
    place.anchorMax.x = 1.0f;
    return place;
}

Place Sized(float width, float height) { return {.size = {width, height}}; }

Place Grow(float weight, Vec2 size) { return {.size = size, .grow = weight}; }

SceneObject& NewCanvas(std::string name, int order) {
    SceneObject& root = SceneObject::Create(std::move(name));
    root.Add<Canvas>(order);
    return root;
}

SceneObject& Area(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& object = parent.AddChild(std::move(name));
    auto& rect = object.Add<UiRect>();
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.size = place.size;
    rect.grow = place.grow;

    const Vec2 anchor = (place.anchorMin + place.anchorMax) * 0.5f;
    const int growingAxis = place.grow > 0.0f ? FlowAxis(parent) : -1;
    for (const int axis : {0, 1}) {
        const bool fits = axis != growingAxis && IsOpen(place, axis);
        (axis == 0 ? rect.fitWidth : rect.fitHeight) = fits;
        // A side that fits its content is pivoted on its anchor, so it grows away from that edge
        // when the content changes.
        if (fits) rect.pivot[axis] = anchor[axis];
        if (axis == growingAxis) rect.size[axis] = 0.0f;
    }
    // SetPosition places the pivot, while the offset is meant for the point matching the anchor.
    // At the right edge, with offset -48, width 200 and pivot 0.5, x is -48 - 100 = -148. This
    // must follow the loop, which may change both pivot and size.
    rect.SetPosition(place.offset + (rect.pivot - anchor) * rect.size);
    return object;
}

UiGroup& Group(SceneObject& parent, std::string name, const Place& place) {
    return Area(parent, std::move(name), place).Add<UiGroup>();
}

UiRect& Marker(const UiRect& rect, std::string name, Vec2 shift) {
    // It is a sibling so that the copied anchors refer to the same parent; `rect` must therefore
    // not belong to a root. Later changes to `rect` are not followed.
    SceneObject& object = rect.Owner().Parent()->AddChild(std::move(name));
    object.SetActive(false);
    auto& marker = object.Add<UiRect>();
    marker.anchorMin = rect.anchorMin;
    marker.anchorMax = rect.anchorMax;
    marker.pivot = rect.pivot;
    marker.size = rect.size;
    marker.SetPosition(rect.Position() + shift);
    return marker;
}

Layout& Arrange(SceneObject& object, Layout::Flow flow, float spacing, Vec2 padding) {
    auto& layout = object.Add<Layout>(flow, spacing);
    layout.padding = padding;
    layout.inBuildOrder = true;
    if (flow == Layout::Flow::Column) {
        layout.stretch = true;
        layout.align = kTop;
    }
    return layout;
}

SceneObject& Row(SceneObject& parent, std::string name, const Place& place, float spacing) {
    return Arrange(Area(parent, std::move(name), place), Layout::Flow::Row, spacing).Owner();
}

SceneObject& Column(SceneObject& parent, std::string name, const Place& place, float spacing) {
    return Arrange(Area(parent, std::move(name), place), Layout::Flow::Column, spacing).Owner();
}

SceneObject& Grid(SceneObject& parent, std::string name, int columns, const Place& place, float spacing) {
    Layout& layout = Arrange(Area(parent, std::move(name), place), Layout::Flow::Grid, spacing);
    layout.columns = columns;
    return layout.Owner();
}

void Spacer(SceneObject& parent) { Area(parent, "Spacer", Grow()); }

SceneObject& ScrollArea(SceneObject& parent, std::string name, Layout::Flow flow, const Place& place, float spacing) {
    SceneObject& view = Area(parent, std::move(name), place);
    view.Add<UiClip>();
    view.Add<Image>(kClear);
    // A row hangs from the left with both sides open, while a column or grid takes the window's
    // width and leaves only its height to fit.
    SceneObject& content = Area(view, "Content", flow == Layout::Flow::Row ? At(kMiddleLeft) : Across(kTop, 0.0f));
    view.Add<ScrollView>().content = content.Get<UiRect>();
    return Arrange(content, flow, spacing).Owner();
}

}  // namespace ui
