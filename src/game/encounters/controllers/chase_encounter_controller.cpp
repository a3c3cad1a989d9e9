/*
 * Runs an encounter that is won when the timer runs out and lost when the bust bar is full. The
 * interaction point's event supplies the start position and the car, and the offer stores the
 * definition. Accept and retry meet in Begin, which sets the running flag; from then on the
 * timer's end and the police reports can each decide the chase. The result handlers and the resume
 * clear the flag together with the bar, so a late report changes nothing.
 */
#include "game/encounters/controllers/chase_encounter_controller.hpp"

#include "game/core/state/player_manager.hpp"
#include "game/encounters/definitions/chase_encounter_data_type.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/encounters/points/interaction_points.hpp"
#include "game/ui/framework/panels/encounter_panels.hpp"
#include "game/ui/hud/encounters/encounter_elements.hpp"
#include "game/vehicle/checkers/cops_checker.hpp"
#include "kits/car/car_controller.hpp"

namespace {

ChaseEncounterDataType* AsChase(const Ref<EncounterDataTypeBase>& data) {
    return data ? dynamic_cast<ChaseEncounterDataType*>(&data->GetDataType()) : nullptr;
}

}  // namespace

void ChaseEncounterController::OnEnable() {
    EncounterControllerBase::OnEnable();
    using Self = ChaseEncounterController;
    Listen(EncounterInteractionPointBase::OnStartPlayerStartPosition, &Self::SetPlayerPosition);
    Listen(ChaseEncounterInteractionPoint::OnEnterMiniMapRoautsPoints, &Self::SetMiniMap);
    Listen(popUpEncounterElement->OnCloseFinished, &Self::OnPopUpClose);
    Listen(timerEncounterElement->OnTimerFinished, &Self::OnWinEncounter);
    cops.Rebind(*this, &Self::HandleHowToGetCaught);
}

void ChaseEncounterController::OnPlayerEnter() {
    using Self = ChaseEncounterController;
    EncounterControllerBase::OnPlayerEnter();
    // Without a known car nothing is switched, and the checker chosen earlier stays the one that
    // is heard.
    if (currentPlayerCar) cops.Enter(*this, currentPlayerCar->Get<CopsChecker>(), &Self::HandleHowToGetCaught);
}

void ChaseEncounterController::SetPlayerPosition(Ref<Transform> start, Ref<CarController> car) {
    currentPlayerCar = car;
    currentPlayerStartPosition = start;
}

void ChaseEncounterController::SetEncounterData(Ref<EncounterDataTypeBase> data,
                                                Ref<EncounterInteractionPointBase> point) {
    ChaseEncounterDataType* chase = AsChase(data);
    // Leaves before the base call, so an offer of another kind touches neither the base's data nor
    // the chase stored here.
    if (!chase) return;
    EncounterControllerBase::SetEncounterData(data, point);
    currentEncounterData = chase;
    // Null when the point is missing or of another type; Begin then skips the start event, which
    // needs a real point to refer to.
    currentChaseEncounterPoint = dynamic_cast<ChaseEncounterInteractionPoint*>(point.Get());
    timerEncounterElement->timerValueToStart = chase->time;
    OnSetTimer.Raise(chase->time);
}

void ChaseEncounterController::OpenPopUpEncounterElement(Ref<EncounterDataTypeBase> data) {
    if (AsChase(data)) EncounterControllerBase::OpenPopUpEncounterElement(data);
}

// Shared by accept and retry, after the base handler has run. It sets the timer value again
// because a retry passes through here too, and it does not rely on the value left from the offer.
void ChaseEncounterController::Begin(ChaseEncounterDataType& chase) {
    timerEncounterElement->timerValueToStart = chase.time;
    if (currentChaseEncounterPoint) OnChaseEncounterStart.Raise(chase, *currentChaseEncounterPoint, currentWayPoint);
    // Emptied before the flag is set, so seconds gathered in an earlier try do not count towards
    // this one.
    bustBarFillAmount = 0.0f;
    running = true;
    chase.Starting();
    MovePlayerToStartPlayerPosition();
}

void ChaseEncounterController::HandleOnAccept(Ref<EncounterDataTypeBase> data) {
    ChaseEncounterDataType* chase = AsChase(data);
    if (!chase) return;
    EncounterControllerBase::HandleOnAccept(data);
    // Raised on accept only; Begin leaves it out, so a retry does not repeat it. HandleOnResume
    // raises the counterpart.
    OnDisableTrafficBotsArounds.Raise();
    Begin(*chase);
}

void ChaseEncounterController::HandleOnRetry(Ref<EncounterDataTypeBase> data) {
    ChaseEncounterDataType* chase = AsChase(data);
    if (!chase) return;
    EncounterControllerBase::HandleOnRetry(data);
    Begin(*chase);
}

void ChaseEncounterController::HandleHowToGetCaught(bool near) {
    const Ref<EncounterControllersManager> manager = EncounterControllersManager::Instance();
    if (!currentEncounterData || !manager) return;
    // Compares the definitions by identity. A car goes on reporting while another encounter is the
    // current one, and those reports must not fill this bar.
    if (manager->GetCurrentEncounterDataTypeBase().Get() != currentEncounterData.Get()) return;
    // Only a chase that has been accepted or retried, and not yet decided, can be lost.
    if (!running) return;
    // With 4 seconds to get caught, 3 unbroken seconds near the police give 0.75 and the chase
    // goes on; at 4 seconds the share is 1 and it is lost. One report of no police returns -1 and
    // empties the bar, so the count starts over.
    if (FillBustBar(bustBarFillAmount, near, currentEncounterData->amountOfTimeToGetCaught, OnFillBust) < 1.0f) return;
    // Neither the flag nor the bar is reset here; HandleFail does both.
    OnFailEncounter();
    OnChaseEncounterEnd.Raise();
    EncounterBlackout();
}

// The timer's end is the win here, while the checkpoint and drift controllers take it as the loss.
// The flag keeps a timer that ends outside a chase from reporting one.
void ChaseEncounterController::OnWinEncounter() {
    if (running) ReportWin(currentEncounterData);
}

void ChaseEncounterController::OnFailEncounter() { ReportLoss(currentEncounterData); }

void ChaseEncounterController::HandleHittingGoal(Ref<EncounterDataTypeBase> data) {
    if (!AsChase(data)) return;
    EncounterControllerBase::HandleHittingGoal(data);
    running = false;
    bustBarFillAmount = 0.0f;
    OnChaseEncounterEnd.Raise();
    StopCar(false);
}

void ChaseEncounterController::HandleFail(Ref<EncounterDataTypeBase> data) {
    if (!AsChase(data)) return;
    EncounterControllerBase::HandleFail(data);
    running = false;
    bustBarFillAmount = 0.0f;
    OnChaseEncounterEnd.Raise();
    StopCar(true);
}

void ChaseEncounterController::HandleOnResume(Ref<EncounterDataTypeBase> data) {
    if (!AsChase(data)) return;
    EncounterControllerBase::HandleOnResume(data);
    OnEnableTrafficBotsArounds.Raise();
    // Must be tested before the flag is cleared. After a win or a loss the flag is already down
    // and the event has been raised by that handler, so it is not raised again here.
    if (running) OnChaseEncounterEnd.Raise();  // Ended by a replay: the police go as well.
    running = false;
    bustBarFillAmount = 0.0f;
    data->CloseThis();
}

void ChaseEncounterController::HandleClosePanel(Ref<EncounterDataTypeBase> data) {
    if (AsChase(data) && popUpEncounterElement) popUpEncounterElement->HandleOnClose();
}

void ChaseEncounterController::OnReset() {
    if (currentEncounterData) currentEncounterData->CloseThis();
    ClosePopUpIfOpen();
    CloseInGamePanelIfOpen();
}

void ChaseEncounterController::MovePlayerToStartPlayerPosition() const {
    // Without a start position the car stays where it is.
    if (currentPlayerStartPosition) PlaceCar(*currentPlayerStartPosition, false);
}
