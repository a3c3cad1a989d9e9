#pragma once

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphic.hpp"

/// Works out where things are, for drawing, hit tests and inspection. Nothing is kept between calls, so a frame that
/// is neither drawn nor touched costs nothing, and drawing cannot change the course of a game.
namespace canvas {

/// A graphic with all that it inherits.
struct Placed {
    const Graphic* graphic = nullptr;
    UiPlacement placement;
    Color tint;
    ClipArea clip;
    bool blocksPointer = true;
    const Canvas* canvas = nullptr;  ///< The root it is drawn with.

    bool Covers(Vec2 pixel) const { return clip.Contains(pixel) && placement.rect.Contains(placement.ToLocal(pixel)); }
};

/// The enabled graphics of all enabled canvases in that space, bottom first.
std::vector<Placed> PlaceGraphics(Canvas::Space space);

UiPlacement PlacementOf(const SceneObject& object);

/// The object of the topmost graphic that stops a pointer at that pixel, or null.
SceneObject* HitTest(const std::vector<Placed>& graphics, Vec2 pixel);

/// Whether neither the object's own Control nor a group above it forbids an answer to pointers.
bool IsInteractable(const SceneObject& object);

/// The object's parent within its canvas: null for the canvas itself.
SceneObject* ParentInCanvas(const SceneObject& object);

/// The nearest object, from `start` upward, that has an enabled `Handler`; or null.
template <class Handler>
SceneObject* FindHandling(SceneObject* start) {
    for (SceneObject* object = start; object != nullptr; object = ParentInCanvas(*object)) {
        for (Component* component : object->Components().Span()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component) != nullptr) return object;
        }
    }
    return nullptr;
}

}  // namespace canvas
