#pragma once

#include "engine/canvas/paint/painter.hpp"
#include "engine/canvas/ui_rect.hpp"

/// Something that is drawn in its object's rectangle. An object may have several, drawn in the order they were added.
class Graphic : public Component {
public:
    Color color;
    /// Whether a pointer stops at its rectangle, however transparent it is. At first only images and backdrops do.
    bool blocksPointer = false;

    /// Called only in frames that are drawn, so it must change nothing.
    virtual void Paint(const Painter& painter, const Rect& rect) const = 0;
};

/// A rectangle: rounded, outlined, shaded, textured, partly filled or casting a shadow. Its colour's alpha fades all
/// of it, and with none left it is an invisible area for pointers.
class Image final : public Graphic {
public:
    /// A gauge along the circle inside the rectangle. Angles are degrees clockwise from twelve o'clock.
    struct Arc {
        float from = 0.0f;
        float to = 360.0f;
        float width = 12.0f;  ///< Units.
    };

    explicit Image(Color fillColor = kWhite, float cornerRadius = 0.0f);

    float radius;  ///< Units; half the shorter side or more makes a pill or a circle.
    Gradient gradient;
    float borderWidth = 0.0f;  ///< Units, inward.
    Color borderColor;
    bool hollow = false;    ///< Only the border is drawn, in `color`.
    float softness = 0.0f;  ///< Units over which the edge fades, for glows.
    TexturePtr texture;
    Rect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
    FillMode fillMode = FillMode::FromLeft;
    float fillAmount = 1.0f;  ///< Drawn as if clamped to 0..1.
    /// Draws this instead of the rectangle, filled from its `from` end; only the colour applies to it.
    std::optional<Arc> arc;

    Color shadowColor = kClear;
    Vec2 shadowOffset{0.0f, -8.0f};  ///< Units.
    float shadowSoftness = 32.0f;    ///< Units.

    void Paint(const Painter& painter, const Rect& rect) const override;
};

/// A symbol of the icon font, as large as fits the rectangle.
class Icon final : public Graphic {
public:
    explicit Icon(std::string iconName = {}, Color iconColor = kWhite) : name(std::move(iconName)) {
        color = iconColor;
    }

    std::string name;  ///< Such as "pause" or "local_parking"; empty for none.
    Color shadow = kClear;

    void Paint(const Painter& painter, const Rect& rect) const override;
};

/// The scene behind the canvases, blurred and multiplied by `color`.
class Backdrop final : public Graphic {
public:
    Backdrop() { blocksPointer = true; }

    Vec2 blur;  ///< Further blur, as shares of the screen's width and height; 0.004 is a little.

    void Paint(const Painter& painter, const Rect& rect) const override;
};

/// Whatever a function paints, tinted by `color`: dials, maps, graphs, emblems.
class Drawing final : public Graphic {
public:
    using Function = std::function<void(const Painter&, const Rect&)>;

    explicit Drawing(Function function = {}) : paint(std::move(function)) {}

    Function paint;

    void Paint(const Painter& painter, const Rect& rect) const override;
};
