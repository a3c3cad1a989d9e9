#pragma once

#include "game/progression/stunts/cars_collector_base.hpp"

/// Scores every frame of a drift: fully for two seconds on one side, then less the longer it stays there.
class DreftCarCollector final : public CarsCollectorBase {
public:
    static inline Event<float> OnPlayerDrifting;

    float scorePerDrift = 5.0f;

private:
    void PhysicsUpdate() override {
        if (IsDriven()) CountDriftSide(Time::PhysicsStep());
    }
    void Update() override;

    float timeStayed = 0.0f;
};

/// Scores a full turn in a slide; the quicker it comes, the more.
class DonutCarScoreCollector final : public CarsCollectorBase {
public:
    static inline Event<float> OnDonutAdded;

    /// Pays for the turn that has been completed; nothing calls it but the detector's own step.
    void AddDonut();

private:
    void PhysicsUpdate() override;

    float lastDonutAngle = 0.0f;
    float totalDonutAmount = 0.0f;  ///< Degrees since the last award, signed.
    float timeStayed = 0.0f;
};

/// Scores a drift that swings from one side to the other.
class ZigZagCarCollector final : public CarsCollectorBase {
public:
    static inline Event<float> OnZigZag;

    float timeToRest = 0.5f;  ///< Seconds out of a drift that forget the swings.

private:
    void Update() override;

    float lastDreftAngle = 0.0f;
    float totaleRightDrift = 0.0f;
    float totatlLeftDrift = 0.0f;
    float timeStartDrifting = 0.0f;
    bool resting = true;  ///< No drift for `timeToRest`: the swings are forgotten.
};

/// Scores every frame of a drift, as collecting does.
class CollectablesCarCollector final : public CarsCollectorBase {
public:
    static inline Event<float> OnCollectables;

    float scorePerDrift = 5.0f;

private:
    void Update() override {
        if (IsDriven() && IsDrifting()) OnCollectables.Raise(scorePerDrift);
    }
};
