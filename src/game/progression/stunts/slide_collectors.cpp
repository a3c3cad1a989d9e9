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

void DonutCarScoreCollector::PhysicsUpdate() {
    if (!IsDriven() || !IsDrifting()) {
        totalDonutAmount = 0.0f;
        return;
    }
    const float yaw = GetTransform().Yaw();
    const float change = yaw - lastDonutAngle;
    lastDonutAngle = yaw;
    CountDriftSide(Time::PhysicsStep());
    totalDonutAmount += WrapYawChange(change);
    AddDonut();
}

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
        timeStartDrifting = Time::Now();
        const float yaw = GetTransform().Yaw();
        const float change = WrapYawChange(yaw - lastDreftAngle);
        lastDreftAngle = yaw;
        (DriftingAngle() > 0.0f ? totaleRightDrift : totatlLeftDrift) += change;
        if (std::abs(totaleRightDrift) >= kZigZagSwing && std::abs(totatlLeftDrift) >= kZigZagSwing) {
            totaleRightDrift = 0.0f;
            totatlLeftDrift = 0.0f;
            OnZigZag.Raise(kZigZagScore);
        }
    } else if (Time::Now() - timeStartDrifting > timeToRest) {
        lastDreftAngle = 0.0f;
        totaleRightDrift = 0.0f;
        totatlLeftDrift = 0.0f;
    }
}
