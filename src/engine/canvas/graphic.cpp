/*
 * Translates the settings of each kind of graphic into calls to the painter, reading its own
 * fields and changing none of them while painting. An image takes one of two paths: a gauge along
 * a circle, or a shadow box with the box itself on top.
 */
#include "engine/canvas/graphic.hpp"

Image::Image(Color fillColor, float cornerRadius) : radius(cornerRadius) {
    color = fillColor;
    blocksPointer = true;
}

void Image::Paint(const Painter& painter, const Rect& rect) const {
    const Vec2 size = rect.Size();
    if (arc) {
        // The radius of the band's middle, so that its outer edge touches the shorter sides: 100
        // by 80 with a width of 12 gives 34, a band from 28 to 40.
        const float middle = (std::min(size.x, size.y) - arc->width) * 0.5f;
        painter.Arc(rect.Center(), middle, arc->from, Lerp(arc->from, arc->to, fillAmount), arc->width, color);
        return;
    }

    // Snapping would squash a circle, and it has no straight edge to keep sharp.
    const bool isCircle = radius * 2.0f >= std::max(size.x, size.y);
    const Rect area = isCircle ? rect : painter.Snapped(rect);

    painter.Box(
        {area.min + shadowOffset, area.max + shadowOffset},
        {.color = shadowColor.WithAlpha(shadowColor.a * color.a), .radius = radius, .softness = shadowSoftness});
    // When hollow, the fill keeps its hue but loses its alpha, and `color` moves to the border.
    painter.Box(area, {.color = hollow ? color.WithAlpha(0.0f) : color,
                       .radius = radius,
                       .gradient = gradient,
                       .borderWidth = borderWidth,
                       .borderColor = hollow ? color : borderColor.WithAlpha(borderColor.a * color.a),
                       .softness = softness,
                       .texture = texture.get(),
                       .uv = uv,
                       .fillMode = fillMode,
                       .fillAmount = fillAmount});
}

void Icon::Paint(const Painter& painter, const Rect& rect) const {
    painter.Symbol(name, rect.Center(), std::min(rect.Size().x, rect.Size().y), color, shadow);
}

void Backdrop::Paint(const Painter& painter, const Rect& rect) const { painter.BlurredScene(rect, color, blur); }

void Drawing::Paint(const Painter& painter, const Rect& rect) const {
    if (paint) paint(painter.Tinted(color), rect);
}
