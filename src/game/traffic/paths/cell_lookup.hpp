#pragma once

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/layer.hpp"
#include "game/traffic/roads/minimap_routes.hpp"

// What the path controllers ask of the waypoint graph. Each gives nothing where the graph has no answer.

Ref<WayPointCell> CellUnder(const Vec3& position, LayerMask cellsMask);
Ref<WayPointCell> FindCell(Ref<MinimapRoutes> routes, int id);
/// The cell that lies straight on.
Ref<WayPointCell> FirstExit(Ref<MinimapRoutes> routes, Ref<WayPointCell> cell);
