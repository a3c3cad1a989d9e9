#pragma once

#include "game/core/singletons/component_singleton.hpp"

/// The trigger over the hotel's car park.
class ParkEntered final : public ComponentSingleton<ParkEntered> {
public:
    static inline Event<bool> Entered;  ///< Whether the awaited car is inside.
};
