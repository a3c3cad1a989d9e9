#pragma once

#include "game/progression/stunts/cars_collector_base.hpp"

/// Scores a light touch of another car with the nose: once for each contact.
class KissCarCollector final : public CarsCollectorBase {
public:
    static inline Event<float> OnKiss;

    Ref<Transform> frontOftheCar;  ///< At the nose; the box is cast from here along its forward direction.
    CarSweep sweep{.boxSize = {0.9f, 0.35f, 0.1f}, .castDistance = 0.35f};

private:
    void Start() override;
    void Update() override;

    List<RaycastHit> raycastHits;
    Ref<Transform> lastKiss;  ///< The car touched last, while the touch lasts.
};

/// Scores a car that came close, between the two gaps, and then drew away without touching.
class NearHitCarCollector final : public CarsCollectorBase {
public:
    static inline Event<float> OnNearHitCar;

    float DistanceFromPointToCar = 0.0f;  ///< The gap to the last car looked at, in metres.
    float maxDistanceBetweenCars = 1.6f;  ///< Metres of gap, body to body.
    float minDistanceBetweenCars = 0.2f;
    /// Reaches well past the outer gap on both sides, and behind the car, so that a car is seen drawing away.
    CarSweep sweep{.boxSize = {5.0f, 1.0f, 6.0f}, .castDistance = 6.0f};
    Ref<Collider> m_collider;  ///< The car's own body.

private:
    void Start() override;
    void Update() override;

    List<RaycastHit> hits;
    List<Ref<Transform>> closeCars;
    List<Ref<Transform>> collideCars;
    float timer = 0.0f;  ///< Seconds of cool-down, counted down only while far cars are seen.
};

/// Scores passing a car that drives the same way: once for each car, until it is out of reach again.
class OvertakeCarCollector final : public CarsCollectorBase {
public:
    static inline Event<float> OnPlayerTakeOver;

    float maxDistanceBetweenCars = 12.0f;  ///< Metres from the car's centre.
    /// Centred on the car, and so reaching behind it as far as ahead of it before the cast.
    CarSweep sweep{.boxSize = {4.0f, 1.0f, 9.0f}, .castDistance = 3.0f};

private:
    void Start() override;
    void Update() override;

    List<RaycastHit> hits;
    Ref<Transform> carToOverTake;  ///< Ahead of the player and going its way.
    Ref<Transform> overtakenCar;   ///< Paid for, and not again while it stays in reach.
};

/// Scores scraping along another car, once for each interval of the scrape.
class PaintExchangeCarCollector final : public CarsCollectorBase {
public:
    static inline Event<float> OnPaintExchange;

    float scorePerDrift = 20.0f;
    float timer = 0.5f;  ///< Seconds: the interval. Set it before the car is built.

    void HandlePaintExchange();

private:
    void OnCreate() override { m_Timer = timer; }
    void OnEnable() override;

    float m_Timer = 0.0f;
};
