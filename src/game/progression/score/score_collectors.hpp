#pragma once

#include "engine/scene/component.hpp"

class IScoreCollector {
public:
    virtual void SetScore(float score) = 0;
    virtual float GetScore() const = 0;
    virtual void RestDeltaScore() = 0;

protected:
    virtual ~IScoreCollector() = default;
};

/// Hands each raw score of one kind of stunt on to its popup at once, and keeps a running total that counts up over
/// about a second instead of jumping. It never sees the multiplier.
class ScoreCollectorBase : public Component, public IScoreCollector {
public:
    Event<float, float> OnScoreUpdated;  ///< The total, and the amount just counted.
    Event<float> OnScoreSet;             ///< Each raw score, as it arrives.

    float scoreToAdd = 100.0f;  ///< For TestSettingscore.
    float timeToRest = 1.0f;    ///< Seconds without a score after which what is left to count is dropped.

    void SetScore(float score) override;
    float GetScore() const override { return curruntScore; }
    void RestDeltaScore() override;
    virtual void UpdateScore();
    /// A tuning aid: scores `scoreToAdd`.
    void TestSettingscore() { SetScore(scoreToAdd); }

    void HandlePlayerDriftingScore(float score) { SetScore(score); }

protected:
    void Update() override {
        UpdateScore();
        RestDeltaScore();
    }

private:
    float updateTimeStamp = 0.0f;
    float curruntScore = 0.0f;
    float defferunsScore = 0.0f;   ///< Received, and not counted yet.
    float updateDeltaTime = 0.0f;  ///< Counted in each frame.
};

/// A collector that hears the event of its stunt detector while enabled.
template <Event<float>& stunt>
class StuntScoreCollector : public ScoreCollectorBase {
private:
    void OnEnable() override { Listen(stunt, &ScoreCollectorBase::HandlePlayerDriftingScore); }
};

#include "game/progression/stunts/slide_collectors.hpp"
#include "game/progression/stunts/traffic_collectors.hpp"

class CollectablesScoreCollector final : public StuntScoreCollector<CollectablesCarCollector::OnCollectables> {};
class DountScoreCollector final : public StuntScoreCollector<DonutCarScoreCollector::OnDonutAdded> {};
class DreftScoreCollector final : public StuntScoreCollector<DreftCarCollector::OnPlayerDrifting> {};
class KissScoreCollector final : public StuntScoreCollector<KissCarCollector::OnKiss> {};
class NearHitScoreCollector final : public StuntScoreCollector<NearHitCarCollector::OnNearHitCar> {};
class OvertakeScoreCollector final : public StuntScoreCollector<OvertakeCarCollector::OnPlayerTakeOver> {};
class PaintExchangeScoreCollector final : public StuntScoreCollector<PaintExchangeCarCollector::OnPaintExchange> {};
class ZigZagScoreCollector final : public StuntScoreCollector<ZigZagCarCollector::OnZigZag> {};
