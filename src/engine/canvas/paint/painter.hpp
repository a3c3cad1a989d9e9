#pragma once

#include "engine/canvas/paint/draw_list.hpp"
#include "engine/canvas/text/text_block.hpp"

#include <span>

/// Which part of a shape shows as its fill amount grows from 0 to 1. The round ones begin at twelve o'clock.
enum class FillMode { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// Two tints that multiply a shape's colour, from its top to its bottom or from left to right.
struct Gradient {
    Color from;
    Color to;
    bool horizontal = false;
};

/// See Image for the meaning of the fields.
struct BoxStyle {
    Color color;
    float radius = 0.0f;
    Gradient gradient;
    float borderWidth = 0.0f;
    Color borderColor;
    float softness = 0.0f;
    Texture* texture = nullptr;
    Rect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
    FillMode fillMode = FillMode::FromLeft;
    float fillAmount = 1.0f;
};

/// Adds smooth-edged shapes to a draw list, in a graphic's own units with y up. Angles are degrees clockwise from
/// twelve o'clock. A cheap value: to move, tint or clip, make another from it. It needs no GL context.
class Painter {
public:
    Painter(DrawList& list, const Mat4& matrix, Color tint = kWhite, const ClipArea& clip = {});

    /// One whose origin is at that point of this, turned and scaled about it.
    Painter Moved(Vec2 origin, float degrees = 0.0f, float scale = 1.0f) const;
    Painter Tinted(Color color) const;
    Painter Faded(float alpha) const { return Tinted(kWhite.WithAlpha(Clamp01(alpha))); }
    Painter Clipped(const Rect& rect, float radius = 0.0f) const;

    /// Whether a shape of that colour leaves nothing of what lies under it showing, where it covers a whole pixel.
    bool Hides(Color color) const { return color.a * tint.a >= 1.0f; }

    void Box(const Rect& rect, const BoxStyle& style) const;
    void Circle(Vec2 center, float radius, Color color, float softness = 0.0f) const;

    // Strokes have round ends.
    void Line(Vec2 from, Vec2 to, float width, Color color) const;
    void Polyline(std::span<const Vec2> points, float width, Color color) const;
    /// `radius` is that of the stroke's middle. A full turn makes a ring.
    void Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, float width, Color color) const;
    /// Convex or not, wound either way, but not crossing itself.
    void Polygon(std::span<const Vec2> corners, Color color, const Gradient& gradient = {}) const;

    /// Sets the text afresh at each call; keep a TextBlock for one that is long.
    void Text(std::string_view text, const Rect& rect, const TextStyle& style, Color color) const;
    void Text(const TextBlock& block, const Rect& rect, Color color) const;
    /// An icon, by name.
    void Symbol(std::string_view name, Vec2 center, float size, Color color, Color shadow = kClear) const;

    void BlurredScene(const Rect& rect, Color color, Vec2 blur) const;
    /// On the screen's overlay, a tint along the screen's edges that fades out `depth` in, a share of its width and
    /// height; it lies under everything that the overlay paints.
    void TintEdges(Color color, Vec2 depth) const;

    /// The nearest rectangle whose edges lie between pixels; the same one while this painter is turned.
    Rect Snapped(const Rect& rect) const;

    /// The unit vector at that angle.
    static Vec2 Direction(float degrees) { return {std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)}; }

private:
    Vec3 Place(Vec2 point) const { return Vec3(matrix[0] * point.x + matrix[1] * point.y + matrix[3]); }
    Rgba8 Shade(Color color) const { return ToRgba8(color * tint); }
    bool Shows(Color color) const;
    bool IsUpright() const;
    void Stroke(std::span<const Vec2> points, bool closed, float width, Color color) const;
    void Glyph(Typeface typeface, GlyphId glyph, Vec2 pen, float size, Color color, bool asShadow) const;

    DrawList* list;
    Mat4 matrix;
    Color tint;
    ClipArea clip;
    float pixel;  ///< In this painter's units.
};
