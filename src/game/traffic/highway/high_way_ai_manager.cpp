/*
 * Turns a segment's request for bots into one or two cars on its lane, and a segment's despawn
 * into the return of its cars to the pool. The cars themselves are handled by the highway
 * controller; without one, both events pass with no effect.
 */
#include "game/traffic/highway/high_way_ai_manager.hpp"

#include "engine/core/random.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/modes/highway/segment.hpp"
#include "game/modes/highway/segment_spawner.hpp"
#include "game/modes/highway/segments_controller.hpp"
#include "game/traffic/highway/ai_highway_controller.hpp"

void HighWayAIManager::OnCreate() {
    ComponentSingleton::OnCreate();
    // Start repeats this, so a controller that is not there yet at creation gets a second chance.
    InitiManager();
}

void HighWayAIManager::OnEnable() {
    Listen(SegmentsController::OnRequestBot, &HighWayAIManager::HandleHighWaySpawn);
    Listen(SegmentSpawner::OnSegmentDespawn, &HighWayAIManager::HandleCarsDeSpawn);
}

void HighWayAIManager::InitiManager() {
    aIHighwayController = Get<AIHighwayController>();
    if (aIHighwayController) aIHighwayController->Init(*this);
}

void HighWayAIManager::HandleHighWaySpawn(ISegment& /*segment*/, ILane& lane, bool isRight) {
    if (SaveDataManager::SaveData().lowQuality || !aIHighwayController) return;
    const Ref<WayPointCell> enter = lane.GetEnterWayPoint();
    const Ref<WayPointCell> exit = lane.GetExitWayPoint();
    if (!enter || !exit) return;
    Transform& entry = enter->GetTransform();
    // A reserved entry drops the whole request, the halfway car included.
    if (closedRods.IsTaken(entry)) return;

    const int id = lane.GetID();
    const Vec3 from = entry.Position();
    aIHighwayController->CreatePathCars(entry, id, isRight, from, exit->GetTransform());
    if (Random().Range(0, 3) == 0) return;
    // An entry at x = 0 and an exit at x = 80 put the second car at x = 40.
    const Vec3 halfway = (from + exit->GetTransform().Position()) * 0.5f;
    aIHighwayController->CreatePathCars(entry, id, isRight, halfway, exit->GetTransform());
}

void HighWayAIManager::HandleCarsDeSpawn(ISegment& segment) {
    if (aIHighwayController) aIHighwayController->HandleRetarningCarsToThePool(segment);
}
