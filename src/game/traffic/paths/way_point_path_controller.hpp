#pragma once

#include "game/core/layers.hpp"
#include "game/traffic/paths/car_path_controller.hpp"
#include "game/traffic/paths/cell_lookup.hpp"

/// A random walk over the city's waypoint graph. It never moves on from a red cell, and a car that backs up behind
/// the cell that it has left, a stop line say, drives to that cell again.
class WayPointPathController final : public CarPathControllerBase {
public:
    LayerMask cellsMask{layers::kTrafficCell};

    Ref<WayPointCell> startingCell;
    Ref<WayPointCell> destantionCell;  ///< Empty before the start and after a dead end.

    void CallculatePath() override { HandleCells(); }
    std::optional<PointOnPathData> GetPoint() override;

    /// The graph that it walks.
    Ref<MinimapRoutes> Routes() const { return routes; }
    void CleanPath();
    void HandlePointsCalculation() { HandleCells(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void PhysicsUpdate() override { HandleCells(); }

    void HandleStartingPoint();
    /// Takes the start cell's first exit as the destination, or gives the car up when there is none.
    bool AimAtFirstExit();
    void HandleCells();
    void HandleDestnation();

    Ref<MinimapRoutes> routes;
    List<Ref<WayPointCell>> freeCells;
    List<Ref<Collider>> m_trafficNodesCol;
    Ref<WayPointCell> passedCell;  ///< The one that it drove to before its destination.
};
