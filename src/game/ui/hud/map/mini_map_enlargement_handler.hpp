#pragma once

#include "game/core/singletons/component_singleton.hpp"

class EncounterDataTypeBase;

/// The fullscreen map.
class MiniMapEnlargementHandler final : public ComponentSingleton<MiniMapEnlargementHandler> {
public:
    static inline Event<> OnOpenMiniMapEnlargment;
    static inline Event<> OnCloseMiniMapEnlargment;
    static inline Event<> OnPointerClickSound;
    static inline Event<Ref<EncounterDataTypeBase>> OnRoutingGA;  ///< A tap has started a route to that encounter.
};
