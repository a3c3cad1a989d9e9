#pragma once

#include "engine/canvas/ui_rect.hpp"

/// The root of a tree of UI objects. Below it, sibling order is the order of drawing and of hits: later is on top.
/// A canvas inside another is a root of its own, and takes nothing from the groups above it.
class Canvas final : public Component {
public:
    static constexpr Vec2 kReferenceSize{1920.0f, 1080.0f};

    enum class Space {
        /// Covers the screen, scaled so that it is never smaller than the reference size in either direction.
        Screen,
        /// A panel of its UiRect's size at its Transform, which scales units to metres. It is read looking along its
        /// forward axis, is hidden by what stands before it unless it is drawn over the scene, and takes no pointers.
        World,
    };

    explicit Canvas(int sortOrder = 0, Space canvasSpace = Space::Screen) : order(sortOrder), space(canvasSpace) {}

    int order;  ///< Higher is on top; equal ones stack in the order they were built.
    Space space;
    /// In the world: drawn after the scene and over all of it, farther ones under nearer ones, so that a sign stays
    /// readable behind walls and trees.
    bool overScene = false;

    /// Pixels to a unit on every screen-space canvas.
    static float ScreenScale();
    /// The enabled ones, bottom first.
    static std::vector<Canvas*> All(Space space);

    UiPlacement Placement() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades and switches off everything on and below its object. Nested groups multiply.
class UiGroup final : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;   ///< When false, pointers still stop here but nothing answers them.
    bool blocksPointer = true;  ///< When false, pointers pass through to what lies behind.
};

/// Hides whatever of its object and its children lies outside its rectangle, from eyes and pointers alike.
/// It stays upright when its object turns, and has no effect on a world-space canvas.
class UiClip final : public Component {
public:
    explicit UiClip(float cornerRadius = 0.0f) : radius(cornerRadius) {}

    float radius;  ///< Units; half the size or more makes a circle.
};
