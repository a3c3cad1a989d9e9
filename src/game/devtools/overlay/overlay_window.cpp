#include "game/devtools/overlay/overlay_window.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/ui_rect.hpp"

void OverlayWindow::Place() const {
    UiRect& rect = *Get<UiRect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 1.0f};
    const float unitsPerPixel = 1.0f / Canvas::ScreenScale();
    rect.size = startRect.Size() * unitsPerPixel;
    rect.SetPosition(Vec2(startRect.min.x, -startRect.min.y) * unitsPerPixel);
}

void OverlayWindow::OnDrag(const PointerEvent& event) {
    if (!allowDrag) return;
    // Pointers count up from the bottom; the window's place counts down from the top.
    const Vec2 move{event.delta.x, -event.delta.y};
    startRect.min += move;
    startRect.max += move;
    Place();
}
