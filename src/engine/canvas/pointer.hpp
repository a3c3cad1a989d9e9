#pragma once

#include "engine/core/math.hpp"

/// A finger or the mouse. Positions are screen pixels from the bottom left; see UiRect::Placement for local ones.
struct PointerEvent {
    static constexpr int kShortcut = -2;  ///< The id of the tap that a button's key stands for.

    int pointerId = 0;
    Vec2 position;
    Vec2 delta;  ///< Since the last event.
    Vec2 pressPosition;
};

// A press goes to the nearest object with a PointerHandler, from the graphic that was hit upward, and to all of that
// object's enabled handlers; a drag likewise. Both stay with that object until the release, and work at time scale 0.
// An object that is not interactable gets no new press, and an inactive one hears nothing.

/// A tap is down, up, click, exit.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released on the object that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// The pointer that pressed it has slid off it, or has lifted.
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// A drag begins with the first movement. One that would take the pointer from a pressed child, as a list does from
/// its buttons, waits for a clear movement and then ends that press without a click.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// Hears the mouse wheel over its object.
class WheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};
