#pragma once

#include "engine/canvas/paint/painter.hpp"

/// The illustrations of the main menu. The scenes fill any landscape or square rectangle and spill over its edges, so
/// clip them; their lowest third is plain, for words.
namespace art {

void PaintCityByDay(const Painter& painter, const Rect& rect);
void PaintCityAtDusk(const Painter& painter, const Rect& rect);
void PaintCityByNight(const Painter& painter, const Rect& rect);
void PaintCoastRoad(const Painter& painter, const Rect& rect);
void PaintHotel(const Painter& painter, const Rect& rect);
void PaintWorkshop(const Painter& painter, const Rect& rect);

/// The valet, in a round frame.
void PaintPortrait(const Painter& painter, const Rect& rect);

}  // namespace art
