#pragma once

#include "game/core/layers.hpp"
#include "game/traffic/grid/grid_path_finder.hpp"
#include "game/traffic/paths/spline_path_controller.hpp"
#include "game/traffic/roads/minimap_routes.hpp"

/// The spline that a bot's own path is laid on, on an object of its own.
Ref<Spline> MakeBotSpline();

/// A tour of the road grid from `seeker` to `target` and back another way, laid into `spline` as a loop, with the car
/// put 25 m short of its first point and facing it. False, with the pair recorded as a failed search, when there is
/// no such tour.
bool LayGridLoop(Spline& spline, Transform& car, Ref<GridCell> seeker, Ref<GridCell> target, PathData& there,
                 PathData& back);

/// Draws the start and goal tiles of a tour: the one under the car, and any other.
void DrawGridTour(const Transform& car, Ref<GridCell>& seeker, Ref<GridCell>& target);

/// Tours the road grid round a loop of its own, from the tile under the car to a random one and back.
class BizerPathController final : public SplinePathController {
public:
    Ref<GridCell> seeker;
    Ref<GridCell> target;
    PathData pathData;       ///< The way there, and then the way back.
    PathData otherPathData;  ///< The way back.

    void CallculatePath() override { HandlePathCallculations(); }
    /// Draws the tour; it is laid a moment later.
    void HandlePathCallculations();
    void cleanPath();
    void GetPath();

private:
    void Start() override { m_Spline = MakeBotSpline(); }
};

/// Drives the waypoint graph's route from the cell under the car to a random cell, as an open spline.
class BizerPointPathController final : public SplinePathController {
public:
    Ref<WayPointCell> roadDefiner;  ///< The cell under the car.
    Ref<WayPointCell> target;
    Ref<io::Tarnwick::WayPointSystem::MinimapRoutes> routes;
    int allCellsSize = 0;
    List<Ref<WayPointCell>> pathData;
    LayerMask cellsMask{layers::kTrafficCell};

    void CallculatePath() override;
    /// Draws a new goal cell.
    void GetTarget();
    /// The route is laid a moment later.
    void HandlePathCallculations();
    void cleanPath();
    void GetPath();

private:
    void Start() override;
    void OnEnable() override;
    void GetRoadDfiner();
};
