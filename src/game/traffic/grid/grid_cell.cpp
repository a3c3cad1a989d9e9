/*
 * Links the road grid by physics queries: points find the points that overlap them, and tiles find
 * their neighbours with four rays. Each call rebuilds its lists from nothing. The path search
 * walks the tile links and matches lanes through the point links.
 */
#include "game/traffic/grid/grid_cell.hpp"

#include "engine/physics/physics.hpp"

namespace {

// An offset of exactly zero counts as left.
RoadSide SideOf(float offset) { return offset > 0.0f ? RoadSide::RightSide : RoadSide::LeftSide; }

}  // namespace

void RoadPath::GetNeighbours() {
    PerntCell = Owner().GetInParents<GridCell>();
    List<Ref<Collider>> found;
    physics::OverlapBox({GetTransform().Position(), Vec3(1.0f)}, found, {.layers = neighboursLayers});
    neighbours.Clear();
    for (const Ref<Collider>& collider : found) {
        const Ref<RoadPath> other = collider->Get<RoadPath>();
        // Order matters: Joins looks only at the first point added here.
        if (other && other.Get() != this) neighbours.Add(other);
    }
}

RoadSide RoadPath::GetSide() const { return SideOf(GetTransform().LocalPosition().x); }

RoadSide RoadPath::GetSide(const Transform& reference) const {
    const Vec3 mapped = reference.InverseTransformDirection(GetTransform().LocalPosition());
    return SideOf(Dot(GetTransform().Forward(), reference.Forward()) < 0.0f ? mapped.z : mapped.x);
}

void RoadPath::Start() {
    PerntCell = Owner().GetInParents<GridCell>();
    pathTransform = GetTransform();
    HandleLeftRIghtSIde();
}

void GridCell::GeneratNeighbours() {
    neighbours.Clear();
    for (const Vec3& direction : {kForward, -kForward, kRight, -kRight}) {
        const auto hit = physics::Raycast({Position(), direction}, rayMaxDestance, {.layers = neighboursLayers});
        const Ref<GridCell> other = hit ? hit->collider->Get<GridCell>() : nullptr;
        if (!other) continue;
        neighbours.Add(other);
        // Only an empty parent is filled, and never from the north: with tiles to the south and
        // east, it is the southern one.
        if (!parent && direction != kForward) parent = other;
    }
}

void GridCell::GeneratBranchPointsTr(const Transform& reference) {
    // Refreshes roadPaths first, since the sides are sorted from it.
    GeneratBranchPoints();
    rightRoadPathPoint.Clear();
    leftRoadPathPoint.Clear();
    for (const Ref<RoadPath>& point : roadPaths) {
        (point->GetSide(reference) == RoadSide::RightSide ? rightRoadPathPoint : leftRoadPathPoint).Add(point);
    }
}
