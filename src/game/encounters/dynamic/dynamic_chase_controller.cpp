/*
 * Runs the police chase from its start through a win or a bust to the resume, on top of a base
 * that shows the panels. The chase raises its own win or lose event, but settles its state in the
 * handlers of the manager's success, fail and resume events. `canStart` admits a new chase and
 * `started` marks a running one. A win frees `canStart` at once, a bust only at the resume.
 */
#include "game/encounters/dynamic/dynamic_chase_controller.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/encounters/definitions/encounter_kinds.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controllers_manager.hpp"
#include "game/modes/spawning/car_spawner.hpp"
#include "game/traffic/ai_manager.hpp"
#include "game/traffic/police/police_state_maneger.hpp"
#include "game/ui/framework/menus/play_menus.hpp"
#include "game/ui/framework/panels/encounter_panels.hpp"
#include "game/vehicle/checkers/cops_checker.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/tween/canvas_tweens.hpp"

namespace {

// Null for missing data and for any other kind of encounter. The handlers below use this to ignore
// events that are not about a dynamic chase.
DynamicChaseDataType* AsDynamic(const Ref<EncounterDataTypeBase>& data) {
    return data ? dynamic_cast<DynamicChaseDataType*>(&data->GetDataType()) : nullptr;
}

void SetHeatTimer(float value) {
    if (const Ref<AIManager> ai = AIManager::Instance()) ai->timerToState = value;
}

}  // namespace

// The base.

void DynamicEncounterControllerBase::Start() {
    if (winMenu) winMenu->Owner().SetActive(false);
    if (failMenu) failMenu->Owner().SetActive(false);
    if (encounterInGamePanel) encounterInGamePanel->Owner().SetActive(false);
}

void DynamicEncounterControllerBase::OnEnable() {
    using Self = DynamicEncounterControllerBase;
    Listen(PlayerManager::OnCarSpawned, &Self::OnPlayerEnter);
    Listen(DynamicEncounterControllersManager::OnDynamicEncounterSuccess, &Self::HandleHittingGoal);
    Listen(DynamicEncounterControllersManager::OnDynamicEncounterFail, &Self::HandleFail);
    Listen(DynamicEncounterControllersManager::OnDynamicEncounterResume, &Self::HandleOnResume);
}

void DynamicEncounterControllerBase::OnPlayerEnter() {
    // Without a player manager the car known so far is kept.
    if (const Ref<PlayerManager> player = PlayerManager::Instance()) currentPlayerCar = player->currentPlayerCar;
}

void DynamicEncounterControllerBase::HandleOnAccept(Ref<EncounterDataTypeBase>) {
    encounterInGamePanel->Owner().SetActive(true);
    encounterInGamePanel->HandleOnOpen();
}

void DynamicEncounterControllerBase::HandleHittingGoal(Ref<EncounterDataTypeBase>) {
    if (pauseTheGameWhenFinished) OnEncounterPauseFinished.Raise();
    // The menu's object is switched on before the menu is opened, as Start has switched it off.
    winMenu->Owner().SetActive(true);
    encounterInGamePanel->HandleOnClose();
    winMenu->Open();
}

void DynamicEncounterControllerBase::HandleFail(Ref<EncounterDataTypeBase>) {
    if (pauseTheGameWhenFinished) OnEncounterPauseFinished.Raise();
    failMenu->Owner().SetActive(true);
    failMenu->Open();
    encounterInGamePanel->HandleOnClose();
}

void DynamicEncounterControllerBase::HandleOnResume(Ref<EncounterDataTypeBase>) {
    if (pauseTheGameWhenFinished) OnEncounterUnPauseFinished.Raise();
    if (winMenu && winMenu->IsOpen()) winMenu->Close();
    if (failMenu && failMenu->IsOpen()) failMenu->Close();
}

void DynamicEncounterControllerBase::EncounterBlackout() {
    // The second fade is started from the first one's completion; started together, both would
    // drive the same group's alpha.
    tween::Fade(blackoutCanvasGroup, 1.0f, 0.08f).OnComplete([this] { tween::Fade(blackoutCanvasGroup, 0.0f, 0.3f); });
}

// The chase.

void DynamicChaseController::Start() {
    DynamicEncounterControllerBase::Start();
    canStart = true;
    if (policeParticals) policeParticals->SetActive(false);
}

void DynamicChaseController::OnEnable() {
    DynamicEncounterControllerBase::OnEnable();
    Listen(AIManager::OnDyanimcChaseStart, &DynamicChaseController::HandleOnAccept);
    Listen(AIManager::OnDynamicChaseClose, &DynamicChaseController::OnWinEncounter);
    cops.Rebind(*this, &DynamicChaseController::HandleHowToGetCaught);
}

void DynamicChaseController::OnPlayerEnter() {
    // The base goes first, because it refreshes the car whose checker is taken below.
    DynamicEncounterControllerBase::OnPlayerEnter();
    if (currentPlayerCar) {
        cops.Enter(*this, currentPlayerCar->Get<CopsChecker>(), &DynamicChaseController::HandleHowToGetCaught);
    }
}

void DynamicChaseController::HandleOnAccept(Ref<EncounterDataTypeBase>) {
    // Refuses a second start while a chase runs, and also after a bust until the player resumes.
    if (!canStart) return;
    // The event's own data is ignored; this controller plays the definition it holds.
    DynamicEncounterControllerBase::HandleOnAccept(currentEncounterData);
    OnDynamicnEncounterStarts.Raise(currentEncounterData);
    if (policeParticals) policeParticals->SetActive(true);
    bustBarFillAmount = 0.0f;
    playerGotBusted = false;
    canStart = false;
    currentEncounterData->Starting();
    // Set only after the start events, so that a police check arriving during them returns early
    // and fills nothing.
    started = true;
    OnChaseStarted.Raise(true);
    OnChaseCanStarts.Raise(false);
}

void DynamicChaseController::HandleHowToGetCaught(bool near) {
    const Ref<DynamicEncounterControllersManager> manager = DynamicEncounterControllersManager::Instance();
    if (!started || !currentEncounterData || !manager) return;
    // Compares identity, not kind: the bar fills only while the manager's current encounter is
    // this very definition.
    if (manager->currentEncounterDataTypeBase.Get() != currentEncounterData.Get()) return;
    const float fill = FillBustBar(bustBarFillAmount, near, currentEncounterData->amountOfTimeToGetCaught, OnFillBust);
    // HandleFail sets `playerGotBusted`, which then keeps a full bar from raising the loss again.
    if (fill >= 1.0f && !playerGotBusted) OnFailEncounter();
}

void DynamicChaseController::OnWinEncounter() {
    // The police may close a chase that is no longer running. After a bust `started` is false, so
    // a late close cannot turn the loss into a win.
    if (started) OnDynamicEncounterWins.Raise(currentEncounterData);
}

void DynamicChaseController::OnFailEncounter() { OnDynamicEncounterLose.Raise(currentEncounterData); }

// Either way the car loses its speed and is braked; `full` also clears the throttle and reverse
// held in the car's inputs. A win leaves those two alone, while a bust and the move after the
// blackout clear them.
void DynamicChaseController::StopCar(bool full) const {
    if (!currentPlayerCar) return;
    CarController& car = *currentPlayerCar;
    if (car.rigid) {
        car.rigid->SetVelocity({});
        car.rigid->SetAngularVelocity({});
    }
    car.throttleInput = 0.0f;
    car.brakeInput = 40.0f;
    if (full) {
        car.inputs.throttleInput = 0.0f;
        car.inputs.reverseInput = 0.0f;
    }
}

void DynamicChaseController::HandleHittingGoal(Ref<EncounterDataTypeBase> data) {
    if (!AsDynamic(data)) return;
    DynamicEncounterControllerBase::HandleHittingGoal(data);
    if (policeParticals) policeParticals->SetActive(false);
    bustBarFillAmount = 0.0f;
    playerGotBusted = false;
    StopCar(false);
    SetHeatTimer(kInfinity);
    canStart = true;
    started = false;
    OnChaseStarted.Raise(false);
    OnChaseCanStarts.Raise(true);
}

void DynamicChaseController::HandleFail(Ref<EncounterDataTypeBase> data) {
    if (!AsDynamic(data)) return;
    DynamicEncounterControllerBase::HandleFail(data);
    if (policeParticals) policeParticals->SetActive(false);
    playerGotBusted = true;
    started = false;
    failMenu->Owner().SetActive(true);
    bustBarFillAmount = 0.0f;
    StopCar(true);
    SetHeatTimer(kInfinity);
    // Stays false while the fail menu is up; HandleOnResume frees it.
    canStart = false;
    OnChaseStarted.Raise(false);
    OnChaseCanStarts.Raise(false);
}

void DynamicChaseController::HandleOnResume(Ref<EncounterDataTypeBase> data) {
    // The base's version is not called: the menus are closed here, and the unpause is raised
    // whatever `pauseTheGameWhenFinished` says.
    if (!AsDynamic(data)) return;
    bustBarFillAmount = 0.0f;
    started = false;
    data->CloseThis();
    OnFinished.Raise();
    // This flag chooses the way back, so it is cleared only at the end of the bust branch. After a
    // win the game unpauses at once; after a bust that waits for AfterBlackout.
    if (!playerGotBusted) {
        if (winMenu->IsOpen()) winMenu->Close();
        canStart = true;
        OnEncounterUnPauseFinished.Raise();
    } else {
        if (failMenu->IsOpen()) failMenu->Close();
        canStart = true;
        OnBusted.Raise(true, 100.0f);
        // This only starts the fade. The events at the end of this method go out without waiting
        // for the screen to turn black.
        EncounterBlackout();
        CoolDown();
        playerGotBusted = false;
    }
    OnBusted.Raise(false, 100.0f);
    OnChaseStarted.Raise(false);
    OnChaseCanStarts.Raise(true);
}

void DynamicChaseController::EncounterBlackout() {
    tween::Fade(blackoutCanvasGroup, 1.0f, 1.0f).OnComplete([this] {
        tween::Fade(blackoutCanvasGroup, 0.0f, 1.0f);
        // Called once the screen is fully black, so that the car's jump is hidden; the fade back
        // takes another second.
        AfterBlackout();
    });
}

void DynamicChaseController::AfterBlackout() {
    // Stopped before it is moved, so that the car does not carry its old speed to the new place.
    StopCar(true);
    const Ref<CarSpawner> spawner = CarSpawner::Instance();
    // Without a car, a spawner or a default position the car stays where it is, but the game is
    // still unpaused below.
    if (currentPlayerCar && spawner && spawner->defaulPosition) {
        currentPlayerCar->GetTransform().SetPosition(spawner->defaulPosition->Position());
        currentPlayerCar->GetTransform().SetRotation(spawner->defaulPosition->Rotation());
    }
    SetHeatTimer(kInfinity);
    OnEncounterUnPauseFinished.Raise();
}

// These 5 seconds are only the wait before CoolDownFinished, which then hands the police the
// definition's own `cooldown`.
void DynamicChaseController::CoolDown() { CallLater(5.0f, &DynamicChaseController::CoolDownFinished); }

void DynamicChaseController::CoolDownFinished() {
    canStart = true;
    *PoliceStateManeger::cooldown = currentEncounterData->cooldown;
}
