#pragma once

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/paint/draw_list.hpp"

namespace canvas {

/// Paints every canvas of that space. It needs no GL context.
void PaintAll(Canvas::Space space, DrawList& list, LayerMask layers = LayerMask::All());

/// Makes the renderer draw the canvases in every frame from now on.
void InstallRenderer();

}  // namespace canvas
