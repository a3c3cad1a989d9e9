#pragma once

#include "game/core/singletons/component_singleton.hpp"

class ILane;
class ISegment;

/// Follows the player from segment to segment, and asks for traffic on the lanes of the segments around them.
class SegmentsController final : public ComponentSingleton<SegmentsController> {
public:
    static inline Event<ISegment&, ILane&, bool> OnRequestBot;  ///< With whether the lane is on the right side.
    static inline Event<> OnUpdatingSegments;

    /// A segment placed by a step gets traffic only when its id lies further than this from the player's.
    int rangeOfSegmentToSpawnAI = 1;
    int currentRangeOfSegment = 0;  ///< The distance in ids measured last.
    int randomNumber = 0;           ///< The draw made last.
    Ref<ISegment> playerCurrentSegment;
    /// The spawner's list of placed segments; empty until its first layout.
    const List<Ref<ISegment>>* listOfCurrentSegments = nullptr;

    void SetCurrentPlayerSegment(ISegment& segment) { playerCurrentSegment = segment; }
    void SetCurrentSegments(const List<Ref<ISegment>>& segments);
    void RequestBotsOnTargetSegment(ISegment& segment);

private:
    void OnEnable() override;

    /// Two lanes in three get a car.
    void RequestBots(ISegment& segment);
};
