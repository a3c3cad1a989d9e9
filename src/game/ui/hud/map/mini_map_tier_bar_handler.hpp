#pragma once

#include "game/core/singletons/component_singleton.hpp"

/// The bar of tier challenges on the fullscreen map.
class MiniMapTierBarHandler final : public ComponentSingleton<MiniMapTierBarHandler> {
public:
    static inline Event<> OnTierFinished;  ///< The tier's rewards are to be revealed.
    static inline Event<> OnTierStartAnimation;
    static inline Event<> OnTierStopAnimation;
};
