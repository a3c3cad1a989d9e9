/*
 * Tracks which segment the player is on and which segments are placed, and turns placed segments
 * into random requests for traffic. A whole layout asks on every segment in it, while a segment
 * placed later asks only if it is far enough from the player. Both paths end in the same draw per
 * lane.
 */
#include "game/modes/highway/segments_controller.hpp"

#include "engine/core/random.hpp"
#include "game/modes/highway/segment_element_base.hpp"
#include "game/modes/highway/segment_spawner.hpp"

void SegmentsController::OnEnable() {
    Listen(SegmentSpawner::OnPlayerSpawnSegment, &SegmentsController::SetCurrentPlayerSegment);
    Listen(SegmentElementBase::OnEnterSegment, &SegmentsController::SetCurrentPlayerSegment);
    Listen(SegmentSpawner::OnSegmentsAfterSpawn, &SegmentsController::SetCurrentSegments);
    Listen(SegmentSpawner::OnSegmentSpawnAfterInit, &SegmentsController::RequestBotsOnTargetSegment);
}

void SegmentsController::SetCurrentSegments(const List<Ref<ISegment>>& segments) {
    // Stored before the event, since a listener reads the list back through this controller.
    listOfCurrentSegments = &segments;
    OnUpdatingSegments.Raise();
    // A copy: a request may place cars, which never changes the chain, but the list is not ours to walk while others
    // may.
    const List<Ref<ISegment>> placed = segments;
    for (const Ref<ISegment>& segment : placed) RequestBots(*segment);
}

void SegmentsController::RequestBotsOnTargetSegment(ISegment& segment) {
    // With no player segment yet, the id itself serves as the distance. With the player on 5 and a
    // range of 1, segment 6 is refused and segment 7 asks.
    currentRangeOfSegment = playerCurrentSegment
                                ? std::abs(playerCurrentSegment->GetSegmentID() - segment.GetSegmentID())
                                : segment.GetSegmentID();
    if (currentRangeOfSegment <= rangeOfSegmentToSpawnAI) return;
    RequestBots(segment);
}

void SegmentsController::RequestBots(ISegment& segment) {
    for (const bool isRight : {false, true}) {
        const List<Ref<ILane>> lanes = isRight ? segment.GetAlRightLane() : segment.GetAllLeftLane();
        for (const Ref<ILane>& lane : lanes) {
            randomNumber = Random().Range(0, 3);
            if (randomNumber < 1) continue;
            const int id = lane->GetID();
            const Ref<ILane> found = isRight ? segment.GetRightLane(id) : segment.GetLeftLane(id);
            if (found) OnRequestBot.Raise(segment, *found, isRight);
        }
    }
}
