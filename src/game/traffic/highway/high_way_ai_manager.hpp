#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "game/traffic/pools/ai_car_pool.hpp"

/// Puts traffic on the highway's lanes.
class HighWayAIManager final : public ComponentSingleton<HighWayAIManager> {
public:
    Ref<AICarPool> aIHighwayController;
};
