#pragma once

#include "engine/canvas/pointer.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

/// A small window of the developer tools on a screen canvas, placed by `startRect` in pixels from the top left of
/// the screen, which a drag anywhere on it moves when `allowDrag` is on. The window keeps its place in `startRect`.
class OverlayWindow : public Component, public DragHandler {
public:
    Rect startRect{{10.0f, 10.0f}, {85.0f, 60.0f}};  ///< Pixels: x 10, y 10, 75 wide, 50 high.
    bool allowDrag = true;
    /// For a window that lives among the game's own screens: `startRect` is then in the canvas's units, as theirs
    /// are, and its x counts from the middle of the top edge, so that it keeps its place among them at any size.
    bool besideTheHud = false;

    void OnDrag(const PointerEvent& event) override;

protected:
    void Start() override { Place(); }
    void Place() const;
};
