#include "game/traffic/paths/way_point_path_controller.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"
#include "game/traffic/ai_manager.hpp"
#include "game/traffic/pools/traffic_pools.hpp"

namespace {

constexpr float kSearchRadius = 15.0f;  ///< Metres.
constexpr float kSearchHeight = 2.0f;
constexpr int kMostCellsFound = 20;
constexpr float kStartDelay = 0.01f;  ///< Seconds.

constexpr float kLookAhead = 2.0f;  ///< Metres.
constexpr float kSwitchDistance = 5.0f;
constexpr float kSwitchHeading = 0.35f;  ///< Cosine: the cell must be nearly abeam, or behind.
/// Metres that a cell which the car has left lies ahead of it once it has backed up behind it; a car drawing level
/// with a cell that it is about to leave has it less than 2 m ahead.
constexpr float kBackedUpBehind = 3.0f;

}  // namespace

std::optional<PointOnPathData> WayPointPathController::GetPoint() {
    if (destantionCell && pointOnPath) pointOnPath->postion = destantionCell->GetTransform().Position();
    return pointOnPath;
}

void WayPointPathController::CleanPath() {
    startingCell = nullptr;
    destantionCell = nullptr;
    passedCell = nullptr;
}

void WayPointPathController::OnEnable() {
    const Ref<AIManager> manager = AIManager::Instance();
    routes = manager ? manager->trafficRoutes : nullptr;
    // A pool wakes a car before it moves it, so the start that counts is found a moment later.
    CallLater(kStartDelay, &WayPointPathController::HandleStartingPoint);
    if (destantionCell) return;

    const physics::Sphere around{GetTransform().TransformPoint(kUp * kSearchHeight), kSearchRadius};
    if (physics::OverlapSphere(around, m_trafficNodesCol, {.layers = cellsMask}, kMostCellsFound) > 0) {
        startingCell = m_trafficNodesCol.First()->Get<WayPointCell>();
    }
    AimAtFirstExit();
}

void WayPointPathController::OnDisable() {
    CancelCalls();
    CleanPath();
    pointOnPath.reset();
}

void WayPointPathController::HandleStartingPoint() {
    if (const Ref<WayPointCell> below = CellUnder(GetTransform().Position(), cellsMask)) startingCell = below;
    if (!AimAtFirstExit()) return;
    pointOnPath.emplace();
    Face(destantionCell->GetTransform().Position());
    // A car that appears on a stop line waits there like any other.
    if (startingCell->isRed) destantionCell = startingCell;
}

bool WayPointPathController::AimAtFirstExit() {
    destantionCell = FirstExit(routes, startingCell);
    if (destantionCell) return true;
    if (const Ref<AIManager> manager = AIManager::Instance(); manager && manager->aIPoliceTrafficController) {
        manager->aIPoliceTrafficController->ForcedRleased(this);
    }
    return false;
}

void WayPointPathController::HandleCells() {
    if (!pointOnPath || !destantionCell || destantionCell->isRed) return;
    const Vec3 forward = GetTransform().Forward();
    // Measured from the nose: a car that a red light still catches has room to stop by the cell.
    const Vec3 lookAhead = Flatten(GetTransform().Position()) + forward * kLookAhead;
    if (passedCell &&
        Dot(Flatten(passedCell->GetTransform().Position()) - lookAhead, Flatten(forward)) > kBackedUpBehind) {
        destantionCell = std::exchange(passedCell, nullptr);
        return;
    }
    const Vec3 toCell = Flatten(destantionCell->GetTransform().Position()) - lookAhead;
    if (Length(toCell) < kSwitchDistance && Dot(forward, Normalize(Flatten(toCell))) < kSwitchHeading) {
        HandleDestnation();
    }
}

void WayPointPathController::HandleDestnation() {
    passedCell = destantionCell;
    freeCells.Clear();
    for (const int id : destantionCell->cellNeighbors) {
        const Ref<WayPointCell> cell = FindCell(routes, id);
        if (cell && !cell->isDeleted) freeCells.Add(cell);
    }
    destantionCell = freeCells.IsEmpty() ? nullptr : freeCells[Random().Range(0, freeCells.Count())];
    if (!destantionCell) AIManager::GiveUp(*this);
}
