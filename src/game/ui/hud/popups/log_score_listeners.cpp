/*
 * Turns score events into popups: an event reaches HandleNewScore, which calls the LogScore of the
 * concrete listener, and that asks UILogScoreManager for a popup. The listeners differ in how they
 * sum: one popup per score, one per quiet spell, or one that keeps growing. Watch follows the
 * latest popup until it is killed, and `forgetsOnKill` decides whether the listener then lets go
 * of it. The manager is looked up in Start, so no score may arrive earlier.
 */
#include "game/ui/hud/popups/log_score_listeners.hpp"

#include "engine/canvas/canvas.hpp"
#include "game/modes/modes.hpp"
#include "game/progression/score/score_system.hpp"
#include "game/ui/hud/popups/score_log_element_base.hpp"
#include "game/ui/hud/popups/ui_log_score_manager.hpp"
#include "kits/car/enter_exit.hpp"

void LogScoreBase::OnEnable() {
    Listen(EnterExitCharacter::OnVehicleEntered, [this] { isPlayerInCar = true; });
    Listen(EnterExitCharacter::OnVehicleExited, [this] { isPlayerInCar = false; });
}

void LogScoreBase::Start() { m_UILogScoreManager = Get<UILogScoreManager>(); }

void LogScoreBase::Watch(const Ref<ScoreLogElementBase>& element) {
    // Drops the former popup first, so that its later end cannot clear the reference to the new
    // one.
    watching.Cancel();
    watching = element->OnKill.SubscribeWhileHeld(this, &LogScoreBase::HandleKillingTheCurruntUI);
}

void LogScoreBase::HandleKillingTheCurruntUI(ScoreLogElementBase& /*value*/) {
    watching.Cancel();
    // Listeners that clear the flag keep the reference, either to reuse the popup or until the
    // next one replaces it.
    if (forgetsOnKill) curruntScore = nullptr;
}

template <class Collector>
void ImmediateLogScore<Collector>::OnEnable() {
    LogScoreBase::OnEnable();
    this->Listen(collector->OnScoreSet, &LogScoreBase::HandleNewScore);
}

template <class Collector>
void ImmediateLogScore<Collector>::LogScore(float score) {
    // The flag starts false and changes only on entering or leaving a vehicle, so scores are
    // ignored until the first entry is heard.
    if (!isPlayerInCar) return;
    m_CurruntScore = score;
    curruntScore = m_UILogScoreManager->LogScore(score, logTemplate);
    // One that waits in the queue is not watched.
    if (curruntScore && curruntScore->Owner().IsActive()) Watch(curruntScore);
}

template <class Collector>
void GatheredLogScore<Collector>::OnEnable() {
    LogScoreBase::OnEnable();
    forgetsOnKill = false;
    this->Listen(collector->OnScoreSet, &LogScoreBase::HandleNewScore);
}

template <class Collector>
void GatheredLogScore<Collector>::LogScore(float score) {
    m_CurruntScore += score;
    // Each score restarts the wait: 10 points, then 15 after 1.5 seconds, give a single popup of
    // 25 about two seconds after the second score.
    timerToCreate = kQuietTime;
    startCounting = true;
}

template <class Collector>
void GatheredLogScore<Collector>::Update() {
    if (!startCounting) return;
    if (timerToCreate >= 0.0f) {
        timerToCreate -= Time::Delta();
        return;
    }
    // The car is checked only here, when the sum is due, and not as the scores come in.
    if (isPlayerInCar) {
        curruntScore = m_UILogScoreManager->LogScore(m_CurruntScore, logTemplate);
        if (curruntScore && curruntScore->Owner().IsActive()) Watch(curruntScore);
    } else {
        // Out of the car, the stunt is over unseen.
        timerToCreate = kQuietTime;
    }
    // The sum is cleared whether it was shown or not, so unseen points never leak into the next
    // popup.
    startCounting = false;
    m_CurruntScore = 0.0f;
}

// The template bodies live in this source file, so a listener for another collector needs its own
// line here to link.
template class ImmediateLogScore<DountScoreCollector>;
template class ImmediateLogScore<KissScoreCollector>;
template class ImmediateLogScore<NearHitScoreCollector>;
template class ImmediateLogScore<OvertakeScoreCollector>;
template class ImmediateLogScore<ZigZagScoreCollector>;
template class ImmediateLogScore<CollectablesScoreCollector>;
template class GatheredLogScore<DreftScoreCollector>;
template class GatheredLogScore<PaintExchangeScoreCollector>;

void DriftLogLocalScore::LogScore(float score) {
    // Fractions are dropped per amount, not from the sum: 3.9 and 4.8 make 7. The car flag plays
    // no part, since this class's empty OnEnable never subscribes to the vehicle events.
    const float whole = std::trunc(score);
    if (!curruntScore) {
        m_CurruntScore = whole;
        curruntScore = m_UILogScoreManager->LogScore(m_CurruntScore, logTemplate);
        if (curruntScore) Watch(curruntScore);
        return;
    }
    m_CurruntScore += whole;
    m_UILogScoreManager->UpdateScore(m_CurruntScore, *curruntScore);
}

void CurrentScoreLogScore::OnEnable() {
    LogScoreBase::OnEnable();
    // A killed popup stays referenced, so the running score survives it; only Forget starts a new
    // sum.
    forgetsOnKill = false;
    Listen(ScoreSystem::OnCurrentScoreChange, &LogScoreBase::HandleNewScore);
    Listen(QuaystrideMode::OnModeStart, &CurrentScoreLogScore::OnStart);
    Listen(ParkingMode::OnModeStart, &CurrentScoreLogScore::OnStart);
    Listen(QuaystrideMode::OnModeReset, &CurrentScoreLogScore::OnReset);
    Listen(ParkingMode::OnModeReset, &CurrentScoreLogScore::OnReset);
    Listen(FreeRoamingMode::OnModeReset, &CurrentScoreLogScore::OnStart);
    Listen(FreeRoamingMode::OnModeReset, &CurrentScoreLogScore::OnReset);
}

void CurrentScoreLogScore::Forget() {
    m_CurruntScore = 0.0f;
    curruntScore = nullptr;
}

void CurrentScoreLogScore::LogScore(float score) {
    if (score <= 0.0f || !isPlayerInCar) return;
    // With a popup in hand, 10 and then 5 show 15; after Forget, the same 5 shows 5.
    m_CurruntScore = curruntScore ? m_CurruntScore + score : score;
    if (!curruntScore) {
        curruntScore = m_UILogScoreManager->LogScore(m_CurruntScore, logTemplate, parent);
        if (!curruntScore) return;
        Watch(curruntScore);
    }
    curruntScore->UpdateText(m_CurruntScore);
    // The kept popup may have left the screen since the last score, so it is switched on and made
    // opaque again.
    curruntScore->Owner().SetActive(true);
    curruntScore->Get<UiGroup>()->alpha = 1.0f;
}

void MaxScoreLogScore::OnEnable() {
    LogScoreBase::OnEnable();
    Listen(ScoreSystem::OnDynamicScoreChange, &LogScoreBase::HandleNewScore);
}

void MaxScoreLogScore::LogScore(float score) {
    // The sum lives as long as its popup: once that is killed, the base class clears the reference
    // and the next amount starts afresh.
    if (curruntScore) {
        m_CurruntScore += score;
        curruntScore->UpdateText(m_CurruntScore);
        return;
    }
    m_CurruntScore = score;
    curruntScore = m_UILogScoreManager->LogScore(m_CurruntScore, logTemplate, parent);
    if (curruntScore) Watch(curruntScore);
}
