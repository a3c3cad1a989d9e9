#pragma once

#include "game/core/singletons/component_singleton.hpp"

class ISegment;

/// Lays the endless road from pooled segments.
class SegmentSpawner final : public ComponentSingleton<SegmentSpawner> {
public:
    static inline Event<const List<Ref<ISegment>>&> OnSegmentsAfterSpawn;
    static inline Event<ISegment&> OnPlayerSpawnSegment;
    static inline Event<ISegment&> OnSegmentDespawn;
    static inline Event<ISegment&> OnSegmentSpawnAfterInit;
};
