#pragma once

#include "game/core/singletons/component_singleton.hpp"

/// The clock of a valet or parking level.
class Timer final : public ComponentSingleton<Timer> {
public:
    static inline Event<float> OnFinishTime;  ///< The clock has stopped, at that many seconds.

    bool stopTimer = false;
};
