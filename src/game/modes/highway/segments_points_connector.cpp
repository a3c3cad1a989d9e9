/*
 * Rebuilds the map's route from the lanes placed on the road, each time the controller announces a
 * new list of segments. It gathers the lanes of both sides first, then walks their cells and adds
 * one waypoint for each. The holder's selected waypoint carries the chain from one cell to the
 * next.
 */
#include "game/modes/highway/segments_points_connector.hpp"

#include "game/modes/highway/segment.hpp"
#include "game/modes/highway/segments_controller.hpp"
#include "game/traffic/roads/minimap_routes.hpp"

void SegmentsPointsConnector::OnEnable() {
    Listen(SegmentsController::OnUpdatingSegments, &SegmentsPointsConnector::ConnectingCurrentSegments);
}

void SegmentsPointsConnector::ConnectingCurrentSegments() {
    const Ref<SegmentsController> controller = SegmentsController::Instance();
    // Copied from the controller, and empty when there is no controller or no layout yet.
    segments =
        controller && controller->listOfCurrentSegments ? *controller->listOfCurrentSegments : List<Ref<ISegment>>{};
    currentLeftWayPoints.Clear();
    currentRightWayPoints.Clear();
    if (!minimapRoutes) return;
    // Emptied first, so that the new chain replaces the old one.
    minimapRoutes->currentExistingWaypointsItems.Clear();

    for (const Ref<ISegment>& segment : segments) {
        for (const Ref<ILane>& lane : segment->GetAllLeftLane()) currentLeftWayPoints.Add(lane);
        for (const Ref<ILane>& lane : segment->GetAlRightLane()) currentRightWayPoints.Add(lane);
    }
    minimapRoutes->currentSelectedWaypoint = 0;
    // The selection is kept between the sides, so the first right cell links to the last left one.
    for (const List<Ref<ILane>>* side : {&currentLeftWayPoints, &currentRightWayPoints}) {
        for (const Ref<ILane>& lane : *side) {
            for (const Ref<WayPointCell>& cell : lane->GetAllWayPoints()) {
                EditionToolbar_CreateNewWaypointConnectedToCurrentSelectedWaypoint(
                    *minimapRoutes, cell->GetTransform().Position(), *cell);
            }
        }
    }
}

void SegmentsPointsConnector::EditionToolbar_CreateNewWaypointConnectedToCurrentSelectedWaypoint(
    MinimapRoutes& routes, const Vec3& position, const WayPointCell& /*cell*/) {
    MinimapRoutes::WaypointItem waypoint;
    const int id = waypoint.AutomaticallyAddThisWaypointInTheListOfWaypointsExistingAndGetIdOfThis(routes, position);
    waypoint.ConnectThisWaypointToOtherWaypoint(routes, routes.currentSelectedWaypoint);
    routes.currentToolEnabled = 1;
    // The next waypoint links to this one.
    routes.currentSelectedWaypoint = id;
}
