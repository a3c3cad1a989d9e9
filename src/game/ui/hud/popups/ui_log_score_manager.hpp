#pragma once

#include "engine/scene/template.hpp"
#include "game/core/singletons/component_singleton.hpp"

#include <deque>

class ScoreLogElementBase;

/// Pools the score popups and shows them one at a time, in the order logged: each one's leaving brings on the next.
/// It also hands out the one combo display. The popup listeners sit on its object.
class UILogScoreManager final : public ComponentSingleton<UILogScoreManager> {
public:
    static constexpr int kPoolSize = 5;

    static inline Event<bool> StartCountingKilling;  ///< Each frame: whether no popup waits.
    static inline Event<> PlayLogScoreElementSound;
    static inline Event<float> onSendingScore;  ///< As a popup is shown, with the latest amount logged.

    Ref<Transform> logParent;
    Ref<Transform> currentLogParent;
    Template dountPoolObject;
    Template driftPoolObject;
    Template kissPoolObject;
    Template paintPoolObject;
    Template overtakePoolObject;
    Template zigzagPoolObject;
    Template collectablesPoolObject;
    Template nearhitPoolObject;
    Template currentScorePoolObject;   ///< A CurrentScoreLogElement or a MaxScoreLogElement.
    Ref<SceneObject> particle;         ///< Shown with each popup; may be empty.
    float particleEffectDeley = 0.6f;  ///< Seconds.

    /// A popup of the template's kind, queued with the amount, or none: for an amount of 0 or less, or when the kind
    /// has no free popup.
    Ref<ScoreLogElementBase> LogScore(float score, const Template& logTemplate);
    /// The combo display with the amount, or none while it is in use.
    Ref<ScoreLogElementBase> LogScore(float score, const Template& logTemplate, Ref<Transform> parent);
    void UpdateScore(float score, ScoreLogElementBase& logTemplate);

    Ref<ScoreLogElementBase> GetPoolObject(const Template& orignalTemplate);
    Ref<ScoreLogElementBase> GetDountPooledObject() { return FirstFree(dountPool); }
    Ref<ScoreLogElementBase> GetDirftPooledObject();
    Ref<ScoreLogElementBase> GetPaintPooledObject() { return FirstFree(paintPool); }
    Ref<ScoreLogElementBase> GetZigZagPooledObject() { return FirstFree(zigzagPool); }
    Ref<ScoreLogElementBase> GetOverTakePooledObject() { return FirstFree(overtakePool); }
    Ref<ScoreLogElementBase> GetKissPooledObject() { return FirstFree(kissPool); }
    Ref<ScoreLogElementBase> GetCollectablesPooledObject() { return FirstFree(collectablesPool); }
    Ref<ScoreLogElementBase> GetNearHitPooledObject() { return FirstFree(nearhitPool); }
    Ref<ScoreLogElementBase> GetCurrentPooledScoreObject();

    void FillPool(List<Ref<ScoreLogElementBase>>& pool, const Template& value);
    void FillCurrentPool(List<Ref<ScoreLogElementBase>>& pool, const Template& value);
    void QueueStart();
    void CheckOnKill(ScoreLogElementBase& element);
    void OnStart() {}
    void OnReset();

private:
    void OnEnable() override;
    void Start() override;
    void Update() override { StartCountingKilling.Raise(scoreLogQueue.empty()); }
    Routine HideParticleLater();

    static Ref<ScoreLogElementBase> FirstFree(const List<Ref<ScoreLogElementBase>>& pool);

    std::deque<Ref<ScoreLogElementBase>> scoreLogQueue;
    bool started = false;
    Ref<ScoreLogElementBase> logElement;
    List<Ref<ScoreLogElementBase>> dountPool, driftPool, kissPool, paintPool, overtakePool, zigzagPool,
        collectablesPool, nearhitPool, currentScorePool;
    float currentScore = 0.0f;
    Ref<ScoreLogElementBase> getting;
    Ref<ScoreLogElementBase> go;
};
