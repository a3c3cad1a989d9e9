#pragma once

#include "engine/scene/component.hpp"

/// Where a rectangle of the canvas has ended up.
struct UiPlacement {
    Mat4 matrix;  ///< From its own units to screen pixels, or to the world for a world-space canvas.
    Rect rect;    ///< In its own units, about its pivot.

    Vec2 ToScreen(Vec2 local) const { return Vec2(matrix * Vec4(local, 0.0f, 1.0f)); }
    /// Not finite while it is scaled to nothing.
    Vec2 ToLocal(Vec2 screen) const;
    Rect ScreenBounds() const;
};

/// An anchored rectangle, in canvas units with y up. Its anchored position is the Transform's local position, and the
/// Transform's scale and rotation turn it about its pivot, so the tweens of the world move it too.
/// An object of a canvas that has no UiRect fills its parent. Nothing here needs a GL context.
class UiRect final : public Component {
public:
    /// Shares of the parent, from (0, 0) at its bottom left. Where the two differ, the rectangle stretches with it.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};   ///< The point of the rectangle that is at its position, as shares of itself.
    Vec2 size{100.0f};  ///< Added to the span between the anchors.

    /// Take that side from the Label or Layout on this object, instead of from `size`.
    bool fitWidth = false;
    bool fitHeight = false;

    float grow = 0.0f;  ///< Its share of the spare length of the row or column that it is in.
    bool ignoreLayout = false;

    /// From its anchor to its pivot; inside a Layout, an offset from the place that the layout gives it.
    Vec2 Position() const { return Vec2(GetTransform().LocalPosition()); }
    void SetPosition(Vec2 position);

    /// Anchors and pivots it on the same point, `anchor`, of itself and its parent.
    UiRect& Pin(Vec2 anchor, Vec2 position, Vec2 newSize);
    /// Fills the parent, less those margins.
    UiRect& Stretch(float left, float bottom, float right, float top);
    UiRect& Stretch(float margin = 0.0f) { return Stretch(margin, margin, margin, margin); }

    /// Worked out afresh from its ancestors at each call, so never stale.
    UiPlacement Placement() const;
    Vec2 ResolvedSize() const { return Placement().rect.Size(); }
    /// Of its pivot, in pixels like a pointer's position.
    Vec2 ScreenPosition() const { return Placement().ToScreen({}); }
    void SetScreenPosition(Vec2 pixels);
};

/// A component that knows how much room it wants, for UiRect's `fitWidth` and `fitHeight`.
class Measurable {
public:
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;

protected:
    ~Measurable() = default;
};
