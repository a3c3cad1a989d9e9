/*
 * Builds a course's route from its line and starts or stops navigation along it on the city map.
 * The tools chain waypoints one by one, with the route's selected waypoint holding the end of the
 * chain between calls. At run time the route goes to the map's singleton, and while there is no
 * map that step is skipped.
 */
#include "game/encounters/courses/course_routes.hpp"

#include "game/ui/hud/map/mini_map_enlargement_handler.hpp"
#include "kits/minimap/minimap_item.hpp"
#include "kits/spline/spline.hpp"

namespace encounters {

void RouteToGate(const Ref<MinimapItem>& gate, const Ref<MinimapRoutes>& routes) {
    if (gate) gate->Owner().SetActive(true);
    if (routes) routes->Owner().SetActive(true);
    if (const Ref<MiniMapEnlargementHandler> map = MiniMapEnlargementHandler::Instance()) {
        map->OnStartNavWithOutSideRouting(gate, routes);
    }
}

void StopCourseRoute(const Ref<MinimapRoutes>& routes) {
    if (const Ref<MiniMapEnlargementHandler> map = MiniMapEnlargementHandler::Instance())
        map->StopDynamicRouting(routes);
}

void EditionToolbar_CreateNewWaypointConnectedToCurrentSelectedWaypoint(MinimapRoutes& routes, const Vec3& position) {
    MinimapRoutes::WaypointItem item;
    // Read before the new waypoint is added: afterwards the list would not be empty, and the first
    // waypoint would be linked to a leftover selection.
    const bool first = routes.currentExistingWaypointsItems.IsEmpty();
    const int id = item.AutomaticallyAddThisWaypointInTheListOfWaypointsExistingAndGetIdOfThis(routes, position);
    if (!first)
        routes.currentExistingWaypointsItems[id].ConnectThisWaypointToOtherWaypoint(routes,
                                                                                    routes.currentSelectedWaypoint);
    routes.currentToolEnabled = 1;
    // The next call links from here: points A, B and C give B linked to A, and C linked to B.
    routes.currentSelectedWaypoint = id;
}

void FillRouteFromLine(MinimapRoutes& routes, const Spline& line) {
    // A filled route is left alone, so that a second run adds no second chain; to rebuild it,
    // empty it first.
    if (!routes.currentExistingWaypointsItems.IsEmpty()) return;
    for (const Vec3& point : line.Points(SplineSpace::World)) {
        EditionToolbar_CreateNewWaypointConnectedToCurrentSelectedWaypoint(routes, point);
    }
}

void RemoveEveryWaypoint(MinimapRoutes& routes) {
    for (MinimapRoutes::WaypointItem& item : routes.currentExistingWaypointsItems) {
        // The first cannot be deleted; emptying the list takes it too.
        if (item.thisWaypointId != 0) item.DeleteAndDisableThisWaypoint(routes);
    }
    routes.currentExistingWaypointsItems.Clear();
}

}  // namespace encounters
