#pragma once

#include "game/core/singletons/component_singleton.hpp"

/// Works out what a finished level has earned.
class ValetModeGamePlayStatistic final : public ComponentSingleton<ValetModeGamePlayStatistic> {
public:
    static inline Event<> OnStatisticsReady;  ///< The level's money is final.
};
