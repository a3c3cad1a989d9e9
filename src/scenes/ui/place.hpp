#pragma once

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/layout.hpp"
#include "scenes/ui/theme.hpp"

/// Where widgets go, and the unseen objects that hold them.
namespace ui {

inline constexpr Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr Vec2 kTop{0.5f, 1.0f};
inline constexpr Vec2 kTopRight{1.0f, 1.0f};
inline constexpr Vec2 kMiddleLeft{0.0f, 0.5f};
inline constexpr Vec2 kMiddle{0.5f, 0.5f};
inline constexpr Vec2 kMiddleRight{1.0f, 0.5f};
inline constexpr Vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr Vec2 kBottom{0.5f, 0.0f};
inline constexpr Vec2 kBottomRight{1.0f, 0.0f};

/// A side of 0 is the widget's natural one. The default is the middle of the parent, or the next place in its layout.
struct Place {
    Vec2 anchorMin = kMiddle;
    Vec2 anchorMax = kMiddle;
    Vec2 offset;  ///< From the anchor to the matching point of the widget.
    Vec2 size;
    float grow = 0.0f;

    /// With `natural` for each side that is left open. What is still 0 then fits the widget's content.
    Place Or(Vec2 natural) const;
};

/// `inset` is inward from the edges that the anchor lies on, and right or up along an axis where it is in the middle.
Place At(Vec2 anchor, Vec2 inset = {}, Vec2 size = {});
/// Against the screen's edges, at the standard margin.
Place AtEdge(Vec2 anchor, Vec2 size = {});
Place Fill(float margin = 0.0f);
Place Fill(float left, float bottom, float right, float top);
/// The parent's whole width less `margin` on each side, `inset` from its top, middle or bottom.
Place Across(Vec2 anchor, float inset, float height = 0.0f, float margin = 0.0f);
/// For layouts.
Place Sized(float width, float height = 0.0f);
/// Takes a share of the spare length of its row or column; equal weights give equal lengths.
Place Grow(float weight = 1.0f, Vec2 size = {});

/// A new root with a screen canvas.
SceneObject& NewCanvas(std::string name, int order = 0);

/// An empty rectangle. It scales about its middle, apart from a side that fits its content.
SceneObject& Area(SceneObject& parent, std::string name, const Place& place = Fill());
/// One that fades and switches off as a whole.
UiGroup& Group(SceneObject& parent, std::string name, const Place& place = Fill());
/// An inactive twin of `rect`, that much further on: the shown or hidden place for an element that slides.
UiRect& Marker(const UiRect& rect, std::string name, Vec2 shift = {});

// Layouts fit their children unless given a size, and keep them in the order they were built.
SceneObject& Row(SceneObject& parent, std::string name, const Place& place = {}, float spacing = kGap);
/// Its children take its width, and gather at its top.
SceneObject& Column(SceneObject& parent, std::string name, const Place& place = {}, float spacing = kGap);
SceneObject& Grid(SceneObject& parent, std::string name, int columns, const Place& place = {}, float spacing = kGap);
/// Makes an object that exists, such as a panel, a row or a column of its children.
Layout& Arrange(SceneObject& object, Layout::Flow flow, float spacing = kGap, Vec2 padding = {});
/// Takes up the spare length of a row or column.
void Spacer(SceneObject& parent);

/// A window that scrolls; returns the row, column or grid inside it.
SceneObject& ScrollArea(SceneObject& parent, std::string name, Layout::Flow flow, const Place& place,
                        float spacing = kGap);

}  // namespace ui
