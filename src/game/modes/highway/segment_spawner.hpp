#pragma once

#include "engine/scene/template.hpp"
#include "game/core/singletons/component_singleton.hpp"

#include <deque>

class ISegment;
class SegmentElementBase;

/// Lays the endless road from pooled segments: a chain of `maxNumberOfSegments` along z, which follows the car by
/// moving the segment at the end that the car leaves to the end that it drives towards.
class SegmentSpawner final : public ComponentSingleton<SegmentSpawner> {
public:
    static inline Event<const List<Ref<ISegment>>&> OnSegmentsAfterSpawn;  ///< Once, after the first layout.
    static inline Event<ISegment&> OnPlayerSpawnSegment;                   ///< Once: the segment the car starts on.
    static inline Event<ISegment&> OnSegmentDespawn;                       ///< Back in the pool.
    static inline Event<ISegment&> OnSegmentSpawnAfterInit;                ///< Placed by a step.

    int amountToPoolPerVariants = 3;  ///< Copies of each template.
    int maxNumberOfSegments = 7;      ///< At least 2: a step attaches to the last one but one.
    List<Template> variantsToPool;    ///< Each has a SegmentElementBase on its root.
    Ref<Transform> segementsParent;
    float spaceBetweenSegments = 0.0f;  ///< Metres: the z of the segment placed last; set it to that of the first.

    Ref<ISegment> oldSegment;                   ///< The one at the end where the next one attaches.
    std::deque<Ref<ISegment>> queueOfSegments;  ///< In ascending z between steps.
    List<Ref<ISegment>> pooledObjects;          ///< Every copy, in the order made.
    /// Shared by reference with the controller and the connector; only the spawner changes it.
    List<Ref<ISegment>> listOfActiveSegments;
    Ref<ISegment> playerCurrentSegment;  ///< Of the first layout.
    int middleSegmentIndex = 0;
    int random = 0;  ///< The pool index drawn last.

    /// A free copy, or empty after as many draws as there are copies.
    Ref<ISegment> GetPooledObject();
    /// Lays the whole chain out afresh at `spaceBetweenSegments` and moves the car's start onto its middle segment.
    void InitSegments();
    /// Places a segment ahead (+z), or behind.
    void SpawnSegment(bool behind);
    void DespawnsSegment();
    /// A step forwards: the lowest segment goes to the front.
    void BackEnterQueueSeg();
    /// A step backwards: the highest segment goes to the back.
    void FrontEnterQueueSeg();
    /// Puts every copy back in the pool and lays the chain out again where it began, with its traffic; for a restart
    /// of the mode.
    void Relay();

private:
    void Start() override;
    void OnEnable() override;

    void OnPlayerEntersSide(bool /*isFront*/, SegmentElementBase& /*segment*/) {}
    /// Moves the segment at the end that the car leaves to the other end.
    void StepChain(bool backwards);
    /// The metres by which a segment advances the chain: its length times its z scale, each cut to a whole number.
    static float LengthOf(const ISegment& segment);
    void Attach(ISegment& segment, float z);
    void Detach(ISegment& segment);
    /// Numbers the queue from 1 in its order, then sorts it by those numbers, ascending or not.
    void Renumber(bool ascending);

    float firstSpace = 0.0f;
};
