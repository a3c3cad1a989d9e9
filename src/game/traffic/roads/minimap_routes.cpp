// The graph and its line. The search is in route_search.cpp.
#include "game/traffic/roads/minimap_routes.hpp"

#include "engine/render/line_renderer.hpp"
#include "game/core/layers.hpp"
#include "game/traffic/roads/minimap_data_holder.hpp"
#include "kits/minimap/activity_watcher.hpp"
#include "kits/minimap/global_data.hpp"

namespace io::Tarnwick::WayPointSystem {

namespace {

constexpr float kThinnestLine = 0.5f;
constexpr float kWidestLine = 100.0f;

// The table follows the order of the enum, so x3PerSecond, at index 7, gives 0.33 seconds. A value
// past the end is held to the last entry, one second.
float SecondsBetweenCycles(MinimapRoutes::RoutesUpdateFrequency frequency) {
    constexpr float kSeconds[] = {0.016f, 0.022f, 0.033f, 0.066f, 0.1f, 0.2f, 0.25f, 0.33f, 0.5f, 1.0f};
    return kSeconds[std::min(static_cast<size_t>(frequency), std::size(kSeconds) - 1)];
}

}  // namespace

// The id is the index the copy will have, so the first waypoint gets 0, and ids stay valid only
// while entries keep their places. Position and id are set before the append, because the list
// stores a copy.
int MinimapRoutes::WaypointItem::AutomaticallyAddThisWaypointInTheListOfWaypointsExistingAndGetIdOfThis(
    MinimapRoutes& routes, const Vec3& position) {
    const int id = routes.currentExistingWaypointsItems.Count();
    globalPosition = position;
    thisWaypointId = id;
    routes.currentExistingWaypointsItems.Add(*this);
    return id;
}

// The link is stored at its source. Called on waypoint 5 with otherId 3, it adds 5 to the links of
// 3, so a route may go from 3 to 5; the way back needs a link of its own. A repeated call adds
// nothing. Costs are not touched here and need a refresh before the next search.
void MinimapRoutes::WaypointItem::ConnectThisWaypointToOtherWaypoint(MinimapRoutes& routes, int otherId) const {
    if (!routes.currentExistingWaypointsItems.HasIndex(otherId)) {
        Log::Error("Please provide a valid ID so that it is possible to connect this Waypoint to another.");
        return;
    }
    List<int>& links = routes.Waypoint(otherId).connectedWaypointsIds;
    if (!links.Contains(thisWaypointId)) links.Add(thisWaypointId);
}

void MinimapRoutes::WaypointItem::DisconnectThisWaypointFromOtherWaypoint(MinimapRoutes& routes, int otherId) {
    if (!routes.currentExistingWaypointsItems.HasIndex(otherId)) {
        Log::Error("Please provide a valid ID so that it is possible to disconnect this Waypoint from another.");
        return;
    }
    routes.Waypoint(otherId).connectedWaypointsIds.RemoveIf([this](int id) { return id == thisWaypointId; });
    connectedWaypointsIds.RemoveIf([otherId](int id) { return id == otherId; });
}

// The entry stays in the list, marked as deleted, because removing it would shift the ids of later
// waypoints. Waypoints that lead here without a link back keep their link, and the search passes
// over it since IsUsable is false.
void MinimapRoutes::WaypointItem::DeleteAndDisableThisWaypoint(MinimapRoutes& routes) {
    if (thisWaypointId == 0) {
        Log::Warning("It is not possible to delete the primary Waypoint!");
        return;
    }
    // A copy, because each disconnection removes an entry from the list being walked.
    const List<int> links = connectedWaypointsIds;
    for (const int id : links) DisconnectThisWaypointFromOtherWaypoint(routes, id);
    thisWaypointIsDeleted = true;
}

// The cell takes its id from the cell list and the waypoint from the waypoint list, so the two
// agree only if both lists had the same length before the call. The returned id is the waypoint's.
int MinimapRoutes::AddCell(WayPointCell& cell) {
    cell.CaptureFrame();
    cell.cellId = currentExistingCellsItems.Count();
    currentExistingCellsItems.Add(cell);
    return WaypointItem().AutomaticallyAddThisWaypointInTheListOfWaypointsExistingAndGetIdOfThis(*this, cell.postion);
}

void MinimapRoutes::LinkCells(int fromId, int toId) {
    GetWayPointCell(fromId)->cellNeighbors.Add(toId);
    // Called on the target, because the link is stored at the waypoint whose id is passed.
    Waypoint(toId).ConnectThisWaypointToOtherWaypoint(*this, fromId);
}

void MinimapRoutes::StartCalculatingAndShowRotesToDestination() {
    if (isCurrentlyShowingRoute) {
        Log::Info("The Minimap Routes component is already displaying a route, so it cannot be displayed again.");
        return;
    }
    if (!startingPoint || !destinationPoint) {
        Log::Error(
            "It was not possible to start the calculations and display routes because the start point or the "
            "destination point were not informed!");
        return;
    }
    // Set before the routine starts, because its first pass runs at once and raises the update
    // event; a listener that asks for the route then must already find it shown.
    isCurrentlyShowingRoute = true;
    lastStartingPointDefined = startingPoint;
    lastDestinationPointDefined = destinationPoint;
    currentlyRunningRoutineForCalcsAndBuildOfRoute = StartRoutine(KeepRouteCurrent());
}

void MinimapRoutes::StopCalculatingAndHideRotesToDestination() {
    if (!isCurrentlyShowingRoute) {
        Log::Info("The Minimap Routes component is not displaying a route, so it is not possible to stop the display.");
        return;
    }
    currentlyRunningRoutineForCalcsAndBuildOfRoute.Stop();
    currentRouteBeingDisplayedAndAllYourData = {};
    isCurrentlyShowingRoute = false;
}

// The pointer leads to the route that the routine rebuilds in place, so its contents change from
// cycle to cycle and are emptied on a stop. A caller that needs them longer should take a copy.
const MinimapRoutes::CurrentDisplayingRoute* MinimapRoutes::GetCurrentGeneratedRouteIfIsCalculingAndShowingRoutes()
    const {
    if (isCurrentlyShowingRoute) return &currentRouteBeingDisplayedAndAllYourData;
    Log::Error(
        "It was not possible to get the current Route from the start point to the destination point as Minimap Routes "
        "is not currently displaying routes.");
    return nullptr;
}

// Relies on cells and waypoints sharing their numbering; a route id beyond the cell list makes
// GetWayPointCell throw. After a stop the route is empty, and so is the result.
List<Ref<WayPointCell>> MinimapRoutes::GetWaypointsRoutes() const {
    List<Ref<WayPointCell>> cells;
    for (const int id : currentRouteBeingDisplayedAndAllYourData.waypointsIdsThatMakeUpThisRoute) {
        cells.Add(GetWayPointCell(id));
    }
    return cells;
}

List<int> MinimapRoutes::GetIdOfAllExistantsWaypoints() const {
    List<int> ids;
    for (const WaypointItem& waypoint : currentExistingWaypointsItems) {
        if (!waypoint.thisWaypointIsDeleted) ids.Add(waypoint.thisWaypointId);
    }
    return ids;
}

void MinimapRoutes::SetWaypointEnabled(int id, bool enabled) {
    Waypoint(id).thisWaypointIsEnabledAndUnobstructedForRoutesCalcs = enabled;
}

void MinimapRoutes::SetAllWaypointsEnabled(bool enabled) {
    for (const int id : GetIdOfAllExistantsWaypoints()) SetWaypointEnabled(id, enabled);
}

void MinimapRoutes::ForceMinimapRoutesToCalculateOrUpdateAllCachesAgain() {
    for (WaypointItem& waypoint : currentExistingWaypointsItems) {
        waypoint.UpdateAllCostsOfThisWaypointToEachConnectedWaypointOfThis(*this);
    }
    // The count is still -1 on the first run, so the initial calculation logs nothing.
    if (lastQuantityOfWaypointsInCurrentExistingWaypointsItems != -1) {
        Log::Info(
            "Apparently an existing Waypoint in that scene was added or removed. Because of this, the entire Waypoints "
            "network in this Minimap Routes component has been updated, including its cached calculations. Note that "
            "this update can consume part of your game's performance, until completed.");
    }
    lastQuantityOfWaypointsInCurrentExistingWaypointsItems = currentExistingWaypointsItems.Count();
}

bool MinimapRoutes::isThisMinimapLineRouteBeingVisibleByAnyMinimapCamera() const { return tempLine->IsVisible(); }

List<Ref<MinimapRoutes>> MinimapRoutes::GetListOfAllMinimapRoutesInThisScene() const {
    if (minimapDataHolder) return minimapDataHolder->instancesOfMinimapRoutesInThisScene;
    Log::Error(
        "It is only possible to obtain the list of Minimap Routes in this scene, if the application is being "
        "executed.");
    return {};
}

void MinimapRoutes::OnCreate() {
    minimapDataHolder = MinimapDataHolder::FindOrCreate();
    minimapDataHolder->instancesOfMinimapRoutesInThisScene.Add(this);

    const Vec3 above = Flatten(GetTransform().Position()) + kUp * BASE_HEIGHT_IN_3D_WORLD;
    tempLineObj = minimapDataHolder->RoutesHolder().AddChild(fmt::format("Minimap Route ({})", Owner().name), above);
    tempLineObj->SetLayer(layers::kUI);
    tempLine = tempLineObj->Add<LineRenderer>();
    tempLine->points.Resize(2);
    tempLine->alignment = LineRenderer::Alignment::TransformZ;
    tempLine->castShadows = false;
    tempLine->SetMaterial(minimapDataHolder->defaultMaterialForMinimapItems);
    tempLineObj->Add<minimap::ActivityWatcher>().watched = this;
}

void MinimapRoutes::Start() {
    RefreshCostsIfResized();
    if (showRoutesOnStart) StartCalculatingAndShowRotesToDestination();
}

void MinimapRoutes::Update() {
    UpdateLine();
    // This compares which transforms are set, not where they are: a moving end is followed by the
    // routine, while a different one restarts it.
    if (isCurrentlyShowingRoute &&
        (startingPoint != lastStartingPointDefined || destinationPoint != lastDestinationPointDefined)) {
        StopCalculatingAndHideRotesToDestination();
        StartCalculatingAndShowRotesToDestination();
        Log::Info(
            "The destination or start point of Minimap Routes has been changed. The algorithm is restarting the "
            "calculations to display the new route.");
    }
    RefreshCostsIfResized();

    // Written only when it is off: a write would move the collider of every cell below it.
    Transform& transform = GetTransform();
    if (transform.Matrix() != Mat4(1.0f)) {
        transform.SetPose({}, {});
        transform.SetLocalScale(Vec3(1.0f));
    }
}

void MinimapRoutes::OnDestroy() {
    if (minimapDataHolder) minimapDataHolder->instancesOfMinimapRoutesInThisScene.Remove(this);
    Destroy(tempLineObj);
}

// Only a change in the number of entries is noticed. A deleted waypoint keeps its entry and a new
// link adds none, so neither leads to a refresh here.
void MinimapRoutes::RefreshCostsIfResized() {
    if (currentExistingWaypointsItems.Count() == lastQuantityOfWaypointsInCurrentExistingWaypointsItems) return;
    ForceMinimapRoutesToCalculateOrUpdateAllCachesAgain();
}

void MinimapRoutes::UpdateLine() {
    tempLineObj->SetActive(true);
    tempLine->SetEnabled(isCurrentlyShowingRoute);
    if (tempLine->colorAlong.Evaluate(0.0f) != lineRenderColor) {
        tempLine->colorAlong = ColorGradient::Between(lineRenderColor, lineRenderColor);
    }
    tempLine->width = lineWidthSize * *minimap::GlobalData::itemSizeMultiplier;
    lineWidthSize = Clamp(lineWidthSize, kThinnestLine, kWidestLine);

    Transform& line = tempLineObj->GetTransform();
    // At 60 frames a second the share is 14 / 60, about 0.23, so the line closes roughly a quarter
    // of the remaining gap each frame. It settles flat at the base height above the origin.
    const float share = movementsSmoothing * Time::Delta();
    const Quat flat = FromEuler(90.0f, 0.0f, 0.0f);
    line.SetPose(Lerp(line.Position(), kUp * BASE_HEIGHT_IN_3D_WORLD, share), Slerp(line.Rotation(), flat, share));
}

// The work comes before the wait, so the first route is there as soon as the routine starts. With
// no waypoints nothing is built, not even the straight line that BuildRoute falls back on. Drawing
// and the event happen in each cycle, whether or not the route was rebuilt.
Routine MinimapRoutes::KeepRouteCurrent() {
    while (true) {
        // An end may have been destroyed, with its car or its scene; the route then stays as it was.
        if (!currentExistingWaypointsItems.IsEmpty() && startingPoint && destinationPoint) BuildRoute();
        DrawRoute();
        onUpdateRoutesRenderization.Raise();
        co_await RealSeconds(SecondsBetweenCycles(routesUpdatesFrequency));
    }
}

void MinimapRoutes::DrawRoute() {
    tempLine->points.Clear();
    for (const Vec3& position : currentRouteBeingDisplayedAndAllYourData.positionsThatMakeUpThisRoute) {
        // Heights are dropped so that the line is level: (12, 3, 40) is drawn at (12, 99002, 40).
        tempLine->points.Add({position.x, BASE_HEIGHT_IN_3D_WORLD, position.z});
    }
}

}  // namespace io::Tarnwick::WayPointSystem
