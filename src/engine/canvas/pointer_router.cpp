/*
 * Fingers are hit-tested and turned into press, drag and click calls; then the wheel goes to what
 * lies under the mouse, and shortcut keys tap buttons. A finger's Touch stays in `touches` from
 * its press to its release and holds both the pressed and the dragged object, so later movement
 * goes to them whatever lies underneath. When a drag belongs to another object than the press, it
 * ends that press first.
 */
#include "engine/canvas/pointer_router.hpp"

#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/inspect.hpp"
#include "engine/canvas/tree.hpp"

namespace {

constexpr float kDragThreshold = 16.0f;  ///< Canvas units.

SceneObject* ObjectAt(Vec2 pixel) { return canvas::HitTest(canvas::PlaceGraphics(Canvas::Space::Screen), pixel); }

template <class Handler>
SceneObject* InteractableTarget(SceneObject* hit) {
    // The search settles on an object before interactability is tested, so one that is not
    // interactable swallows the event instead of passing it on to an ancestor.
    SceneObject* target = canvas::FindHandling<Handler>(hit);
    return target != nullptr && canvas::IsInteractable(*target) ? target : nullptr;
}

/// The handlers are chosen first, so that one which deactivates the object does not silence the others.
template <class Handler, class Parameter>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(Parameter), std::type_identity_t<Parameter> value) {
    if (!object) return;
    std::vector<std::pair<Component*, Handler*>> handlers;
    for (Component* component : object->Components().Span()) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler != nullptr && component->IsActiveAndEnabled()) handlers.emplace_back(component, handler);
    }
    for (const auto& entry : handlers) Guard(entry.first, [&] { (entry.second->*method)(value); });
}

}  // namespace

void PointerRouter::RouteFrame() {
    for (const Finger& finger : input::Fingers()) {
        if (finger.pressed) touches[finger.id] = Press(finger);
        const auto found = touches.find(finger.id);
        if (found == touches.end()) continue;

        Touch& touch = found->second;
        touch.event.delta = finger.position - touch.event.position;
        touch.event.position = finger.position;
        // On the frame of the press the delta is zero, since Press has just stored this position,
        // so no movement is sent; a release in that same frame still makes a whole tap.
        if (touch.event.delta != Vec2()) Move(touch);
        if (finger.released) {
            Release(touch, !finger.cancelled);
            touches.erase(found);
        }
    }

    if (input::MouseWheel() != 0.0f) {
        Send(InteractableTarget<WheelHandler>(ObjectAt(input::MousePosition())), &WheelHandler::OnWheel,
             input::MouseWheel());
    }
    // Letters being typed must not tap the buttons that have them as shortcuts.
    if (input::IsTyping()) return;
    for (const Key key : input::PressedKeys()) TapShortcut(key);
}

PointerRouter::Touch PointerRouter::Press(const Finger& finger) {
    SceneObject* hit = ObjectAt(finger.position);
    Touch touch{.event = {.pointerId = finger.id, .position = finger.position, .pressPosition = finger.position},
                .pressed = InteractableTarget<PointerHandler>(hit),
                .dragged = InteractableTarget<DragHandler>(hit)};
    Send(touch.pressed, &PointerHandler::OnPointerDown, touch.event);
    return touch;
}

void PointerRouter::Move(Touch& touch) {
    const PointerEvent& event = touch.event;
    if (touch.pressed) {
        // Interactability is left out here, so an object that loses it under the finger has not
        // been slid off; Release does test it, and then withholds the click.
        const bool isOver = canvas::FindHandling<PointerHandler>(ObjectAt(event.position)) == touch.pressed.Get();
        const bool wasOver = std::exchange(touch.isOverPressed, isOver);
        if (wasOver && !isOver) Send(touch.pressed, &PointerHandler::OnPointerExit, event);
    }

    if (touch.dragged && !touch.isDragging) {
        if (touch.pressed && touch.pressed != touch.dragged) {
            // The wait applies only when a press on another object would be lost. At a screen
            // scale of 2 it lasts until the pointer is 32 pixels from where it pressed, and until
            // then not even OnDrag is sent.
            if (Distance(event.position, event.pressPosition) < kDragThreshold * Canvas::ScreenScale()) return;
            EndPress(touch, false);
        }
        touch.isDragging = true;
        Send(touch.dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(touch.dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(Touch& touch, bool mayClick) {
    // The screen may have changed under a finger that stood still.
    const bool clicks = mayClick && touch.pressed &&
                        InteractableTarget<PointerHandler>(ObjectAt(touch.event.position)) == touch.pressed.Get();
    EndPress(touch, clicks);
    if (touch.isDragging) Send(touch.dragged, &DragHandler::OnEndDrag, touch.event);
}

void PointerRouter::EndPress(Touch& touch, bool clicks) {
    // Cleared before any handler runs, so a press that a drag has ended is not ended again at the
    // release: Send then gets an empty reference and returns.
    const Ref<SceneObject> pressed = std::exchange(touch.pressed, nullptr);
    Send(pressed, &PointerHandler::OnPointerUp, touch.event);
    if (clicks) Send(pressed, &PointerHandler::OnPointerClick, touch.event);
    if (touch.isOverPressed) Send(pressed, &PointerHandler::OnPointerExit, touch.event);
}

void PointerRouter::TapShortcut(Key key) {
    const auto hasShortcut = [key](const SceneObject& object) {
        const Ref<Button> button = object.Get<Button>();
        return button && button->IsEnabled() && button->shortcuts.Contains(key);
    };
    const std::vector<canvas::Tappable> matches = canvas::FindTappables(hasShortcut);
    if (matches.empty()) return;

    const canvas::Tappable& topmost = matches.back();
    Touch touch{.event = {PointerEvent::kShortcut, topmost.point, {}, topmost.point}, .pressed = topmost.object};
    Send(touch.pressed, &PointerHandler::OnPointerDown, touch.event);
    // `isOverPressed` starts true, so this tap too finishes with an exit.
    EndPress(touch, true);
}
