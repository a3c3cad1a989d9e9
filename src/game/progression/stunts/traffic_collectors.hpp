#pragma once

#include "game/progression/stunts/cars_collector_base.hpp"

/// Scores a light touch of the car ahead.
class KissCarCollector final : public CarsCollectorBase {
public:
    static inline Event<float> OnKiss;
};

/// Scores a near miss.
class NearHitCarCollector final : public CarsCollectorBase {
public:
    static inline Event<float> OnNearHitCar;
};

/// Scores passing a car.
class OvertakeCarCollector final : public CarsCollectorBase {
public:
    static inline Event<float> OnPlayerTakeOver;
};

/// Scores scraping along a car.
class PaintExchangeCarCollector final : public CarsCollectorBase {
public:
    static inline Event<float> OnPaintExchange;
};
