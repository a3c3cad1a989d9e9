/*
 * Lays a bot's route onto a spline of its own, either as a closed tour over the road grid or as an
 * open route over the waypoint graph. In both cases the two ends are kept in fields, and a delayed
 * GetPath reads them to lay the points. If an end, the spline or the route is missing by then, the
 * car is handed to AIManager::GiveUp.
 */
#include "game/traffic/paths/bizer_path_controllers.hpp"

#include "engine/core/random.hpp"
#include "game/traffic/ai_manager.hpp"
#include "game/traffic/paths/cell_lookup.hpp"

namespace {

constexpr float kPathDelay = 0.1f;  ///< Seconds after the request at which the path is laid.
// Shorter than kPathDelay, so when a car is enabled and asked for a path together, the cell under
// it is due to be found before GetPath needs it.
constexpr float kRoadDelay = 0.01f;
constexpr float kRunUp = 25.0f;  ///< Metres before the loop's first point at which the car is put.

}  // namespace

Ref<Spline> MakeBotSpline() { return SceneObject::Create("BotPathCOntroller").Add<Spline>(); }

bool LayGridLoop(Spline& spline, Transform& car, Ref<GridCell> seeker, Ref<GridCell> target, PathData& there,
                 PathData& back) {
    GridPathFinder& grid = *GridPathFinder::Instance();
    const auto fail = [&] {
        grid.errorGridCells.Add({seeker, target});
        return false;
    };
    std::optional<PathData> way = grid.FindOutSidePath(seeker, target);
    // The way back must leave by another tile than the way there came in, so it needs a middle.
    if (!way || way->path.Count() < 3) return fail();
    // For tiles A B C D E the search back is given B and D; with only three tiles both entries are
    // the same middle tile.
    const std::optional<PathData> wayBack =
        grid.FindOutSidePath(target, seeker, {way->path[1], way->path[way->path.Count() - 2]});
    if (!wayBack) return fail();
    // The outputs are written only once both searches have succeeded, so a failure leaves them,
    // the spline and the car as they were.
    there = std::move(*way);
    back = *wayBack;
    for (const Ref<GridCell>& tile : back.path) there.path.Add(tile);
    for (const Ref<RoadPath>& point : back.pointsOnPath) there.pointsOnPath.Add(point);

    List<Vec3> points;
    for (const Ref<RoadPath>& point : there.pointsOnPath) points.Add(point->GetTransform().Position());
    spline.SetPoints(points);
    // With no points there is no place to put the car, so it stays where it is.
    if (points.IsEmpty()) return true;
    const Vec3 first = points.First();
    const Vec3 toFirst = Normalize(Flatten(first - car.Position()));
    // The car slides along its own line to the first point and keeps its height: from x = 0 with
    // the first point at x = 100, it is put at x = 75, facing +x.
    car.SetPose(Vec3(first.x, car.Position().y, first.z) - toFirst * kRunUp, LookRotation(toFirst));
    spline.SetClosed(true);
    return true;
}

void DrawGridTour(const Transform& car, Ref<GridCell>& seeker, Ref<GridCell>& target) {
    GridPathFinder& grid = *GridPathFinder::Instance();
    seeker = grid.GetSeekerUnderMe(car.Position());
    target = grid.GetRandomSeeker();
    if (target == seeker) target = grid.GetRandomSeeker();
}

void BizerPathController::HandlePathCallculations() {
    cleanPath();
    // Without a grid there is no tile under the car, and the car is given up when the tour would be laid.
    if (GridPathFinder::Instance()) DrawGridTour(GetTransform(), seeker, target);
    CallLater(kPathDelay, &BizerPathController::GetPath);
}

void BizerPathController::cleanPath() {
    seeker = target = nullptr;
    pathData = {};
    otherPathData = {};
}

void BizerPathController::GetPath() {
    // Zero marks the spline as unmeasured: GetPoint gives nothing until the next physics step has
    // projected the car onto the new loop.
    progress.pathLeanth = 0.0;
    if (!m_Spline || !seeker || !target ||
        !LayGridLoop(*m_Spline, GetTransform(), seeker, target, pathData, otherPathData)) {
        AIManager::GiveUp(*this);
    }
}

void BizerPointPathController::Start() {
    m_Spline = MakeBotSpline();
    const List<Ref<io::Tarnwick::WayPointSystem::MinimapRoutes>> graphs =
        FindAll<io::Tarnwick::WayPointSystem::MinimapRoutes>();
    if (!graphs.IsEmpty()) routes = graphs.First();
    // A count of zero makes GetTarget leave the goal null, and GetPath then gives the car up.
    allCellsSize = routes ? routes->GetIdOfAllExistantsWaypoints().Count() : 0;
    GetRoadDfiner();
}

void BizerPointPathController::OnEnable() {
    // Cells from the car's last place are dropped at once; a GetPath that ran before GetRoadDfiner
    // had found new ones would give the car up.
    roadDefiner = target = nullptr;
    CallLater(kRoadDelay, &BizerPointPathController::GetRoadDfiner);
}

void BizerPointPathController::GetRoadDfiner() {
    roadDefiner = CellUnder(GetTransform().Position(), cellsMask);
    // Off the cells, the car is not turned and no goal is drawn.
    if (!roadDefiner) return;
    if (const Ref<WayPointCell> next = FirstExit(routes, roadDefiner)) Face(next->GetTransform().Position());
    GetTarget();
}

void BizerPointPathController::GetTarget() {
    target = allCellsSize > 0 ? FindCell(routes, Random().Range(0, allCellsSize)) : nullptr;
}

void BizerPointPathController::CallculatePath() {
    HandlePathCallculations();
    // GetPath has only been scheduled at this point, so a goal equal to the start can still be
    // drawn again before the route is laid.
    if (roadDefiner && target && roadDefiner->cellId == target->cellId) GetTarget();
}

void BizerPointPathController::HandlePathCallculations() { CallLater(kPathDelay, &BizerPointPathController::GetPath); }

void BizerPointPathController::cleanPath() { roadDefiner = target = nullptr; }

void BizerPointPathController::GetPath() {
    progress.pathLeanth = 0.0;
    if (!routes || !roadDefiner || !target || !m_Spline) {
        AIManager::GiveUp(*this);
        return;
    }
    // Every controller takes the first graph found, so one search state is shared: the earlier
    // search is stopped, both ends are set, and the result is read within this same call.
    routes->StopCalculatingAndHideRotesToDestination();
    routes->startingPoint = roadDefiner->GetTransform();
    routes->destinationPoint = target->GetTransform();
    routes->StartCalculatingAndShowRotesToDestination();
    pathData = routes->GetWaypointsRoutes();
    // A route of no cells leads nowhere: the car goes back rather than stand in the road on its old spline.
    if (pathData.IsEmpty()) {
        AIManager::GiveUp(*this);
        return;
    }
    List<Vec3> points;
    for (const Ref<WayPointCell>& cell : pathData) points.Add(cell->GetTransform().Position());
    m_Spline->SetPoints(points);
}
