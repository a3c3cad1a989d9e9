/*
 * Converts between a rectangle's own units and the screen, and turns requests such as margins or a
 * pixel position into the anchors, size and local position that canvas::PlacementOf reads.
 */
#include "engine/canvas/ui_rect.hpp"

#include "engine/canvas/tree.hpp"

Vec2 UiPlacement::ToLocal(Vec2 screen) const { return glm::inverse(glm::mat2(matrix)) * (screen - Vec2(matrix[3])); }

Rect UiPlacement::ScreenBounds() const {
    const Vec2 center = ToScreen(rect.Center());
    const Vec2 half = glm::abs(rect.Size()) * 0.5f;
    // Taking absolute values of the axes covers any rotation: a square of 100 turned by 45 degrees
    // reaches about 71 each way.
    const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
    return {center - reach, center + reach};
}

void UiRect::SetPosition(Vec2 position) {
    GetTransform().SetLocalPosition(Vec3(position, GetTransform().LocalPosition().z));
}

UiRect& UiRect::Pin(Vec2 anchor, Vec2 position, Vec2 newSize) {
    anchorMin = anchorMax = pivot = anchor;
    size = newSize;
    SetPosition(position);
    return *this;
}

UiRect& UiRect::Stretch(float left, float bottom, float right, float top) {
    anchorMin = Vec2(0.0f);
    anchorMax = Vec2(1.0f);
    pivot = Vec2(0.5f);
    size = -Vec2(left + right, bottom + top);
    // In a parent 100 wide, margins of 10 and 30 give a size of -40 and a position of -10, so it
    // runs from 10 to 70.
    SetPosition(Vec2(left - right, bottom - top) * 0.5f);
    return *this;
}

UiPlacement UiRect::Placement() const { return canvas::PlacementOf(Owner()); }

void UiRect::SetScreenPosition(Vec2 pixels) {
    const Ref<SceneObject> parent = Owner().Parent();
    if (!parent) return;
    const UiPlacement space = canvas::PlacementOf(*parent);
    // A difference of two points in the parent's units, so anchors and layout slots cancel out. It
    // is not finite under a parent scaled to nothing, and the position then stays.
    const Vec2 shift = space.ToLocal(pixels) - space.ToLocal(ScreenPosition());
    if (std::isfinite(shift.x + shift.y)) SetPosition(Position() + shift);
}
