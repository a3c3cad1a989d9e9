#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/template.hpp"
#include "game/progression/score/score_collectors.hpp"

class ScoreLogElementBase;
class UILogScoreManager;

class IlogScoreUI {
public:
    virtual void LogScore(float score) = 0;

protected:
    virtual ~IlogScoreUI() = default;
};

/// Decides when scores become popups, and with what amount; UILogScoreManager on the same object shows them.
class LogScoreBase : public Component, public IlogScoreUI {
public:
    Vec3 offset;
    Template logTemplate;  ///< Its kind picks the pool.

    void LogScore(float) override {}
    void HandleNewScore(float scoreSet) { LogScore(scoreSet); }
    void HandleKillingTheCurruntUI(ScoreLogElementBase& value);

protected:
    void OnEnable() override;
    void Start() override;

    /// Hears when that popup has left.
    void Watch(const Ref<ScoreLogElementBase>& element);

    Ref<UILogScoreManager> m_UILogScoreManager;
    bool isPlayerInCar = false;
    float m_CurruntScore = 0.0f;
    Ref<ScoreLogElementBase> curruntScore;  ///< The popup handed out last, while it is watched.
    bool forgetsOnKill = true;

private:
    Subscription watching;
};

/// Every score of its collector is a popup of its own.
template <class Collector>
class ImmediateLogScore : public LogScoreBase {
public:
    using Collected = Collector;

    Ref<Collector> collector;

    void LogScore(float score) override;

private:
    void OnEnable() override;
};

/// Sums the scores of its collector, and shows the sum once none has come for two seconds.
template <class Collector>
class GatheredLogScore : public LogScoreBase {
public:
    using Collected = Collector;
    static constexpr float kQuietTime = 2.0f;  ///< Seconds.

    Ref<Collector> collector;

    void LogScore(float score) override;

private:
    void OnEnable() override;
    void Update() override;

    float timerToCreate = kQuietTime;
    bool startCounting = false;
};

class DountLogScore final : public ImmediateLogScore<DountScoreCollector> {};
class KissLogScore final : public ImmediateLogScore<KissScoreCollector> {};
class NearHitLogScore final : public ImmediateLogScore<NearHitScoreCollector> {};
class OverTakeLogScore final : public ImmediateLogScore<OvertakeScoreCollector> {};
class ZigZagLogScore final : public ImmediateLogScore<ZigZagScoreCollector> {};
/// Keep it out of scenes: collectables score in every frame of a drift, and each would be a popup.
class CollectableLogScore final : public ImmediateLogScore<CollectablesScoreCollector> {};
class DriftLogScore final : public GatheredLogScore<DreftScoreCollector> {};
class PaintExchangeLogScore final : public GatheredLogScore<PaintExchangeScoreCollector> {};

/// Runs its amounts into one popup; bind HandleNewScore to something to use it.
class DriftLogLocalScore final : public LogScoreBase {
public:
    Ref<Transform> parent;

    void LogScore(float score) override;

private:
    void OnEnable() override {}
};

/// The level's running score, into the combo display: from the mode's start or reset to the next.
class CurrentScoreLogScore final : public LogScoreBase {
public:
    Ref<Transform> parent;

    void LogScore(float score) override;
    void OnStart() { Forget(); }
    void OnReset() { Forget(); }

private:
    void OnEnable() override;
    void Forget();
};

/// The combo's running value, into the combo display, whose punch it sets.
class MaxScoreLogScore final : public LogScoreBase {
public:
    Ref<Transform> parent;

    void LogScore(float score) override;

private:
    void OnEnable() override;
};
