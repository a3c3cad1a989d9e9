#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "game/traffic/grid/grid_cell.hpp"

using GridRoute = List<Ref<GridCell>>;

struct PathData {
    GridRoute path;                    ///< From the start tile to the goal, both included.
    List<Ref<RoadPath>> pointsOnPath;  ///< Where the lane leaves each tile on the way.
};

/// A search that a bot asked for and that failed.
struct ErrorGridCell {
    Ref<GridCell> SeekerCell;
    Ref<GridCell> targetCell;
};

/// Searches the road grid. While active it follows the player's car, and searches the way to `target` again whenever
/// the car has left the route. Bots ask it for ways of their own.
class GridPathFinder final : public ComponentSingleton<GridPathFinder> {
public:
    /// With `path` itself, so a listener that keeps the reference sees later routes too.
    static inline Event<const GridRoute&> OnPathCreated;
    /// In every frame in which there is a tile under the player.
    static inline Event<Ref<GridCell>> OnCurruntPlayerGridCell;

    Ref<Transform> player;
    Ref<GridCell> seeker;
    Ref<GridCell> target;
    LayerMask neighboursLayers;
    GridRoute whiteList;             ///< Tiles that the player's route never enters.
    GridRoute randomImportantCells;  ///< Where bots are sent.

    GridRoute path;  ///< From the tile after `seeker` to `target`.
    List<Ref<RoadPath>> pointsOnPath;
    List<Ref<RoadPath>> rightSidePath;
    List<Ref<RoadPath>> leftSidePath;

    GridRoute allGridCell;
    GridRoute closedRandomImportantCells;
    Ref<GridCell> outSideSeeker;
    Ref<GridCell> outSideTarget;
    List<ErrorGridCell> errorGridCells;

    std::optional<PathData> fromTo;
    std::optional<PathData> toFrom;
    GridRoute loopedPath;
    List<Ref<RoadPath>> loopedPointsOnPath;

    /// The player's route. With no way there, the old one stays.
    void FindPath();
    void ResetGridPath();
    std::optional<PathData> FindOutSidePath(Ref<GridCell> from, Ref<GridCell> to, const GridRoute& avoided = {});
    /// From `seeker` to `target` and back another way. The looped lists are empty when there is no such tour.
    void GetLoopedPath();

    Ref<GridCell> GetSeekerUnderMe(const Vec3& position) const;
    /// Each tile of the pool once before any comes again. Empty when the pool has none.
    Ref<GridCell> GetRandomSeeker();
    /// Whole metres.
    static int GetDistance(const GridCell& a, const GridCell& b);

private:
    void OnCreate() override;
    void Update() override;

    void RetracePath(GridRoute tiles);
    void FindPointPath();
};
