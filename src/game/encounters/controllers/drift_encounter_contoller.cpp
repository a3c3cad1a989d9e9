/*
 * Adds up drift score until the definition's goal is reached, which wins, or the timer ends, which
 * loses. The interaction point supplies the car, the offer stores the definition, and Begin starts
 * a run for both accept and retry. Score changes count only while startCounting and
 * encounterStarted are both set. A pause drops the first flag alone, while a result or the resume
 * of the encounter drops the second, which marks the run as over.
 */
#include "game/encounters/controllers/drift_encounter_contoller.hpp"

#include "engine/physics/rigid_body.hpp"
#include "game/encounters/definitions/encounter_kinds.hpp"
#include "game/encounters/points/interaction_points.hpp"
#include "game/progression/score/score_system.hpp"
#include "game/ui/framework/menus/play_menus.hpp"
#include "game/ui/framework/panels/encounter_panels.hpp"
#include "game/ui/hud/encounters/encounter_elements.hpp"
#include "kits/car/car_controller.hpp"

void DriftEncounterContoller::OnEnable() {
    EncounterControllerBase::OnEnable();
    using Self = DriftEncounterContoller;
    Listen(DriftEncounterInteractionPoint::OnSetCar, &Self::SetPlayerPosition);
    Listen(ScoreSystem::OnCurrentScoreChange, &Self::ChangeCurrentDriftScore);
    Listen(timerEncounterElement->OnTimerFinished, &Self::OnFailEncounter);
    Listen(popUpEncounterElement->OnCloseFinished, &Self::OnPopUpClose);
}

void DriftEncounterContoller::Start() {
    EncounterControllerBase::Start();
    startCounting = false;
}

// An offer of another kind is not simply ignored, as it is in the chase and checkpoint
// controllers: it clears the stored definition, after which score changes and resets find nothing
// to work on.
void DriftEncounterContoller::SetEncounterData(Ref<EncounterDataTypeBase> data,
                                               Ref<EncounterInteractionPointBase> point) {
    if (DriftEnounterDataType* drift = As(data)) {
        EncounterControllerBase::SetEncounterData(data, point);
        m_TimerForStartEncounterButton = timerForStartEncounterButton;
        currentDriftEncounterData = drift;
        return;
    }
    // Another kind's offer takes this one's place.
    currentDriftEncounterData = nullptr;
    popUpEncounterElement->HandleOnClose();
    AcceptHandler(false);
}

void DriftEncounterContoller::Begin(DriftEnounterDataType& drift) {
    if (timerEncounterElement) timerEncounterElement->timerValueToStart = drift.driftTimeToStartWith;
    startCounting = true;
    encounterStarted = true;
    driftScore = 0.0f;
    OnSetDriftGoal.Raise(drift.driftGoal);
    drift.Starting();
    // Begin does not move the car to a start position. It takes away its linear and angular
    // velocity, so that a slide from before the start does not run on into the attempt.
    if (currentPlayerCar && currentPlayerCar->rigid) {
        currentPlayerCar->rigid->SetVelocity({});
        currentPlayerCar->rigid->SetAngularVelocity({});
    }
}

void DriftEncounterContoller::HandleOnAccept(Ref<EncounterDataTypeBase> data) {
    DriftEnounterDataType* drift = As(data);
    if (!drift) return;
    EncounterControllerBase::HandleOnAccept(data);
    if (timerEncounterElement) timerEncounterElement->timerValueToStart = drift->driftTimeToStartWith;
    // Raised on accept only, since Begin also serves the retry; HandleOnResume raises the
    // counterpart.
    OnDisableTrafficBotsArounds.Raise();
    Begin(*drift);
}

void DriftEncounterContoller::HandleOnRetry(Ref<EncounterDataTypeBase> data) {
    DriftEnounterDataType* drift = As(data);
    if (!drift) return;
    EncounterControllerBase::HandleOnRetry(data);
    Begin(*drift);
}

void DriftEncounterContoller::ChangeCurrentDriftScore(float value) {
    if (!startCounting || !encounterStarted || !currentDriftEncounterData) return;
    // The value is taken as an amount to add, not as a total. With a goal of 500 and 300 gathered,
    // a change of 250 raises 550 and wins; reaching exactly 500 wins as well.
    driftScore += value;
    OnSetDriftScore.Raise(driftScore);
    if (driftScore >= currentDriftEncounterData->driftGoal) {
        ReportWin(currentDriftEncounterData);
        // Stops the count at once, so that a further score change does not report the same win
        // again.
        startCounting = false;
    }
}

void DriftEncounterContoller::OnWinEncounter() { ReportWin(currentDriftEncounterData); }

void DriftEncounterContoller::OnFailEncounter() { ReportLoss(currentDriftEncounterData); }

void DriftEncounterContoller::HandleHittingGoal(Ref<EncounterDataTypeBase> data) {
    if (!As(data)) return;
    EncounterControllerBase::HandleHittingGoal(data);
    startCounting = false;
    StopCar(true);
    encounterStarted = false;
}

void DriftEncounterContoller::HandleFail(Ref<EncounterDataTypeBase> data) {
    if (!As(data)) return;
    EncounterControllerBase::HandleFail(data);
    startCounting = false;
    encounterStarted = false;
}

void DriftEncounterContoller::HandleOnResume(Ref<EncounterDataTypeBase> data) {
    if (!As(data)) return;
    EncounterControllerBase::HandleOnResume(data);
    OnEnableTrafficBotsArounds.Raise();
    // Enough to end the scoring by itself, whatever startCounting says.
    encounterStarted = false;
    data->CloseThis();
}

void DriftEncounterContoller::OnReset() {
    // The definition is empty before the first drift offer and after an offer of another kind.
    if (currentDriftEncounterData) currentDriftEncounterData->CloseThis();
    ClosePopUpIfOpen();
    CloseMenuIfOpen(winMenu);
    CloseMenuIfOpen(failMenu);
    CloseInGamePanelIfOpen();
}

// Score that arrives during a pause is dropped, not saved up: at 300, a change of 50 leaves 300.
void DriftEncounterContoller::Pause() {
    EncounterControllerBase::Pause();
    startCounting = false;
}

// Sets startCounting whatever went before. Outside a run this adds no score, because
// ChangeCurrentDriftScore also asks for encounterStarted, which the result handlers have cleared.
void DriftEncounterContoller::Resume() {
    EncounterControllerBase::Resume();
    startCounting = true;
}
