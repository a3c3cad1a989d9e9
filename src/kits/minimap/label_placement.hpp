#pragma once

#include "engine/core/math.hpp"

#include <span>
#include <vector>

namespace minimap {

/// Finds a place for each label near its own point, clear of what is already taken and of the labels placed before
/// it. `sizes[i]` is the room label i needs and `points[i]` where it would sit at best. A label that finds no clear
/// place keeps the one that overlaps least. A label's part outside `within` counts as overlap, so that names stay on
/// the land they name. Places come back in the labels' order.
std::vector<Rect> PlaceLabels(std::span<const Vec2> points, std::span<const Vec2> sizes, std::vector<Rect> taken,
                              const Rect& within = {Vec2(-kInfinity), Vec2(kInfinity)});

/// How much two rectangles share.
float OverlapArea(const Rect& a, const Rect& b);

}  // namespace minimap
