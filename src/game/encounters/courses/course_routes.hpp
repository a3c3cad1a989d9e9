#pragma once

#include "game/traffic/roads/minimap_routes.hpp"

class MinimapItem;
class Spline;

namespace encounters {

/// Shows the gate's map icon and the course's route, and has the map lay the way there from the car along it.
void RouteToGate(const Ref<MinimapItem>& gate, const Ref<MinimapRoutes>& routes);
/// Has the map forget the way along the course.
void StopCourseRoute(const Ref<MinimapRoutes>& routes);

// Tools for preparing a course's route waypoints from its line; nothing in the running game calls them.

/// Adds a waypoint at `position`, led to from the one selected so far, and selects it.
void EditionToolbar_CreateNewWaypointConnectedToCurrentSelectedWaypoint(MinimapRoutes& routes, const Vec3& position);
/// A chain of waypoints along the line, if the route has none yet.
void FillRouteFromLine(MinimapRoutes& routes, const Spline& line);
/// Deletes and disables every waypoint, and empties the list.
void RemoveEveryWaypoint(MinimapRoutes& routes);

}  // namespace encounters
