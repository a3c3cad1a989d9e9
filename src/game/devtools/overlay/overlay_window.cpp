/*
 * Places a tool window from its stored rectangle and moves that rectangle with the pointer, so a
 * drag always ends in a fresh placement.
 */
#include "game/devtools/overlay/overlay_window.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/ui_rect.hpp"

void OverlayWindow::Place() const {
    UiRect& rect = *Get<UiRect>();
    rect.anchorMin = rect.anchorMax = {besideTheHud ? 0.5f : 0.0f, 1.0f};
    rect.pivot = {0.0f, 1.0f};
    // At a screen scale of 2, a window 75 pixels wide gets a size of 37.5 units.
    const float scale = besideTheHud ? 1.0f : 1.0f / Canvas::ScreenScale();
    rect.size = startRect.Size() * scale;
    rect.SetPosition(Vec2(startRect.min.x, -startRect.min.y) * scale);
}

void OverlayWindow::OnDrag(const PointerEvent& event) {
    if (!allowDrag) return;
    // Pointers count up from the bottom; the window's place counts down from the top.
    Vec2 move{event.delta.x, -event.delta.y};
    if (besideTheHud) move /= Canvas::ScreenScale();
    startRect.min += move;
    startRect.max += move;
    Place();
}
