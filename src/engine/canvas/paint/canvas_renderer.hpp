#pragma once

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/paint/draw_list.hpp"

namespace canvas {

/// Paints every canvas of that space, but those drawn over the scene. It needs no GL context.
void PaintAll(Canvas::Space space, DrawList& list, LayerMask layers = LayerMask::All());

/// Paints the world canvases drawn over the scene, the farthest from the eye first.
void PaintOverScene(DrawList& list, Vec3 eye, LayerMask layers = LayerMask::All());

/// Makes the renderer draw the canvases in every frame from now on.
void InstallRenderer();

}  // namespace canvas
