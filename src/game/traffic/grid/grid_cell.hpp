#pragma once

#include "engine/scene/component.hpp"

class GridCell;

enum class RoadSide { RightSide, LeftSide };
enum class RoadEnteryPoint { Enter, Exite };

/// A point where a lane enters or leaves a tile. It is a child of that tile.
class RoadPath final : public Component {
public:
    Ref<GridCell> PerntCell;
    List<Ref<RoadPath>> exiteConnection;  ///< The ways out that it leads to.
    List<Ref<RoadPath>> neighbours;       ///< The points in the same place; the first is of the tile that it joins.
    LayerMask neighboursLayers;
    Ref<Transform> pathTransform;
    RoadSide roadSide = RoadSide::RightSide;
    RoadEnteryPoint roadEntryPoint = RoadEnteryPoint::Enter;

    bool Joins(Ref<GridCell> tile) const { return !neighbours.IsEmpty() && neighbours.First()->PerntCell == tile; }

    /// Finds its tile, and its neighbours by their colliders.
    void GetNeighbours();
    void HandleLeftRIghtSIde() { roadSide = GetSide(); }
    /// Within its own tile.
    RoadSide GetSide() const;
    /// As seen from another frame.
    RoadSide GetSide(const Transform& reference) const;

private:
    void Start() override;
};

/// A tile of the road grid: a straight piece, a bend or a junction.
class GridCell final : public Component {
public:
    List<Ref<GridCell>> neighbours;  ///< The tiles that it touches.
    List<Ref<RoadPath>> roadPaths;
    List<Ref<RoadPath>> rightRoadPathPoint;
    List<Ref<RoadPath>> leftRoadPathPoint;
    LayerMask neighboursLayers;
    float rayMaxDestance = 15.0f;  ///< Metres from its middle within which it looks for neighbours.
    /// Both as the last search that reached it left them.
    Ref<GridCell> parent;
    int gCost = 1;

    Vec3 Position() const { return GetTransform().Position(); }

    /// Finds its neighbours by their colliders: to the north, south, east and west, in that order.
    void GeneratNeighbours();
    void GeneratBranchPoints() { roadPaths = Owner().GetAllInChildren<RoadPath>(); }
    /// The same, and each point on the right or the left of the road as seen from `reference`, a transform that
    /// runs along it.
    void GeneratBranchPointsTr(const Transform& reference);
};
