#pragma once

#include "game/core/singletons/component_singleton.hpp"

class ILane;
class ISegment;
namespace io::Tarnwick::WayPointSystem {
class MinimapRoutes;
}
using io::Tarnwick::WayPointSystem::MinimapRoutes;
class WayPointCell;

/// Chains the lane cells of the first layout into the waypoints of a route holder, for the map to draw the road by.
class SegmentsPointsConnector final : public ComponentSingleton<SegmentsPointsConnector> {
public:
    Ref<MinimapRoutes> minimapRoutes;
    List<Ref<ILane>> currentLeftWayPoints;
    List<Ref<ILane>> currentRightWayPoints;
    List<Ref<ISegment>> segments;

    void ConnectingCurrentSegments();
    /// Adds a waypoint there, linked from the selected one, and selects it. The cell is not used.
    static void EditionToolbar_CreateNewWaypointConnectedToCurrentSelectedWaypoint(MinimapRoutes& routes,
                                                                                   const Vec3& position,
                                                                                   const WayPointCell& cell);

private:
    void OnEnable() override;
};
