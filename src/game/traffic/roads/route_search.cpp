// How MinimapRoutes finds a route over its waypoints.
#include "game/traffic/roads/minimap_routes.hpp"

namespace io::Tarnwick::WayPointSystem {

namespace {

constexpr float kCostOfAMetre = 10.0f;

// The fraction is cut off, so 2.57 metres cost 25 and points less than 0.1 metres apart cost
// nothing.
int CostBetween(const Vec3& from, const Vec3& to) { return TruncateToInt(kCostOfAMetre * Distance(from, to)); }

}  // namespace

// Costs are kept in the order of the links, because the search reads both lists with one index.
// They must be rebuilt whenever the links change.
void MinimapRoutes::WaypointItem::UpdateAllCostsOfThisWaypointToEachConnectedWaypointOfThis(
    const MinimapRoutes& routes) {
    List<int>& costs = movementCostOfThisWaypointToEachConnectedWaypointOfThis;
    costs.Clear();
    for (const int id : connectedWaypointsIds) costs.Add(CostBetween(globalPosition, routes.GetWaypointPosition(id)));
}

void MinimapRoutes::WaypointItem::ResetAllRuntimeCacheVariablesOfThisWaypoint() {
    gCostOfOriginToThisWaypoint = 0;
    hCostOfThisWaypointToDestination = 0;
    fCostTotalOfThisWaypointGplusH = 0;
    idOfWaypointParentOfThisWaypoint = -1;
}

// The result takes one of three forms: a path through the waypoints, a direct route when the two
// ends have no useful pair of waypoints, or, when the search fails, a stub that stops at the first
// waypoint and has the problem flag set.
void MinimapRoutes::BuildRoute() {
    RefreshCostsIfResized();
    const Vec3 start = startingPoint->Position();
    const Vec3 destination = destinationPoint->Position();
    auto& [hasProblem, positions, ids, distance] = currentRouteBeingDisplayedAndAllYourData;
    // The assignment replaces the whole struct, so ids, distance and flag start afresh, while the
    // names bound above still refer to its members.
    currentRouteBeingDisplayedAndAllYourData = {.positionsThatMakeUpThisRoute = {start}};
    const auto passThrough = [&positions = positions, &ids = ids, this](int id) {
        positions.Add(GetWaypointPosition(id));
        ids.Add(id);
    };

    using enum ReturnBestWaypointFor;
    const std::optional<int> first = GetBestWaypointMostCloserToStartingOrDestinationPoint(StartingPoint);
    const std::optional<int> last = GetBestWaypointMostCloserToStartingOrDestinationPoint(DestinationPoint);
    if (!first || !last || first == last) {
        if (first && !last) passThrough(*first);
        positions.Add(destination);
        distance = Distance(start, destination);
        return;
    }

    if (GetSmallerPathOfFirstWaypointToLastWaypointUsingAStarAlgorithm(*first, *last, search) !=
        AStarProcessmentStatus::FoundRoute) {
        passThrough(*first);
        hasProblem = true;
        Log::Warning(
            "The route between the start point and the destination point cannot be built. Every Waypoint needs at "
            "least one connection, and the Waypoints at the entrance and the exit must be enabled.");
        return;
    }

    // The waypoint nearest to the start is left out: it may lie behind it.
    for (int index = search.waypointsOfRoute.Count() - 1; index >= 0; --index) {
        // The search lists the route backwards: for the path 4, 7, 2, 9 it holds 9, 2, 7, and this
        // loop adds 7, 2, 9.
        passThrough(search.waypointsOfRoute[index]);
    }
    // Adds the way to the first listed waypoint, the links, and the way from the last waypoint: 12
    // metres, a cost of 350 and 8 metres make 12 + 35 + 8 = 55. This must come before the
    // destination is added, while Last() is still a waypoint.
    distance = Distance(start, positions[1]) + static_cast<float>(search.totalDistanceOfRoute) / kCostOfAMetre +
               Distance(positions.Last(), destination);
    positions.Add(destination);
}

std::optional<int> MinimapRoutes::GetBestWaypointMostCloserToStartingOrDestinationPoint(
    ReturnBestWaypointFor which) const {
    const Vec3 start = startingPoint->Position();
    const Vec3 destination = destinationPoint->Position();
    const Vec3& point = which == ReturnBestWaypointFor::StartingPoint ? start : destination;

    std::optional<int> nearest = NearestWaypoint(point, startingHeightTolerance);
    if (!nearest) nearest = NearestWaypoint(point, kInfinity);
    // A waypoint counts only if it is nearer to its end than the ends are to each other. With the
    // ends 20 metres apart the limit is 200, so a waypoint 25 metres away, at 250, is refused.
    if (nearest && CostBetween(GetWaypointPosition(*nearest), point) < CostBetween(start, destination)) return nearest;
    return std::nullopt;
}

std::optional<int> MinimapRoutes::NearestWaypoint(const Vec3& point, float heightTolerance) const {
    std::optional<int> nearest;
    float least = kInfinity;
    for (const WaypointItem& waypoint : currentExistingWaypointsItems.Span()) {
        if (!waypoint.IsUsable() || std::abs(waypoint.globalPosition.y - point.y) > heightTolerance) continue;
        const float measure = startingPointFindMethod == StartingFindMethod::EstimatedMagnitude
                                  ? LengthSquared(waypoint.globalPosition - point)
                                  : static_cast<float>(CostBetween(waypoint.globalPosition, point));
        // An equal measure passes, so of two equally near waypoints the later one wins. With
        // truncated costs, 5.01 and 5.09 metres both count as 50.
        if (measure > least) continue;
        least = measure;
        nearest = waypoint.thisWaypointId;
    }
    return nearest;
}

MinimapRoutes::AStarProcessmentStatus MinimapRoutes::GetSmallerPathOfFirstWaypointToLastWaypointUsingAStarAlgorithm(
    int firstId, int lastId, TempAStarProcessmentData& scratch) {
    enum class Mark : uint8_t { Unseen, Open, Closed };
    List<Mark> marks;
    marks.Resize(currentExistingWaypointsItems.Count());
    scratch = {};
    for (WaypointItem& waypoint : currentExistingWaypointsItems) waypoint.ResetAllRuntimeCacheVariablesOfThisWaypoint();

    const Vec3 goal = GetWaypointPosition(lastId);
    const auto reach = [&](int id, int parentId, int cost) {
        WaypointItem& waypoint = Waypoint(id);
        // An open waypoint is changed only by a cheaper way: one reached at 120 takes a new parent
        // at 110 but not at another 120.
        if (marks[id] == Mark::Open && cost >= waypoint.gCostOfOriginToThisWaypoint) return;
        if (marks[id] == Mark::Unseen) scratch.openWaypoints.Add(id);
        marks[id] = Mark::Open;
        waypoint.idOfWaypointParentOfThisWaypoint = parentId;
        waypoint.gCostOfOriginToThisWaypoint = cost;
        waypoint.hCostOfThisWaypointToDestination = CostBetween(waypoint.globalPosition, goal);
        waypoint.fCostTotalOfThisWaypointGplusH = cost + waypoint.hCostOfThisWaypointToDestination;
    };

    reach(firstId, -1, 0);
    while (!scratch.openWaypoints.IsEmpty()) {
        // Totals can drop while waypoints are open, so the list is sorted anew before the cheapest
        // is taken.
        scratch.openWaypoints.Sort([this](int a, int b) {
            return Waypoint(a).fCostTotalOfThisWaypointGplusH < Waypoint(b).fCostTotalOfThisWaypointGplusH;
        });
        const int currentId = scratch.closedWaypoints.Add(scratch.openWaypoints.TakeAt(0));
        marks[currentId] = Mark::Closed;
        if (currentId == lastId) {
            Retrace(firstId, lastId, scratch);
            return AStarProcessmentStatus::FoundRoute;
        }

        const WaypointItem& current = Waypoint(currentId);
        for (int link = 0; link < current.connectedWaypointsIds.Count(); ++link) {
            const int nextId = current.connectedWaypointsIds[link];
            // A closed waypoint is not opened again, so the parents form a chain back to the first
            // waypoint, which Retrace depends on.
            if (!Waypoint(nextId).IsUsable() || marks[nextId] == Mark::Closed) continue;
            const int step = current.movementCostOfThisWaypointToEachConnectedWaypointOfThis[link];
            reach(nextId, currentId, current.gCostOfOriginToThisWaypoint + step);
        }
    }
    return AStarProcessmentStatus::NotFoundRoute;
}

// Needs two different ends, as BuildRoute ensures, or the list would be empty when Last() is read.
// Last() is the waypoint after the first, and the link leading to it is left out of the total:
// reached at 100, with the final one at 450, it leaves 350.
void MinimapRoutes::Retrace(int firstId, int lastId, TempAStarProcessmentData& scratch) const {
    for (int id = lastId; id != firstId; id = GetIdOfParentWayPoint(id)) scratch.waypointsOfRoute.Add(id);
    scratch.totalDistanceOfRoute = Waypoint(lastId).gCostOfOriginToThisWaypoint -
                                   Waypoint(scratch.waypointsOfRoute.Last()).gCostOfOriginToThisWaypoint;
}

}  // namespace io::Tarnwick::WayPointSystem
