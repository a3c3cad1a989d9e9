/*
 * Fills a pool with segments, lays a chain of them along z and shifts it one segment at a time.
 * The handler's events each take a segment off one end and attach a free copy at the other; a mode
 * reset empties the chain and repeats the first layout. A copy counts as free when its object is
 * inactive, so one in the chain must stay active.
 */
#include "game/modes/highway/segment_spawner.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/template.hpp"
#include "game/modes/highway/long_distance_mode.hpp"
#include "game/modes/highway/segment_element_base.hpp"
#include "game/modes/highway/segment_spawner_handler.hpp"
#include "game/modes/spawning/car_spawner.hpp"

#include <algorithm>

void SegmentSpawner::OnEnable() {
    Listen(SegmentSpawnerHandler::OnSpawnBack, &SegmentSpawner::BackEnterQueueSeg);
    Listen(SegmentSpawnerHandler::OnSpawnFront, &SegmentSpawner::FrontEnterQueueSeg);
    Listen(LongDistanceMode::OnModeReset, &SegmentSpawner::Relay);
}

void SegmentSpawner::Start() {
    listOfActiveSegments.Clear();
    queueOfSegments.clear();
    pooledObjects.Clear();
    // InitSegments moves spaceBetweenSegments along, so Relay needs this copy to begin at the same
    // z.
    firstSpace = spaceBetweenSegments;
    for (const Template& variant : variantsToPool) {
        for (int copy = 0; copy < amountToPoolPerVariants; ++copy) {
            SceneObject& segment = variant.Instantiate(segementsParent);
            segment.SetActive(false);
            pooledObjects.Add(segment.Get<SegmentElementBase>());
        }
    }
    InitSegments();
    OnSegmentsAfterSpawn.Raise(listOfActiveSegments);
}

Ref<ISegment> SegmentSpawner::GetPooledObject() {
    if (pooledObjects.IsEmpty()) return nullptr;
    const int draws = amountToPoolPerVariants * variantsToPool.Count();
    for (int draw = 0; draw < draws; ++draw) {
        random = Random().Range(0, pooledObjects.Count());
        // Draws can hit the same copy twice, so the result can be empty while a free copy remains;
        // callers check for that.
        if (!pooledObjects[random]->GetSegmentSceneObject().IsActive()) return pooledObjects[random];
    }
    return nullptr;
}

float SegmentSpawner::LengthOf(const ISegment& segment) {
    const float length = std::trunc(segment.GetBoundsOfMesh().Size().z);
    const float scale = std::trunc(segment.GetSegmentSceneObject().GetTransform().LocalScale().z);
    // A size of 99.8 with a scale of 1.5 gives 99 * 1 = 99. A scale below 1 is cut to 0 and does
    // not advance the chain.
    return length * scale;
}

void SegmentSpawner::InitSegments() {
    listOfActiveSegments.Clear();
    for (int id = 1; id <= maxNumberOfSegments; ++id) {
        const Ref<ISegment> segment = GetPooledObject();
        // Each segment lies one length of its predecessor further on: from 0 with lengths of 100,
        // the z values are 0, 100, 200.
        if (oldSegment) spaceBetweenSegments += LengthOf(*oldSegment);
        if (segment) {
            queueOfSegments.push_back(segment);
            segment->SetSegmentID(id);
            Attach(*segment, spaceBetweenSegments);
        }
        // After a failed draw this is empty, so the next segment takes the place just reserved:
        // the chain skips an id but leaves no gap.
        oldSegment = segment;
    }

    const float middle = static_cast<float>(listOfActiveSegments.Count()) * 0.5f + 0.5f;
    // Halves round to even by default: 7 segments give 4, 6 give 3.5 and so 4, 4 give 2.5 and so
    // 2.
    middleSegmentIndex = static_cast<int>(std::nearbyint(middle));
    const Ref<ISegment>* spawn = listOfActiveSegments.Find(
        [this](const Ref<ISegment>& segment) { return segment->GetSegmentID() == middleSegmentIndex; });
    // A draw may have missed that id; the nearest placed segment below it serves instead.
    if (!spawn && !listOfActiveSegments.IsEmpty()) spawn = &listOfActiveSegments[listOfActiveSegments.Count() / 2];
    if (!spawn) return;
    playerCurrentSegment = *spawn;
    const Ref<Transform> start = playerCurrentSegment->GetPlayerSpawnPoint();
    const Ref<CarSpawner> cars = CarSpawner::Instance();
    if (start && cars && cars->defaulPosition) cars->defaulPosition->SetPose(start->Position(), start->Rotation());
    OnPlayerSpawnSegment.Raise(*playerCurrentSegment);
}

void SegmentSpawner::BackEnterQueueSeg() { StepChain(false); }

void SegmentSpawner::FrontEnterQueueSeg() { StepChain(true); }

// Going back, the queue is first turned round, so that its head is the segment that the car leaves either way.
void SegmentSpawner::StepChain(bool backwards) {
    // On the way back, ids 1, 2, 3 along z stand as 3, 2, 1 in the queue, so its front is the
    // highest segment and its back the lowest.
    Renumber(!backwards);
    if (queueOfSegments.empty()) return;
    oldSegment = queueOfSegments.back();
    // Removal comes before the spawn, so at least the copy just freed can be drawn.
    DespawnsSegment();
    SpawnSegment(backwards);
}

void SegmentSpawner::DespawnsSegment() {
    if (queueOfSegments.empty()) return;
    const Ref<ISegment> segment = queueOfSegments.front();
    queueOfSegments.pop_front();
    Detach(*segment);
    OnSegmentDespawn.Raise(*segment);
}

void SegmentSpawner::SpawnSegment(bool behind) {
    const Ref<ISegment> segment = GetPooledObject();
    if (oldSegment && !queueOfSegments.empty()) {
        // The tail's real position is the base, as the running value belongs to the segment placed
        // last, which may be at the other end.
        float z = queueOfSegments.back()->GetSegmentSceneObject().GetTransform().Position().z;
        z += behind ? -LengthOf(*oldSegment) : LengthOf(*oldSegment);
        spaceBetweenSegments = z;
    }
    if (segment) {
        queueOfSegments.push_back(segment);
        Attach(*segment, spaceBetweenSegments);
    }
    // After a step back this returns the queue to ascending z, though the ids then run against z
    // until the next renumbering.
    Renumber(!behind);
    if (segment) OnSegmentSpawnAfterInit.Raise(*segment);
}

void SegmentSpawner::Relay() {
    while (!queueOfSegments.empty()) DespawnsSegment();
    for (const Ref<ISegment>& segment : pooledObjects) segment->GetSegmentSceneObject().SetActive(false);
    // Left set, this would add a length before the first segment and shift the whole chain.
    oldSegment = nullptr;
    spaceBetweenSegments = firstSpace;
    InitSegments();
    // The traffic went with the old chain, so the new one asks for its own.
    OnSegmentsAfterSpawn.Raise(listOfActiveSegments);
}

void SegmentSpawner::Attach(ISegment& segment, float z) {
    SceneObject& object = segment.GetSegmentSceneObject();
    if (const Ref<SegmentElementBase> element = object.Get<SegmentElementBase>()) {
        // Detach removes this by the same method key, so a copy reused from the pool does not pile
        // up subscriptions.
        element->OnPlayerEnterSegmentSide.Subscribe(this, &SegmentSpawner::OnPlayerEntersSide);
    }
    object.GetTransform().SetPosition({0.0f, 0.0f, z});
    object.SetActive(true);
    listOfActiveSegments.Add(segment);
}

void SegmentSpawner::Detach(ISegment& segment) {
    SceneObject& object = segment.GetSegmentSceneObject();
    if (const Ref<SegmentElementBase> element = object.Get<SegmentElementBase>()) {
        element->OnPlayerEnterSegmentSide.Unsubscribe(this, MethodKey::Of(&SegmentSpawner::OnPlayerEntersSide));
    }
    object.SetActive(false);
    listOfActiveSegments.Remove(segment);
}

void SegmentSpawner::Renumber(bool ascending) {
    int id = 1;
    for (const Ref<ISegment>& segment : queueOfSegments) segment->SetSegmentID(id++);
    std::ranges::stable_sort(queueOfSegments, [ascending](const Ref<ISegment>& a, const Ref<ISegment>& b) {
        return ascending ? a->GetSegmentID() < b->GetSegmentID() : a->GetSegmentID() > b->GetSegmentID();
    });
}
