#pragma once

#include "game/progression/stunts/cars_collector_base.hpp"

/// Scores every frame of a drift.
class DreftCarCollector final : public CarsCollectorBase {
public:
    static inline Event<float> OnPlayerDrifting;
};

/// Scores a full turn in a slide.
class DonutCarScoreCollector final : public CarsCollectorBase {
public:
    static inline Event<float> OnDonutAdded;
};

/// Scores a drift that swings from side to side.
class ZigZagCarCollector final : public CarsCollectorBase {
public:
    static inline Event<float> OnZigZag;
};

/// Scores collectables.
class CollectablesCarCollector final : public CarsCollectorBase {
public:
    static inline Event<float> OnCollectables;
};
