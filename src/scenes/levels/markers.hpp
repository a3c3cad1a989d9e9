#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

class SceneObject;

/// A glowing arrow that points down from there, bobbing and turning, to be seen from afar.
SceneObject& AddFloatingArrow(SceneObject& parent, const Vec3& at, Color color);
