#pragma once

#include "engine/core/math.hpp"

/// km/h: the fastest that a car may go on the arc from its nose, heading that way, to that point, with that much grip
/// across it (metres a second squared). Straight on, there is no limit.
float ArcSpeed(const Vec3& nose, const Vec3& heading, const Vec3& point, float grip);
