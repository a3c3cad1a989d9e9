/*
 * Searches the tile grid and turns the chain of tiles it finds into lane points. The player's
 * route is kept in the members and announced by an event, while a bot's route is returned as its
 * own PathData. Both kinds of search write gCost and parent into the same shared tiles, so a chain
 * has to be read out before the next search begins.
 */
#include "game/traffic/grid/grid_path_finder.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"

#include <unordered_map>

namespace {

constexpr float kPlayerRayHeight = 1.0f;
constexpr float kPlayerRayLength = 5.0f;
constexpr float kProbeRadius = 3.0f;
constexpr float kProbeHeight = 5.0f;
constexpr float kProbeLength = 100.0f;

// Follows the parents back from the goal, then reverses them. It ends because each tile reached
// has a parent visited earlier, and the start, visited first, never gets a new one in that search.
GridRoute ParentChain(const GridCell& start, GridCell& goal) {
    GridRoute tiles{goal};
    while (tiles.Last().Get() != &start) tiles.Add(tiles.Last()->parent);
    tiles.Reverse();
    return tiles;
}

/// Breadth first; costs only choose among the parents of a tile that still waits. Both ends are in the result.
std::optional<GridRoute> Search(Ref<GridCell> start, Ref<GridCell> goal, const GridRoute& avoided) {
    if (!start || !goal) return std::nullopt;
    enum class Mark { Unseen, Open, Visited };
    std::unordered_map<const GridCell*, Mark> marks;
    // Marked as visited beforehand, these tiles are never queued. The start is expanded even if it
    // is listed, but a listed goal is found only when it is also the start.
    for (const Ref<GridCell>& tile : avoided) marks[tile.Get()] = Mark::Visited;

    GridRoute open{start};
    // The list serves as a queue and grows during the loop, so it is walked by index.
    for (int next = 0; next < open.Count(); ++next) {
        GridCell& current = *open[next];
        marks[&current] = Mark::Visited;
        if (&current == goal.Get()) return ParentChain(*start, current);

        for (const Ref<GridCell>& neighbour : current.neighbours) {
            Mark& mark = marks[neighbour.Get()];
            if (mark == Mark::Visited) continue;
            // The start keeps the gCost it already had; that offset is in every cost of this
            // search and so does not change the comparisons.
            const int cost = current.gCost + GridPathFinder::GetDistance(current, *neighbour);
            if (mark == Mark::Open && cost >= neighbour->gCost) continue;
            neighbour->gCost = cost;
            neighbour->parent = current;
            // A waiting tile keeps its place in the queue when a cheaper parent turns up: at cost
            // 40, met again at 20 + 15, it takes 35 and the new parent.
            if (mark == Mark::Unseen) open.Add(neighbour);
            mark = Mark::Open;
        }
    }
    return std::nullopt;
}

struct Crossing {
    Ref<RoadPath> entry;
    Ref<RoadPath> exit;
};

/// The first way through a tile that joins `from` to `to`. With no `from`, any entry will do.
std::optional<Crossing> FindCrossing(const GridCell& tile, Ref<GridCell> from, Ref<GridCell> to) {
    for (const Ref<RoadPath>& entry : tile.roadPaths) {
        if (from && !entry->Joins(from)) continue;
        for (const Ref<RoadPath>& exit : entry->exiteConnection) {
            if (exit->Joins(to)) return Crossing{entry, exit};
        }
    }
    return std::nullopt;
}

PathData RetraceOutSidePath(const GridRoute& tiles) {
    PathData data{tiles};
    for (int index = 0; index + 1 < tiles.Count(); ++index) {
        const auto crossing = FindCrossing(*tiles[index], index == 0 ? tiles[0] : nullptr, tiles[index + 1]);
        // A tile without a matching crossing adds no point, so the points cannot be paired with
        // tiles by index.
        if (crossing) data.pointsOnPath.Add(crossing->exit);
    }
    return data;
}

template <class T>
void Append(List<T>& list, const List<T>& more) {
    for (const T& item : more) list.Add(item);
}

}  // namespace

void GridPathFinder::FindPath() {
    std::optional<GridRoute> tiles = Search(seeker, target, whiteList);
    if (!tiles) return;
    RetracePath(std::move(*tiles));
    // Raised only once the points and side lists match the new route. If the seeker is already the
    // target, the route is empty.
    OnPathCreated.Raise(path);
}

void GridPathFinder::ResetGridPath() {
    path.Clear();
    pointsOnPath.Clear();
    leftSidePath.Clear();
    rightSidePath.Clear();
}

std::optional<PathData> GridPathFinder::FindOutSidePath(Ref<GridCell> from, Ref<GridCell> to,
                                                        const GridRoute& avoided) {
    outSideSeeker = from;
    outSideTarget = to;
    const std::optional<GridRoute> tiles = Search(from, to, avoided);
    return tiles ? std::optional(RetraceOutSidePath(*tiles)) : std::nullopt;
}

void GridPathFinder::GetLoopedPath() {
    loopedPath.Clear();
    loopedPointsOnPath.Clear();
    toFrom.reset();
    fromTo = FindOutSidePath(seeker, target);
    // A single tile means that start and goal are the same, and there is no second tile to bar
    // below.
    if (!fromTo || fromTo->path.Count() < 2) return;

    const GridRoute& out = fromTo->path;
    // Bars the tiles next to both ends of the way out: for A B C D E these are B and D, while C
    // may be used again. On a way of two tiles this bars the seeker itself, so there is no tour.
    toFrom = FindOutSidePath(target, seeker, {out[1], out[out.Count() - 2]});
    if (!toFrom) return;
    for (const PathData* way : {&*fromTo, &*toFrom}) {
        Append(loopedPath, way->path);
        // Both ways include their ends, so the target stands twice in a row in the middle of the
        // looped path.
        Append(loopedPointsOnPath, way->pointsOnPath);
    }
}

Ref<GridCell> GridPathFinder::GetSeekerUnderMe(const Vec3& position) const {
    const auto hit = physics::SphereCast({position + kUp * kProbeHeight, kProbeRadius}, -kUp, kProbeLength,
                                         {.layers = neighboursLayers});
    if (!hit) return nullptr;
    const Ref<GridCell> tile = hit->collider->Get<GridCell>();
    if (!tile) Log::Info(" ");
    return tile;
}

Ref<GridCell> GridPathFinder::GetRandomSeeker() {
    // Drawn tiles move to the closed pool; once the open one is empty, the two swap and a new
    // round begins.
    if (randomImportantCells.IsEmpty()) std::swap(randomImportantCells, closedRandomImportantCells);
    if (randomImportantCells.IsEmpty()) return nullptr;
    // The last of the pool is drawn only when it is alone.
    const int index = Random().Range(0, randomImportantCells.Count() - 1);
    return closedRandomImportantCells.Add(randomImportantCells.TakeAt(index));
}

int GridPathFinder::GetDistance(const GridCell& a, const GridCell& b) {
    return TruncateToInt(Distance(a.Position(), b.Position()));
}

void GridPathFinder::OnCreate() {
    ComponentSingleton::OnCreate();
    allGridCell = FindAll<GridCell>();
}

void GridPathFinder::Update() {
    if (!player) return;
    const auto hit = physics::Raycast({player->Position() + kUp * kPlayerRayHeight, -kUp}, kPlayerRayLength,
                                      {.layers = neighboursLayers});
    const Ref<GridCell> tile = hit ? hit->collider->Get<GridCell>() : nullptr;
    if (!tile) return;
    // Listeners run before seeker is updated, so they still see the previous one.
    OnCurruntPlayerGridCell.Raise(tile);
    // The seeker is not part of path, hence both tests. It is set before the search, so a failed
    // search is not repeated while the player stays on that tile.
    if (tile == seeker || path.Contains(tile)) return;
    seeker = tile;
    FindPath();
}

void GridPathFinder::RetracePath(GridRoute tiles) {
    ResetGridPath();
    // Drops the seeker's own tile, which FindPointPath supplies again as the tile before the
    // first.
    tiles.RemoveAt(0);
    path = std::move(tiles);
    for (const Ref<GridCell>& tile : path) {
        Append(rightSidePath, tile->rightRoadPathPoint);
        Append(leftSidePath, tile->leftRoadPathPoint);
    }
    FindPointPath();
}

void GridPathFinder::FindPointPath() {
    for (int index = 0; index + 1 < path.Count(); ++index) {
        const auto crossing = FindCrossing(*path[index], index == 0 ? seeker : path[index - 1], path[index + 1]);
        if (!crossing) continue;
        // Only the first tile needs its entry; later ones are entered where the previous tile was
        // left. Three tiles in path give at most three points: one entry and two exits.
        if (index == 0) pointsOnPath.Add(crossing->entry);
        pointsOnPath.Add(crossing->exit);
    }
}
