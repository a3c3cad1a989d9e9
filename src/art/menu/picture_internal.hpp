/*
 * Gives the menu's scenes a common drawing space and a few shared colours and shapes. An Easel
 * moves and scales a painter so that a scene can be written in fixed units, whatever the size of
 * its rectangle.
 */
#pragma once

#include "art/menu/menu_pictures.hpp"

namespace art {

/// Every scene is designed 300 units high, about the middle of its bottom edge.
struct Easel {
    static constexpr float kHeight = 300.0f;

    // Only the height sets the scale, and it must not be zero. Extra width shows more of the
    // scene: halfWidth is 150 for a square and 300 at twice as wide as high.
    Easel(const Painter& canvas, const Rect& rect)
        : painter(canvas.Moved({rect.Center().x, rect.min.y}, 0.0f, rect.Size().y / kHeight)),
          halfWidth(rect.Size().x / rect.Size().y * kHeight / 2.0f) {}

    /// Across the whole width.
    void Band(float bottom, float top, Color below, Color above) const {
        // Reaches one unit lower than asked, so that no seam shows above the band below.
        painter.Box({{-halfWidth, bottom - 1.0f}, {halfWidth, top}}, {.gradient = {above, below}});
    }
    void Block(Vec2 corner, Vec2 size, Color color, float radius = 0.0f) const {
        painter.Box({corner, corner + size}, {.color = color, .radius = radius});
    }
    void Shape(std::initializer_list<Vec2> corners, Color color, const Gradient& gradient = {}) const {
        painter.Polygon({corners.begin(), corners.size()}, color, gradient);
    }

    Painter painter;
    float halfWidth;
};

inline constexpr Color kLampLight = Color::Hex(0xFFD27A);
inline constexpr Gradient kFadeDown{kWhite, kWhite.WithAlpha(0.0f)};

void PaintPalm(const Painter& painter, Color color);

}  // namespace art
