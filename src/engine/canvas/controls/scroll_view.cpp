/*
 * Moves the content by drag, wheel or flick, with every movement passing through ScrollBy, which
 * keeps it within its limits. Drags add up over a frame, and LateUpdate turns the sum into a
 * velocity that carries on after release until friction wears it down.
 */
#include "engine/canvas/controls/scroll_view.hpp"

#include "engine/canvas/tree.hpp"

namespace {

constexpr float kFlickResponse = 20.0f;  ///< Per second; how fast the velocity follows the finger.
constexpr float kSlowestFlick = 8.0f;    ///< Units a second.

}  // namespace

void ScrollView::ScrollBy(Vec2 shift) {
    if (!content) return;
    const UiPlacement view = canvas::PlacementOf(Owner());
    const UiPlacement inner = content->Placement();
    const Rect placed{view.ToLocal(inner.ToScreen(inner.rect.min)), view.ToLocal(inner.ToScreen(inner.rect.max))};
    // One infinite or NaN number makes the sum non-finite too, and would otherwise stay in the
    // content's position for good.
    if (!std::isfinite(placed.min.x + placed.min.y + shift.x + shift.y)) return;

    Vec2 position = content->Position();
    for (const int axis : {0, 1}) {
        // The shifts that bring the far and near edges level with the view's. For a view of 0..100
        // and content at -50..250 they are -150 and 50, so a shift of 80 moves it by 50. Content
        // that fits has no such range and goes back to 0.
        const float least = view.rect.max[axis] - placed.max[axis];
        const float most = view.rect.min[axis] - placed.min[axis];
        position[axis] = least < most ? position[axis] + Clamp(shift[axis], least, most) : 0.0f;
    }
    content->SetPosition(position);
}

void ScrollView::ScrollTo(const UiRect& item) {
    const UiPlacement view = canvas::PlacementOf(Owner());
    velocity = {};
    ScrollBy(view.rect.Center() - view.ToLocal(item.Placement().ScreenBounds().Center()));
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging = true;
    velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const UiPlacement view = canvas::PlacementOf(Owner());
    // Converting both ends of the movement and subtracting cancels the view's offset and leaves
    // only the change in units.
    const Vec2 shift = view.ToLocal(event.position) - view.ToLocal(event.position - event.delta);
    draggedThisFrame += shift;
    ScrollBy(shift);
}

void ScrollView::OnWheel(float notches) {
    velocity = {};
    // Both axes get the shift, but one along which the content fits ignores it.
    ScrollBy(Vec2(notches, -notches) * wheelStep);
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = {};
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    // Taken before the early return, so movement from a frame without time is not credited to the
    // next one.
    const Vec2 dragged = std::exchange(draggedThisFrame, {});
    if (seconds <= 0.0f) return;
    if (dragging) {
        // Runs even when the finger rests, pulling the velocity towards zero, so a pause before
        // letting go leaves little or no flick.
        velocity = Lerp(velocity, dragged / seconds, DampFactor(kFlickResponse, seconds));
    } else if (Length(velocity) > kSlowestFlick) {
        ScrollBy(velocity * seconds);
        velocity *= 1.0f - DampFactor(friction, seconds);
    }
}
