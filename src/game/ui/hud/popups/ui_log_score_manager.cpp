/*
 * Hands out pooled score popups and plays them as a chain. LogScore picks a popup by the
 * template's class, queues it and, if the chain is idle, starts it with QueueStart; each popup's
 * OnKill then comes back through CheckOnKill, which calls QueueStart for the next. The flag
 * `started` is true while the chain runs and falls when the queue is found empty. The combo
 * display has its own pool of one and stays outside the queue. Start must fill the pools before
 * anything is logged.
 */
#include "game/ui/hud/popups/ui_log_score_manager.hpp"

#include "engine/canvas/canvas.hpp"
#include "game/modes/levels/win_game_over_test.hpp"
#include "game/modes/modes.hpp"
#include "game/ui/hud/popups/score_log_element_base.hpp"

void UILogScoreManager::OnEnable() {
    Listen(QuaystrideMode::OnModeStart, &UILogScoreManager::OnStart);
    Listen(ParkingMode::OnModeStart, &UILogScoreManager::OnStart);
    Listen(FreeRoamingMode::OnModeStart, &UILogScoreManager::OnStart);
    Listen(QuaystrideMode::OnModeReset, &UILogScoreManager::OnReset);
    Listen(ParkingMode::OnModeReset, &UILogScoreManager::OnReset);
    Listen(FreeRoamingMode::OnModeReset, &UILogScoreManager::OnReset);
    // The result panels clear the screen in the same way as a mode's reset.
    Listen(WinGameOverTest::OnPanelsShowCalculateScores, &UILogScoreManager::OnReset);
}

void UILogScoreManager::Start() {
    scoreLogQueue.clear();
    FillPool(driftPool, driftPoolObject);
    FillPool(dountPool, dountPoolObject);
    FillPool(kissPool, kissPoolObject);
    FillPool(paintPool, paintPoolObject);
    FillPool(overtakePool, overtakePoolObject);
    FillPool(zigzagPool, zigzagPoolObject);
    FillPool(collectablesPool, collectablesPoolObject);
    FillPool(nearhitPool, nearhitPoolObject);
    FillCurrentPool(currentScorePool, currentScorePoolObject);
    // Over the popups.
    if (particle) particle->GetTransform().SetAsLastSibling();
}

// Each template must carry a ScoreLogElementBase. The subscription is made once, when the copy is
// created, and serves every later showing of it.
void UILogScoreManager::FillPool(List<Ref<ScoreLogElementBase>>& pool, const Template& value) {
    for (int i = 0; i < kPoolSize; ++i) {
        SceneObject& copy = value.Instantiate(logParent);
        const Ref<ScoreLogElementBase> element = copy.Get<ScoreLogElementBase>();
        element->OnKill.Subscribe(this, &UILogScoreManager::CheckOnKill);
        // Copies start inactive, as that is how FirstFree recognises a free one.
        copy.SetActive(false);
        pool.Add(element);
    }
}

// OnKill is not subscribed here: the combo's leaving must not bring on the next popup.
void UILogScoreManager::FillCurrentPool(List<Ref<ScoreLogElementBase>>& pool, const Template& value) {
    SceneObject& copy = value.Instantiate(currentLogParent);
    copy.SetActive(false);
    pool.Add(copy.Get<ScoreLogElementBase>());
}

Ref<ScoreLogElementBase> UILogScoreManager::FirstFree(const List<Ref<ScoreLogElementBase>>& pool) {
    for (const Ref<ScoreLogElementBase>& element : pool) {
        if (!element->Owner().IsActive()) return element;
    }
    return nullptr;
}

Ref<ScoreLogElementBase> UILogScoreManager::GetDirftPooledObject() {
    // The gathered drift has one popup only.
    return driftPool[0]->Owner().IsActive() ? nullptr : driftPool[0];
}

// Reads index 0 directly, so Start must have filled the pool. Alpha is restored here because the
// display's last exit faded it to 0 and its own OnEnable leaves it alone.
Ref<ScoreLogElementBase> UILogScoreManager::GetCurrentPooledScoreObject() {
    const Ref<ScoreLogElementBase> display = currentScorePool[0];
    if (display->Owner().IsActive()) return nullptr;
    display->Get<UiGroup>()->alpha = 1.0f;
    return display;
}

// The component class found on the template decides the pool. A template with none of these
// classes gives null, and LogScore then drops the amount without queuing it.
Ref<ScoreLogElementBase> UILogScoreManager::GetPoolObject(const Template& orignalTemplate) {
    if (orignalTemplate.Get<DountScoreLogElement>()) return GetDountPooledObject();
    if (orignalTemplate.Get<DriftScoreLogElement>()) return GetDirftPooledObject();
    if (orignalTemplate.Get<PaintScoreLogElement>()) return GetPaintPooledObject();
    if (orignalTemplate.Get<ZigZagScoreLogElement>()) return GetZigZagPooledObject();
    if (orignalTemplate.Get<OverTakeScoreLogElement>()) return GetOverTakePooledObject();
    if (orignalTemplate.Get<KissScoreLogElement>()) return GetKissPooledObject();
    if (orignalTemplate.Get<CollectablesScoreLogElement>()) return GetCollectablesPooledObject();
    if (orignalTemplate.Get<NearHitScoreLogElement>()) return GetNearHitPooledObject();
    return nullptr;
}

Ref<ScoreLogElementBase> UILogScoreManager::LogScore(float score, const Template& logTemplate) {
    if (score <= 0.0f) return nullptr;
    const Ref<ScoreLogElementBase> element = GetPoolObject(logTemplate);
    if (!element) return nullptr;
    element->Owner().SetActive(false);
    getting = element;
    // The popup is queued and the amount stored before QueueStart, which takes the front of the
    // queue and sends currentScore in the same call.
    scoreLogQueue.push_back(element);
    currentScore = score;
    if (!started) {
        started = true;
        QueueStart();
    }
    // The popup shows whole points while currentScore keeps the fraction: 250.7 reads "250" and is
    // sent as 250.7.
    element->SetText(std::trunc(score));
    return element;
}

// The template and parent serve only to select this overload. The display is shown at once,
// without the queue, the particle or onSendingScore.
Ref<ScoreLogElementBase> UILogScoreManager::LogScore(float score, const Template&, Ref<Transform>) {
    if (score <= 0.0f) return nullptr;
    const Ref<ScoreLogElementBase> display = GetCurrentPooledScoreObject();
    if (!display) return nullptr;
    go = display;
    display->Owner().SetActive(true);
    display->SetText(score);
    return display;
}

void UILogScoreManager::UpdateScore(float score, ScoreLogElementBase& logTemplate) { logTemplate.UpdateText(score); }

void UILogScoreManager::QueueStart() {
    if (scoreLogQueue.empty()) {
        // Clearing the flag lets the next LogScore start the chain again; left true, new popups
        // would wait in the queue with nothing to show them.
        started = false;
        return;
    }
    logElement = scoreLogQueue.front();
    scoreLogQueue.pop_front();
    PlayLogScoreElementSound.Raise();
    if (particle) particle->SetActive(true);
    // Activation runs the popup's OnEnable, which restarts its clock, so time spent waiting in the
    // queue does not shorten its stay.
    logElement->Owner().SetActive(true);
    // currentScore holds one amount, not one per popup: with 100 on screen and 200 then 300
    // queued, showing the second popup sends 300.
    onSendingScore.Raise(currentScore);
    StartRoutine(HideParticleLater());
}

Routine UILogScoreManager::HideParticleLater() {
    // By default a popup lasts 1.0 s plus a 0.3 s drop, so the particle is hidden before the next
    // popup shows it again. A delay longer than a popup's life would let this routine hide the
    // next one's particle.
    co_await Seconds(particleEffectDeley);
    if (particle) particle->SetActive(false);
}

void UILogScoreManager::CheckOnKill(ScoreLogElementBase& /*element*/) {
    // Every pooled popup reports here, so the test is on the one being shown, whichever sent the
    // event.
    if (logElement && !logElement->Owner().IsActive()) QueueStart();
}

void UILogScoreManager::OnReset() {
    // A popup that is hidden here never reports its leaving, so the queue moves on without it.
    const bool hidesShown = logElement && logElement->Owner().IsActive();
    for (List<Ref<ScoreLogElementBase>>* pool : {&dountPool, &driftPool, &kissPool, &paintPool, &overtakePool,
                                                 &zigzagPool, &collectablesPool, &nearhitPool, &currentScorePool}) {
        if (!pool->IsEmpty()) (*pool)[0]->Owner().SetActive(false);
    }
    // Only the first copy in each pool is hidden. If the shown popup is another copy it is still
    // active here and will move the queue on itself when it leaves. Waiting popups are kept, not
    // cleared.
    if (hidesShown && !logElement->Owner().IsActive()) QueueStart();
}
