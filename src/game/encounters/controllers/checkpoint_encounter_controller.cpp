/*
 * Counts the gates passed on a course until the number asked for is reached or the timer runs out.
 * Accept and retry set the count to zero, bring up the course through FindCourse and start it. A
 * gate's event then leads either to the next point or to the win, while the timer's end leads to
 * the loss. The startCounting flag decides whether a gate counts. Finished courses are switched
 * off or let go of but stay in the list, so a later try can use them again.
 */
#include "game/encounters/controllers/checkpoint_encounter_controller.hpp"

#include "game/encounters/courses/check_point_encounter_pointers_controller.hpp"
#include "game/encounters/definitions/encounter_kinds.hpp"
#include "game/encounters/points/encounter_interaction_point_base.hpp"
#include "game/ui/framework/panels/encounter_panels.hpp"
#include "game/ui/hud/encounters/encounter_elements.hpp"

void CheckpointEncounterController::OnEnable() {
    EncounterControllerBase::OnEnable();
    using Self = CheckpointEncounterController;
    Listen(CheckPointEncounterPointers::OnEnter, &Self::ChangeCurrentCheckPoinScore);
    Listen(EncounterInteractionPointBase::OnStartPlayerStartPosition, &Self::SetPlayerPosition);
    Listen(popUpEncounterElement->OnCloseFinished, &Self::OnPopUpClose);
    Listen(timerEncounterElement->OnTimerFinished, &Self::OnFailEncounter);
}

void CheckpointEncounterController::SetPlayerPosition(Ref<Transform> start, Ref<CarController> car) {
    currentPlayerCar = car;
    currentPlayerStartPosition = start;
}

void CheckpointEncounterController::SetEncounterData(Ref<EncounterDataTypeBase> data,
                                                     Ref<EncounterInteractionPointBase> point) {
    CheckPointEncounterDataType* course = As(data);
    if (!course) return;
    EncounterControllerBase::SetEncounterData(data, point);
    currentEncounter = course;
}

void CheckpointEncounterController::OnPopUpClose() {
    // Closing the offer and switching off the pop-up's object wait until the element itself says
    // that it is closed.
    if (!popUpEncounterElement->IsClosed()) return;
    acceptEnncounterElement->OnCloseButton();
    popUpEncounterElement->Owner().SetActive(false);
}

// Needs currentEncounter to be set, and looks for that definition's course, not for the one handed
// to the accept or retry handler; the two have to be the same.
void CheckpointEncounterController::FindCourse() {
    const std::string& guid = currentEncounter->course.guid;
    // The first accept of a course finds nothing, makes it and adds it; a retry then finds that
    // one, and a second course adds a second entry. This works only if the made course carries the
    // same guid as the definition, or each try would make another.
    for (const Ref<CheckPointEncounterPointersController>& course : encounterPointersControllers) {
        if (course->guid != guid) continue;
        currentPointerController = course;
        course->Owner().SetActive(true);
        return;
    }
    SceneObject& made = currentEncounter->checkPointEncounterPointersController.Instantiate();
    currentPointerController = made.Get<CheckPointEncounterPointersController>();
    made.SetActive(true);
    encounterPointersControllers.Add(currentPointerController);
}

void CheckpointEncounterController::HandleOnAccept(Ref<EncounterDataTypeBase> data) {
    CheckPointEncounterDataType* course = As(data);
    if (!course) return;
    EncounterControllerBase::HandleOnAccept(data);
    timerEncounterElement->timerValueToStart = course->time;
    OnDisableTrafficBotsArounds.Raise();
    startCounting = true;
    currentPoints = 0;
    OnCheckPointEncounterStart.Raise();
    // No course is current from here until FindCourse, so the one driven before is not taken for
    // the new one meanwhile.
    currentPointerController = nullptr;
    OnSetCheckPointGoalToGet.Raise(course->howManyPointsToHit);
    MovePlayerToStartPlayerPosition();
    FindCourse();
    course->Starting();
    currentPointerController->Owner().SetActive(true);
    // Started last, when the count is at zero, the car is placed and the course is active.
    currentPointerController->OnStart();
}

void CheckpointEncounterController::HandleOnRetry(Ref<EncounterDataTypeBase> data) {
    CheckPointEncounterDataType* course = As(data);
    if (!course) return;
    EncounterControllerBase::HandleOnRetry(data);
    timerEncounterElement->timerValueToStart = course->time;
    startCounting = true;
    // A retry starts from nothing: gates passed in the failed try are not carried over.
    currentPoints = 0;
    OnSetCheckPointGoalToGet.Raise(course->howManyPointsToHit);
    OnCheckPointEncounterStart.Raise();
    course->Starting();
    MovePlayerToStartPlayerPosition();
    // HandleFail has switched the course off, so it has to be found and shown again before it can
    // start.
    FindCourse();
    currentPointerController->OnStart();
}

void CheckpointEncounterController::OnWinEncounter() { ReportWin(currentEncounter); }

void CheckpointEncounterController::OnFailEncounter() { ReportLoss(currentEncounter); }

void CheckpointEncounterController::ChangeCurrentCheckPoinScore() {
    // Gates driven through before an accept, after a result or during a pause do not count.
    if (!startCounting || !currentEncounter) return;
    ++currentPoints;
    OnSetCurrentCheckPointsValue.Raise(currentPoints);
    // With 3 gates to hit, the first two raise 1 and 2 and each opens the next point. The third
    // raises 3, then the goal event, and reports the win without opening another point. The value
    // goes out before the test, so listeners also get the final count.
    if (currentPoints >= currentEncounter->howManyPointsToHit) {
        OnHittingGoal.Raise();
        OnWinEncounter();
    } else {
        OnOpenNextPoint.Raise();
    }
}

void CheckpointEncounterController::HandleHittingGoal(Ref<EncounterDataTypeBase> data) {
    if (!As(data)) return;
    EncounterControllerBase::HandleHittingGoal(data);
    startCounting = false;
    OnCheckPointEncounterEnd.Raise();
    StopCar(true);
}

void CheckpointEncounterController::HandleFail(Ref<EncounterDataTypeBase> data) {
    if (!As(data)) return;
    EncounterControllerBase::HandleFail(data);
    startCounting = false;
    // Only the object is switched off; the reference and the list entry remain for a retry.
    if (currentPointerController) currentPointerController->Owner().SetActive(false);
    StopCar(true);
}

void CheckpointEncounterController::HandleOnResume(Ref<EncounterDataTypeBase> data) {
    if (!As(data)) return;
    EncounterControllerBase::HandleOnResume(data);
    OnEnableTrafficBotsArounds.Raise();
    data->CloseThis();
    // A course left half driven, by a replay or the resume button, goes with the encounter.
    if (currentPointerController) currentPointerController->Owner().SetActive(false);
    startCounting = false;
    // The start position and the car are forgotten, so the next accept moves the car only if the
    // point has announced them again.
    currentPlayerStartPosition = nullptr;
    currentPoints = 0;
    currentPlayerCar = nullptr;
}

void CheckpointEncounterController::OnReset() {
    // Lets go of the reference only. The course remains in the list, where FindCourse can pick it
    // up by its guid.
    currentPointerController = nullptr;
    if (currentEncounter) currentEncounter->CloseThis();
    ClosePopUpIfOpen();
}

void CheckpointEncounterController::MovePlayerToStartPlayerPosition() const {
    if (currentPlayerStartPosition) PlaceCar(*currentPlayerStartPosition, true);
}

// Gates are ignored during a pause, but the count is kept: 2 gates before it are still 2
// afterwards.
void CheckpointEncounterController::Pause() {
    EncounterControllerBase::Pause();
    startCounting = false;
}

void CheckpointEncounterController::Resume() {
    EncounterControllerBase::Resume();
    startCounting = true;
}
