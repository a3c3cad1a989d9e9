#pragma once

#include "game/core/singletons/component_singleton.hpp"

class ILane;
class ISegment;

/// Follows the player from segment to segment, and asks for traffic around them.
class SegmentsController final : public ComponentSingleton<SegmentsController> {
public:
    static inline Event<ISegment&, ILane&, bool> OnRequestBot;  ///< With whether the lane is on the right side.
    static inline Event<> OnUpdatingSegments;
};
