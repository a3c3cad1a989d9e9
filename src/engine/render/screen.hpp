#pragma once

#include "engine/core/math.hpp"

/// The size of the picture in pixels, whatever the render scale. It needs no window: it is 1280x720 until one opens or
/// the size is set. Screen positions count from the lower left corner.
namespace screen {

int Width();
int Height();
Vec2 Size();
float Aspect();

/// A visible window does this itself; without one it sets the size of layouts and screenshots.
void SetSize(int width, int height);

}  // namespace screen
