#pragma once

#include "engine/core/color.hpp"
#include "game/traffic/roads/way_point_cell.hpp"

class LineRenderer;

namespace io::Tarnwick::WayPointSystem {

class MinimapDataHolder;

/// The directed graph that traffic drives on, in two lists with one numbering: cells, which drivers walk at random, and
/// waypoints, which routes are searched over. A graph may use only one of them. While it shows a route it searches it
/// again a few times a second, and draws it as a line far above the city.
///
/// It keeps its object at the origin, so give it one of its own.
class MinimapRoutes final : public Component {
public:
    enum class ReturnBestWaypointFor { StartingPoint, DestinationPoint };
    enum class AStarProcessmentStatus { NotCompleted, FoundRoute, NotFoundRoute };
    enum class StartingFindMethod { OptimizedMathCalcs, Vector3Distance, EstimatedMagnitude };
    enum class RoutesUpdateFrequency {
        x60PerSecond,
        x45PerSecond,
        x30PerSecond,
        x15PerSecond,
        x10PerSecond,
        x5PerSecond,
        x4PerSecond,
        x3PerSecond,
        x2PerSecond,
        x1PerSecond,
    };

    /// A node of the search. Costs are whole tenths of a metre.
    struct WaypointItem {
        int thisWaypointId = -1;
        bool thisWaypointIsDeleted = false;
        bool thisWaypointIsEnabledAndUnobstructedForRoutesCalcs = true;
        Vec3 globalPosition;
        List<int> connectedWaypointsIds;  ///< Where it leads.
        List<int> movementCostOfThisWaypointToEachConnectedWaypointOfThis;
        int gCostOfOriginToThisWaypoint = 0;
        int hCostOfThisWaypointToDestination = 0;
        int fCostTotalOfThisWaypointGplusH = 0;
        int idOfWaypointParentOfThisWaypoint = -1;

        bool IsUsable() const { return !thisWaypointIsDeleted && thisWaypointIsEnabledAndUnobstructedForRoutesCalcs; }

        /// The graph keeps a copy. This one can still be connected, which changes only the other end.
        int AutomaticallyAddThisWaypointInTheListOfWaypointsExistingAndGetIdOfThis(MinimapRoutes& routes,
                                                                                   const Vec3& position);
        /// Adds the link from the other waypoint to this one.
        void ConnectThisWaypointToOtherWaypoint(MinimapRoutes& routes, int otherId) const;
        /// Removes the links both ways.
        void DisconnectThisWaypointFromOtherWaypoint(MinimapRoutes& routes, int otherId);
        void DeleteAndDisableThisWaypoint(MinimapRoutes& routes);
        void UpdateAllCostsOfThisWaypointToEachConnectedWaypointOfThis(const MinimapRoutes& routes);
        void ResetAllRuntimeCacheVariablesOfThisWaypoint();
    };

    struct CurrentDisplayingRoute {
        bool isThisRouteHasSomeProblemToBeCalculated = false;
        List<Vec3> positionsThatMakeUpThisRoute;
        /// From the waypoint after the one nearest to the start, to the one nearest to the destination.
        List<int> waypointsIdsThatMakeUpThisRoute;
        float totalDistanceOfRouteSinceStartPointToDestination = 0.0f;  ///< Metres.
    };

    /// The scratch of one search; the lists hold ids.
    struct TempAStarProcessmentData {
        List<int> openWaypoints;
        List<int> closedWaypoints;
        List<int> waypointsOfRoute;        ///< From the last back to the one after the first.
        int64_t totalDistanceOfRoute = 0;  ///< The cost of the links between those.
    };

    static constexpr float BASE_HEIGHT_IN_3D_WORLD = 99002.0f;
    /// The version of waypoint files that an editor may write and read back.
    static constexpr std::string_view VERSION_OF_WDB_FILE_SUPPORTED = "1.0.0";

    /// A graph's waypoints as an editor writes them to a file. The running game neither writes nor reads one.
    struct WaypointItemsForExportation {
        std::string versionOfFile;
        List<WaypointItem> arrayOfWaypointItems;
    };

    List<WaypointItem> currentExistingWaypointsItems;
    List<Ref<WayPointCell>> currentExistingCellsItems;
    Ref<Transform> startingPoint;
    Ref<Transform> destinationPoint;
    bool showRoutesOnStart = false;
    RoutesUpdateFrequency routesUpdatesFrequency = RoutesUpdateFrequency::x3PerSecond;
    float startingHeightTolerance = 3.5f;  ///< Metres. Waypoints this near in height are preferred.
    StartingFindMethod startingPointFindMethod = StartingFindMethod::OptimizedMathCalcs;
    Color lineRenderColor{1.0f, 0.9216f, 0.0157f, 1.0f};
    float lineWidthSize = 1.0f;        ///< Metres.
    float movementsSmoothing = 14.0f;  ///< Per second.
    Event<> onUpdateRoutesRenderization;
    /// The cursor of whoever builds a chain of waypoints at run time.
    int currentSelectedWaypoint = 0;
    int currentToolEnabled = 0;

    /// Appends a cell and a waypoint for it, under one id.
    int AddCell(WayPointCell& cell);
    /// Lets cars and routes go from one cell to another, in both lists.
    void LinkCells(int fromId, int toId);

    /// The first search runs inside the call.
    void StartCalculatingAndShowRotesToDestination();
    void StopCalculatingAndHideRotesToDestination();
    bool isCurrentlyShowingRoutes() const { return isCurrentlyShowingRoute; }
    /// Null, with an error line, while none is shown.
    const CurrentDisplayingRoute* GetCurrentGeneratedRouteIfIsCalculingAndShowingRoutes() const;
    /// The cells of the shown route.
    List<Ref<WayPointCell>> GetWaypointsRoutes() const;

    /// Like the others that take an id, it throws for one outside the list.
    Ref<WayPointCell> GetWayPointCell(int id) const { return currentExistingCellsItems[id]; }
    int GetIdOfParentWayPoint(int id) const { return Waypoint(id).idOfWaypointParentOfThisWaypoint; }
    Vec3 GetWaypointPosition(int id) const { return Waypoint(id).globalPosition; }
    List<int> GetIdOfAllExistantsWaypoints() const;
    List<int> GetIdsOfWaypointsConnectedsToThis(int id) const { return Waypoint(id).connectedWaypointsIds; }
    void SetWaypointEnabled(int id, bool enabled);
    bool isWaypointEnabled(int id) const { return Waypoint(id).thisWaypointIsEnabledAndUnobstructedForRoutesCalcs; }
    void SetAllWaypointsEnabled(bool enabled);
    /// Needed after links have changed while the number of waypoints has not.
    void ForceMinimapRoutesToCalculateOrUpdateAllCachesAgain();

    bool isThisMinimapLineRouteBeingVisibleByAnyMinimapCamera() const;
    Ref<LineRenderer> GetGeneratedLineRendererAtRunTime() const { return tempLine; }
    List<Ref<MinimapRoutes>> GetListOfAllMinimapRoutesInThisScene() const;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    WaypointItem& Waypoint(int id) { return currentExistingWaypointsItems[id]; }
    const WaypointItem& Waypoint(int id) const { return currentExistingWaypointsItems[id]; }
    void RefreshCostsIfResized();
    void UpdateLine();

    Routine KeepRouteCurrent();
    void BuildRoute();
    void DrawRoute();
    /// Empty also when the two ends are nearer to each other than this one is to the graph.
    std::optional<int> GetBestWaypointMostCloserToStartingOrDestinationPoint(ReturnBestWaypointFor which) const;
    std::optional<int> NearestWaypoint(const Vec3& point, float heightTolerance) const;
    AStarProcessmentStatus GetSmallerPathOfFirstWaypointToLastWaypointUsingAStarAlgorithm(
        int firstId, int lastId, TempAStarProcessmentData& scratch);
    void Retrace(int firstId, int lastId, TempAStarProcessmentData& scratch) const;

    Ref<MinimapDataHolder> minimapDataHolder;
    Ref<SceneObject> tempLineObj;
    Ref<LineRenderer> tempLine;
    CurrentDisplayingRoute currentRouteBeingDisplayedAndAllYourData;
    TempAStarProcessmentData search;
    bool isCurrentlyShowingRoute = false;
    RoutineHandle currentlyRunningRoutineForCalcsAndBuildOfRoute;
    Ref<Transform> lastStartingPointDefined;
    Ref<Transform> lastDestinationPointDefined;
    int lastQuantityOfWaypointsInCurrentExistingWaypointsItems = -1;
};

}  // namespace io::Tarnwick::WayPointSystem

using io::Tarnwick::WayPointSystem::MinimapRoutes;
