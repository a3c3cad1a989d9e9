/*
 * Implements the steps that all encounter controllers share, from the offer to the result. The
 * subscriptions made on enabling bring in the manager's events: an offer opens the pop-up and the
 * accept button, accept swaps them for the in-game panel, and success or failure opens an end menu
 * that retry or resume closes again. Derived controllers filter these steps by kind and call back
 * into the versions here. The current car is shared state, used by the helpers that place and stop
 * it.
 */
#include "game/encounters/controllers/encounter_controller_base.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/core/pause/pause_manager.hpp"
#include "game/core/resources/player_data_manager.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/encounters/definitions/encounter_data_type_base.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/modes/modes.hpp"
#include "game/ui/framework/menus/play_menus.hpp"
#include "game/ui/framework/panels/encounter_panels.hpp"
#include "game/ui/hud/encounters/encounter_elements.hpp"
#include "game/ui/hud/encounters/encounter_log_element.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/tween/canvas_tweens.hpp"

// Everything starts hidden, and the handlers activate each element before they open it. A
// reference that is not set is skipped.
void EncounterControllerBase::Start() {
    if (winMenu) winMenu->Owner().SetActive(false);
    if (failMenu) failMenu->Owner().SetActive(false);
    if (encounterInGamePanel) encounterInGamePanel->Owner().SetActive(false);
    if (popUpEncounterElement) popUpEncounterElement->Owner().SetActive(false);
}

void EncounterControllerBase::OnEnable() {
    if (const Ref<PauseManager> pauses = PauseManager::Instance()) pauses->AddingObject(this);
    using Self = EncounterControllerBase;
    // The handlers are virtual, so a pointer to the base member still runs the override of a
    // derived controller. A derived OnEnable must call this one, but need not subscribe to these
    // events again.
    Listen(FreeRoamingMode::OnModeReset, &Self::OnReset);
    Listen(QuaystrideMode::OnModeReset, &Self::OnReset);
    Listen(ParkingMode::OnModeReset, &Self::OnReset);
    Listen(PlayerManager::OnCarSpawned, &Self::OnPlayerEnter);
    Listen(EncounterControllersManager::OnEncounterAccept, &Self::HandleOnAccept);
    Listen(EncounterControllersManager::OnEncounterRetry, &Self::HandleOnRetry);
    Listen(EncounterControllersManager::OnEncounterSuccess, &Self::HandleHittingGoal);
    Listen(EncounterControllersManager::OnEncounterFail, &Self::HandleFail);
    Listen(EncounterControllersManager::OnEncounterResume, &Self::HandleOnResume);
    Listen(EncounterControllersManager::OnEncounterEnterState, &Self::SetEncounterData);
    Listen(EncounterControllersManager::OnClosePanels, &Self::OnCloseUI);
    Listen(EncounterControllersManager::OnExistCloseUI, &Self::OnExistCloseUI);
}

void EncounterControllerBase::OnDisable() {
    if (const Ref<PauseManager> pauses = PauseManager::Instance()) pauses->RemoveObject(this);
}

void EncounterControllerBase::OnPlayerEnter() {
    if (const Ref<PlayerManager> player = PlayerManager::Instance()) currentPlayerCar = player->currentPlayerCar;
}

void EncounterControllerBase::SetEncounterData(Ref<EncounterDataTypeBase> data, Ref<EncounterInteractionPointBase>) {
    // Stored before AcceptHandler runs, because that reads the ticket price from it.
    baseEncounterDataType = data;
    OpenPopUpEncounterElement(data);
    AcceptHandler(true);
}

void EncounterControllerBase::OpenPopUpEncounterElement(Ref<EncounterDataTypeBase> data) {
    popUpEncounterElement->Owner().SetActive(true);
    popUpEncounterElement->UpdateMiddlePanelText(data->nameOfEncounterText);
    popUpEncounterElement->HandleOnOpen();
}

void EncounterControllerBase::AcceptHandler(bool open) {
    // Refilled on opening and on closing, so the next count-down starts from the full time.
    m_TimerForStartEncounterButton = timerForStartEncounterButton;
    if (!open) {
        acceptEnncounterElement->OnCloseButton();
        return;
    }
    acceptEnncounterElement->OnOpenButton();
    const int tickets = PlayerDataManager::GetResourcesValueByID(PlayerResourcesName::Tickets);
    // The button still opens when tickets are short, but dimmed. With a price of 3, a player
    // holding 2 tickets sees it dimmed, and one holding exactly 3 does not.
    if (baseEncounterDataType && tickets < baseEncounterDataType->ticketsValueToPlay) {
        acceptEnncounterElement->DimTheButton();
    }
}

void EncounterControllerBase::CloseCountDown() {
    // Idle until OnExistCloseUI sets the flag. The call that takes the timer to zero or below
    // still returns, and the next one closes the pop-up: with 0.02 left and a delta of 0.03 the
    // timer becomes -0.01, and the close follows one call later.
    if (!startCountingToClose) return;
    if (m_TimerForStartEncounterButton > 0.0f) {
        m_TimerForStartEncounterButton -= Time::Delta();
        return;
    }
    // Cleared first, so the close is requested once per count-down.
    startCountingToClose = false;
    popUpEncounterElement->HandleOnClose();
}

void EncounterControllerBase::OnPopUpClose() {
    // Second half of a close: HandleOnClose starts it, and the object is switched off only once
    // the panel reports itself closed.
    if (!popUpEncounterElement->IsClosed()) return;
    acceptEnncounterElement->OnCloseButton();
    popUpEncounterElement->Owner().SetActive(false);
    OnCloseAccept.Raise();
}

// The immediate close, which hides the pop-up without waiting for OnPopUpClose and therefore
// raises OnCloseAccept itself. Either element may be missing.
void EncounterControllerBase::OnCloseUI() {
    if (acceptEnncounterElement) {
        acceptEnncounterElement->OnCloseButton();
        OnCloseAccept.Raise();
    }
    if (popUpEncounterElement) {
        popUpEncounterElement->HandleOnClose();
        OnCloseAccept.Raise();
        popUpEncounterElement->Owner().SetActive(false);
    }
}

void EncounterControllerBase::EncounterBlackout() {
    // The second fade is chained to the end of the first, since both drive the same group: 0.08 up
    // and then 0.3 down, 0.38 in all.
    tween::Fade(blackoutCanvasGroup, 1.0f, 0.08f).OnComplete([this] { tween::Fade(blackoutCanvasGroup, 0.0f, 0.3f); });
}

void EncounterControllerBase::HandleOnAccept(Ref<EncounterDataTypeBase>) {
    EncounterBlackout();
    acceptEnncounterElement->OnCloseButton();
    popUpEncounterElement->Owner().SetActive(false);
    encounterLogElement->Owner().SetActive(true);
    particleEffect->SetActive(true);
    popUpEncounterElement->HandleOnClose();
    encounterInGamePanel->Owner().SetActive(true);
    encounterInGamePanel->HandleOnOpen();
    // The routine returns at its first wait, so accept is not held up while the effect plays.
    StartRoutine(StopFXAfterDelay(particleEffectDeley));
}

Routine EncounterControllerBase::StopFXAfterDelay(float seconds) {
    co_await Seconds(seconds);
    particleEffect->SetActive(false);
}

void EncounterControllerBase::HandleOnRetry(Ref<EncounterDataTypeBase>) {
    // Undoes the hold that HandleHittingGoal or HandleFail raised under the same flag. Retry and
    // resume are the two ways out of a result, so both raise it.
    if (pauseTheGameWhenFinished) OnEncounterUnPauseFinished.Raise();
    EncounterBlackout();
    encounterInGamePanel->Owner().SetActive(true);
    encounterInGamePanel->HandleOnOpen();
    popUpEncounterElement->HandleOnClose();
    if (popUpEncounterElement->IsOpen()) popUpEncounterElement->HandleOnClose();
    CloseMenuIfOpen(winMenu);
    CloseMenuIfOpen(failMenu);
}

void EncounterControllerBase::HandleHittingGoal(Ref<EncounterDataTypeBase>) {
    if (pauseTheGameWhenFinished) OnEncounterPauseFinished.Raise();
    // The menu was deactivated in Start, so its object has to be active before Open is called.
    winMenu->Owner().SetActive(true);
    encounterInGamePanel->HandleOnClose();
    winMenu->Open();
}

void EncounterControllerBase::HandleFail(Ref<EncounterDataTypeBase>) {
    if (pauseTheGameWhenFinished) OnEncounterPauseFinished.Raise();
    failMenu->Owner().SetActive(true);
    failMenu->Open();
    encounterInGamePanel->HandleOnClose();
}

void EncounterControllerBase::HandleOnResume(Ref<EncounterDataTypeBase>) {
    if (pauseTheGameWhenFinished) OnEncounterUnPauseFinished.Raise();
    if (popUpEncounterElement->IsOpen()) popUpEncounterElement->HandleOnClose();
    CloseMenuIfOpen(winMenu);
    // The fail menu can be empty on some controllers, and closing is skipped then.
    if (failMenu) CloseMenuIfOpen(failMenu);
}

void EncounterControllerBase::HandleClosePanel(Ref<EncounterDataTypeBase>) {
    if (popUpEncounterElement) popUpEncounterElement->HandleOnClose();
}

void EncounterControllerBase::Pause() {
    if (timerEncounterElement) timerEncounterElement->startTimer = false;
}

void EncounterControllerBase::Resume() {
    if (timerEncounterElement) timerEncounterElement->startTimer = true;
}

// Only announces the result. The win menu opens later, when the success event reaches
// HandleHittingGoal. Passing the controller itself tells listeners which one reports.
void EncounterControllerBase::ReportWin(Ref<EncounterDataTypeBase> data) { OnEncounterWins.Raise(data, *this); }

void EncounterControllerBase::ReportLoss(Ref<EncounterDataTypeBase> data) { OnEncounterLose.Raise(data, *this); }

void EncounterControllerBase::PlaceCar(const Transform& start, bool turn) const {
    if (!currentPlayerCar) return;
    Transform& car = currentPlayerCar->GetTransform();
    car.SetPosition(start.Position());
    if (turn) car.SetRotation(start.Rotation());
    if (const Ref<RigidBody> body = currentPlayerCar->rigid) {
        // Moving the transform does not stop the body. Without this the car would leave its new
        // place with the speed and spin it had before.
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
}

void EncounterControllerBase::StopCar(bool full) const {
    if (!currentPlayerCar) return;
    CarController& car = *currentPlayerCar;
    if (const Ref<RigidBody> body = car.rigid) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    // Clears the drive and applies the brake, so that the car does not roll on after its velocity
    // is removed.
    car.throttleInput = 0.0f;
    car.brakeInput = 40.0f;
    // The driver's own inputs are stored apart from the car's, so a pedal held at the finish is
    // cleared separately.
    if (full) {
        car.inputs.throttleInput = 0.0f;
        car.inputs.reverseInput = 0.0f;
    }
}

void EncounterControllerBase::CloseMenuIfOpen(const Ref<EncountersEndMenu>& menu) const {
    // Accepts a null or already closed menu, so callers need no check of their own.
    if (menu && menu->IsOpen()) menu->Close();
}

void EncounterControllerBase::ClosePopUpIfOpen() const {
    if (popUpEncounterElement && popUpEncounterElement->IsOpen()) popUpEncounterElement->HandleOnClose();
}

void EncounterControllerBase::CloseInGamePanelIfOpen() const {
    if (encounterInGamePanel && encounterInGamePanel->IsOpen()) encounterInGamePanel->HandleOnClose();
}
