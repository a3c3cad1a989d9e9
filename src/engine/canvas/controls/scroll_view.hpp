#pragma once

#include "engine/canvas/pointer.hpp"
#include "engine/canvas/ui_rect.hpp"

/// Slides a child that is larger than this object, by drag or wheel, along whichever axes it overhangs.
/// The object also needs a UiClip to hide the overhang, and a blocking graphic to catch drags between the items.
class ScrollView final : public Component, public DragHandler, public WheelHandler {
public:
    Ref<UiRect> content;
    float friction = 4.0f;     ///< Per second; how fast a flick dies away.
    float wheelStep = 120.0f;  ///< Units a notch.

    /// Moves the content by that many units, as far as it can go.
    void ScrollBy(Vec2 shift);
    /// Brings something inside the content as near to the middle of the view as it can come.
    void ScrollTo(const UiRect& item);

    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    void OnWheel(float notches) override;

private:
    void OnDisable() override;
    void LateUpdate() override;

    bool dragging = false;
    Vec2 draggedThisFrame;
    Vec2 velocity;  ///< Units a second.
};
