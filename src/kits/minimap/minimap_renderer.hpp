#pragma once

#include "engine/canvas/graphic.hpp"
#include "engine/canvas/pointer.hpp"
#include "kits/minimap/map_drawing.hpp"

#include <memory>

class MinimapCamera;
class MinimapItem;

/// Paints the map that its camera looks at into its rectangle: the drawing, then the route lines, then the items. It
/// turns presses, releases and drags on it into world positions, with the item under the finger.
class MinimapRenderer final : public Graphic, public PointerHandler, public DragHandler {
public:
    /// The world position and the item there, or none.
    Event<Vec3, Ref<MinimapItem>> OnClickDown;
    /// The same for the release. A finger that moved less than `dragThreshold` counts as not having moved, so the
    /// release reports where it was pressed: a tap is then a press and release at one point.
    Event<Vec3, Ref<MinimapItem>> OnClickUp;
    /// Where the drag began and where the finger is now, in world positions as the map stood when it began.
    Event<Vec3, Vec3> OnDragged;
    Event<Vec3> OnOver;

    Ref<MinimapCamera> camera;
    std::shared_ptr<const minimap::MapDrawing> drawing;
    bool inputEventsEnabled = true;  ///< Whether it takes touches at all.
    float cornerRadius = 0.0f;       ///< Units.
    float dragThreshold = 24.0f;     ///< Screen pixels.
    bool showCaptions = false;
    float captionSize = 30.0f;  ///< Units.

    void Paint(const Painter& painter, const Rect& rect) const override;

    /// Where a screen position falls in the world, on the ground.
    Vec3 ScreenToWorld(Vec2 screen) const;
    /// The touchable item drawn nearest that world position and within its own size of it, or none.
    Ref<MinimapItem> ItemAt(const Vec3& world) const;
    /// Map units per metre in the current rectangle.
    float Scale() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    Vec2 WorldToLocal(const Vec3& world, const Rect& rect) const;
    Vec3 LocalToWorld(Vec2 local, const Rect& rect) const;
    float ScaleIn(const Rect& rect) const;

    Vec2 pressScreen;
    Vec3 pressWorld;
    Vec3 dragStartWorld;
    /// Where the camera stood as the drag began, so that the drag reads from a still map.
    Vec3 dragCameraStart;
};
