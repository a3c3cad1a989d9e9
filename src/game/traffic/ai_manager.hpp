#pragma once

#include "game/core/singletons/component_singleton.hpp"

class EncounterDataTypeBase;

/// Spawns the AI cars around the player, and keeps the police heat.
class AIManager final : public ComponentSingleton<AIManager> {
public:
    /// A police chase is to start; raised with no definition.
    static inline Event<Ref<EncounterDataTypeBase>> OnDyanimcChaseStart;
    static inline Event<> OnDynamicChaseClose;  ///< The player has got away.
};
