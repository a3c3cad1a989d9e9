#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

class SceneObject;

/// A glowing arrow that points down from there, bobbing and turning, to be seen from afar; `size` metres wide, and
/// within `keepsItsSizeWithin` metres of the camera as large on the screen as at that distance.
SceneObject& AddFloatingArrow(SceneObject& parent, const Vec3& at, Color color, float size,
                              float keepsItsSizeWithin = 0.0f);
