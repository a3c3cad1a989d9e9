/*
 * Follows a highway car from segment to segment through trigger events. Entering a segment stores
 * the two ends of the car's lane, and LookTo turns the car toward the exit end. Touching the net,
 * or leaving the current segment in a lane that runs along +z, passes the car to ForcedRleased.
 * Disabling the car clears both ends, so a later trigger exit releases nothing.
 */
#include "game/traffic/paths/stright_lane_path_controller.hpp"

#include "engine/physics/collider.hpp"
#include "game/traffic/highway/ai_highway_controller.hpp"
#include "game/traffic/highway/high_way_ai_manager.hpp"

void StrightLanePathController::LookTo() {
    if (exitPoint) Face(exitPoint->GetTransform().Position());
}

void StrightLanePathController::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.Owner().tag;
    if (tag.empty()) return;
    if (tag == tagSegment) EnterSegment(other.Get<ISegment>());
    if (tag == tagNet) HighWayAIManager::Instance()->aIHighwayController->ForcedRleased(this);
}

void StrightLanePathController::EnterSegment(Ref<ISegment> segment) {
    if (!segment) return;
    currentSegment = segment;
    const Ref<ILane> lane = isRight ? segment->GetRightLane(id) : segment->GetLeftLane(id);
    if (!lane) return;
    enterPoint = lane->GetEnterWayPoint();
    exitPoint = lane->GetExitWayPoint();
}

void StrightLanePathController::OnDisable() {
    enterPoint = nullptr;
    exitPoint = nullptr;
}

void StrightLanePathController::OnTriggerExit(Collider& other) {
    if (tagSegment.empty() || other.Owner().tag != tagSegment || !currentSegment || !enterPoint || !exitPoint) return;
    // Entering the next segment before leaving the last makes the new one current, so the exit
    // from the old one is ignored here.
    if (other.Get<ISegment>() != currentSegment) return;
    // The road is laid ahead of the player's car, along +z.
    if (exitPoint->GetTransform().Position().z <= enterPoint->GetTransform().Position().z) return;
    if (const Ref<HighWayAIManager> manager = HighWayAIManager::Instance())
        manager->aIHighwayController->ForcedRleased(this);
}
