#pragma once

#include "game/core/singletons/component_singleton.hpp"

class IStatisticsElements;

/// Sets up the statistics elements on its own object at its first frame.
class StatisticsManager final : public ComponentSingleton<StatisticsManager> {
public:
    List<IStatisticsElements*> m_StatisticsElements;

private:
    void Start() override;
};
