/*
 * Three detectors that read the car's slide and yaw: one scores each frame of a drift, one full
 * turns, and one swings to both sides. Each checks IsDriven before IsDrifting, which needs a car.
 */
#include "game/progression/stunts/slide_collectors.hpp"

#include "kits/car/car_controller.hpp"

namespace {

constexpr float kFullDriftSeconds = 2.0f;
constexpr float kMostPerDriftFrame = 5.0f;
constexpr float kFullDonutSeconds = 5.0f;
constexpr float kDonutScore = 150.0f;
constexpr float kZigZagSwing = 70.0f;  ///< Degrees each way.
constexpr float kZigZagScore = 100.0f;

}  // namespace

void DreftCarCollector::Update() {
    if (!IsDriven() || !IsDrifting()) return;
    timeStayed = TimeOnSide();
    OnPlayerDrifting.Raise(
        timeStayed < kFullDriftSeconds ? scorePerDrift : Clamp(scorePerDrift / timeStayed, 1.0f, kMostPerDriftFrame));
}

// Turns are summed with their sign, so steering back undoes part of a donut.
void DonutCarScoreCollector::PhysicsUpdate() {
    const float yaw = GetTransform().Yaw();
    if (!IsDriven() || !IsDrifting()) {
        // The turn of a donut starts with the slide: what the car turned before it is no part of one.
        lastDonutAngle = yaw;
        totalDonutAmount = 0.0f;
        return;
    }
    const float change = yaw - lastDonutAngle;
    lastDonutAngle = yaw;
    CountDriftSide(Time::PhysicsStep());
    totalDonutAmount += WrapYawChange(change);
    AddDonut();
}

// The surplus past a full turn is kept: 365 degrees award once and leave 5. Under 5 seconds on one
// side a turn is worth 150; at 6 seconds it is worth 150 / 6 = 25, and never less than 1.
void DonutCarScoreCollector::AddDonut() {
    const auto award = [this] {
        timeStayed = TimeOnSide();
        OnDonutAdded.Raise(timeStayed < kFullDonutSeconds ? kDonutScore
                                                          : Clamp(kDonutScore / timeStayed, 1.0f, kDonutScore));
    };
    if (totalDonutAmount >= 360.0f) {
        totalDonutAmount -= 360.0f;
        award();
    }
    if (totalDonutAmount <= -360.0f) {
        totalDonutAmount += 360.0f;
        award();
    }
}

void ZigZagCarCollector::Update() {
    if (IsDriven() && IsDrifting()) {
        const float yaw = GetTransform().Yaw();
        // After a rest the swings start again from where the car points, not from north.
        if (resting) lastDreftAngle = yaw;
        resting = false;
        timeStartDrifting = Time::Now();
        // The change goes to the side of the current slide, and both sums must reach 70 degrees:
        // 75 on one and -72 on the other score 100 and clear both.
        const float change = WrapYawChange(yaw - lastDreftAngle);
        lastDreftAngle = yaw;
        (DriftingAngle() > 0.0f ? totaleRightDrift : totatlLeftDrift) += change;
        if (std::abs(totaleRightDrift) >= kZigZagSwing && std::abs(totatlLeftDrift) >= kZigZagSwing) {
            totaleRightDrift = 0.0f;
            totatlLeftDrift = 0.0f;
            OnZigZag.Raise(kZigZagScore);
        }
    } else if (Time::Now() - timeStartDrifting > timeToRest) {
        resting = true;
        totaleRightDrift = 0.0f;
        totatlLeftDrift = 0.0f;
    }
}
