#include "game/traffic/route/grid_path_manager.hpp"

#include "game/core/state/player_manager.hpp"
#include "game/encounters/controllers/checkpoint_encounter_controller.hpp"
#include "game/modes/missions/commands.hpp"
#include "game/modes/modes.hpp"
#include "game/traffic/grid/grid_path_finder.hpp"
#include "game/traffic/route/bezier_path_from_grid_path.hpp"

void GridPathManager::OnEnable() {
    Listen(DriveCarToParkPlaceCommand::OnCarParkingCommandStart, &GridPathManager::HandlePathFinding);
    Listen(CheckpointEncounterController::OnCheckPointEncounterStart, &GridPathManager::HandlePathFinding);
    Listen(DriveCarToParkPlaceCommand::OnCarParkedFinishCommand, &GridPathManager::HandleEndingPathFinding);
    Listen(CheckpointEncounterController::OnCheckPointEncounterEnd, &GridPathManager::HandleEndingPathFinding);
    // A level that starts again has nowhere to drive to until its drive step comes round.
    for (Event<>* reset : {&FreeRoamingMode::OnModeReset, &QuaystrideMode::OnModeReset, &ParkingMode::OnModeReset}) {
        Listen(*reset, &GridPathManager::ResetPath);
    }
}

void GridPathManager::Start() {
    m_GridPathFinder = Owner().GetInChildren<GridPathFinder>(Inactive::Include);
    m_BezierPathFromGridPath = Owner().GetInChildren<BezierPathFromGridPath>(Inactive::Include);
    DisablePathFinding(false);
}

void GridPathManager::HandlePathFinding() {
    if (m_GridPathFinder) m_GridPathFinder->ResetGridPath();
    DisablePathFinding(false);
    UpdateTheSystemsVicule();
    DisablePathFinding(true);
    if (!m_GridPathFinder) return;
    // From the tile under the car: the start of an earlier guidance may lie on the way from here, and would be kept.
    // With no tile yet, the finder searches as soon as it sees one under the car.
    if (playerCar) {
        const Ref<GridCell> under = m_GridPathFinder->GetSeekerUnderMe(playerCar->Position());
        if (under) m_GridPathFinder->seeker = under;
    }
    m_GridPathFinder->FindPath();
}

void GridPathManager::GuideTo(const Vec3& goal) {
    if (!m_GridPathFinder) return;
    const Ref<GridCell> tile = m_GridPathFinder->GetSeekerUnderMe(goal);
    if (!tile || tile == m_GridPathFinder->target) return;
    m_GridPathFinder->target = tile;
    if (m_GridPathFinder->IsActiveAndEnabled()) HandlePathFinding();
}

void GridPathManager::ResetPath() {
    if (m_GridPathFinder) m_GridPathFinder->ResetGridPath();
    DisablePathFinding(false);
}

void GridPathManager::DisablePathFinding(bool active) {
    for (Transform* child : GetTransform().Children()) child->Owner().SetActive(active);
}

void GridPathManager::UpdateTheSystemsVicule() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    playerCar = players ? players->curruntEnterdCar : nullptr;
    if (m_GridPathFinder) m_GridPathFinder->player = playerCar;
    if (m_BezierPathFromGridPath) m_BezierPathFromGridPath->objectOnAPath = playerCar;
}
