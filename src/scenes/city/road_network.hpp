#pragma once

#include "game/traffic/grid/grid_path_finder.hpp"
#include "game/traffic/roads/minimap_routes.hpp"

struct CityLayout;

/// A waypoint cell on the ground, facing along its lane. It is not yet in any graph.
WayPointCell& AddWayPointCell(SceneObject& parent, const Vec3& position, float yaw, Layer layer);

/// The city's waypoint graph, on a root of its own, with the traffic lights that stop cars on it.
io::Tarnwick::WayPointSystem::MinimapRoutes& BuildTrafficGraph(const CityLayout& layout);

/// A road grid with a 20 m tile around each of those points, which lie on multiples of 20. Tiles that touch are
/// neighbours, with a lane each way. They are returned in the order given.
GridRoute BuildRoadGrid(SceneObject& parent, const List<Vec3>& centers);

/// The middles of the city's tiles: along its streets and in the hotel's grounds.
List<Vec3> RoadTileCenters(const CityLayout& layout);
