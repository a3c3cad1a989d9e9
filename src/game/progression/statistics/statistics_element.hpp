#pragma once

#include "engine/scene/component.hpp"

/// One lifetime counter. `StatisticsType` is the subclass itself, so that each has an event of its own.
template <class StatisticsType, class ValueType>
class StatisticsElement : public Component {
public:
    static inline Event<StatisticsType&, ValueType> OnStatisticsUpdated;  ///< With the change, not the total.
};

class CameraStatisticsElement final : public StatisticsElement<CameraStatisticsElement, int> {};
class ChaseStatisticsElement final : public StatisticsElement<ChaseStatisticsElement, int> {};
class CheckStatisticsPointElement final : public StatisticsElement<CheckStatisticsPointElement, int> {};
class DriftStatisticsElement final : public StatisticsElement<DriftStatisticsElement, int> {};
class RaceStatisticsElement final : public StatisticsElement<RaceStatisticsElement, int> {};
class CoinsStatisticsElements final : public StatisticsElement<CoinsStatisticsElements, int> {};
