/*
 * Judges one pass of a speed camera and shows its result. The point's entry stores the camera
 * definition, and the speed event that follows is measured against that definition's two
 * thresholds. A pass that counts gets the flash, the particles and a pop-up, and one that also
 * reaches the upper threshold reports a win. What was switched on for the pass is put away later
 * by delayed calls and a routine.
 */
#include "game/encounters/controllers/camera_encounter_controller.hpp"

#include "engine/canvas/canvas.hpp"
#include "game/encounters/definitions/encounter_kinds.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/encounters/points/interaction_points.hpp"
#include "game/ui/framework/menus/play_menus.hpp"
#include "game/ui/framework/panels/encounter_panels.hpp"
#include "game/ui/hud/encounters/encounter_log_element.hpp"
#include "kits/tween/canvas_tweens.hpp"

namespace {

// Null both for an empty reference and for a definition of another kind, so callers need only one
// test.
CameraEncounterDataType* AsCamera(const Ref<EncounterDataTypeBase>& data) {
    return data ? dynamic_cast<CameraEncounterDataType*>(&data->GetDataType()) : nullptr;
}

void SetManagerState(EncounterState state) {
    if (const Ref<EncounterControllersManager> manager = EncounterControllersManager::Instance()) {
        manager->SetCurrentPlayerEncounterState(state);
    }
}

}  // namespace

void CameraEncounterController::OnEnable() {
    EncounterControllerBase::OnEnable();
    Listen(CameraEncounterInteractionPoint::OnEnterPlayerSpeed, &CameraEncounterController::CheckPlayerSpeed);
}

// Keeps the definition alone and does not call the base version. A definition of another kind
// leaves the stored one as it was.
void CameraEncounterController::SetEncounterData(Ref<EncounterDataTypeBase> data, Ref<EncounterInteractionPointBase>) {
    if (CameraEncounterDataType* camera = AsCamera(data)) currentEnounter = camera;
}

// The fade out starts from the completion of the fade in, because both work on the same group and
// would otherwise pull it in two directions at once.
void CameraEncounterController::EncounterCameraFlash() {
    tween::Fade(cameraFlashsCanvasGroup, 1.0f, 0.08f).OnComplete([this] {
        tween::Fade(cameraFlashsCanvasGroup, 0.0f, 0.3f);
    });
}

void CameraEncounterController::CheckPlayerSpeed(float speed) {
    // The point raises its entry before the speed, so the definition is in place; one of another kind never is.
    if (!currentEnounter || speed < currentEnounter->minimumSpeedToHit) return;
    // Both limits are inclusive. With a minimum of 80 and a speed to hit of 120, a pass at 79
    // shows nothing, 100 shows the pop-up without a win, and 120 wins.
    const bool beaten = speed >= currentEnounter->speedToHit;
    particleEffect->SetActive(true);
    EncounterCameraFlash();
    encounterLogElement->Owner().SetActive(true);
    popUpEncounterElement->Owner().SetActive(true);
    popUpEncounterElement->UpdateMiddlePanelText(currentEnounter->finishedTextPanel);
    // The shown number is cut to a whole one while the comparison used the full speed: 119.9 reads
    // 119 and does not beat 120.
    popUpEncounterElement->UpdateValuePanelText(" " + std::to_string(TruncateToInt(speed)), beaten);
    popUpEncounterElement->HandleOnOpen();
    if (beaten) {
        ReportWin(currentEnounter);
        OnCameraEncounterFinished.Raise();
    }
    CallLater(1.0f, [popUp = popUpEncounterElement] {
        if (popUp) popUp->HandleOnClose();
    });
    // Comes 0.3 seconds after the closing began, so the pop-up's object is still active while it
    // closes.
    CallLater(1.3f, &CameraEncounterController::TurnOffPopUpElement);
    StartRoutine(StopFXAfterDelay(particleEffectDeley));
}

void CameraEncounterController::TurnOffPopUpElement() { popUpEncounterElement->Owner().SetActive(false); }

void CameraEncounterController::TurnOnFinishedElement() { winMenu->Owner().SetActive(true); }

void CameraEncounterController::HandleHittingGoal(Ref<EncounterDataTypeBase> data) {
    if (!AsCamera(data)) return;
    SetManagerState(EncounterState::InEncounter);
    CallLater(0.5f, &CameraEncounterController::TurnOnFinishedElement);
    CallLater(0.5f, [menu = winMenu] {
        if (menu) menu->Open();
    });
}

void CameraEncounterController::HandleOnResume(Ref<EncounterDataTypeBase> data) {
    if (!AsCamera(data)) return;
    EncounterControllerBase::HandleOnResume(data);
    data->CloseThis();
    OnCameraEncounterResume.Raise();
    // The state opens for encounters last, after the definition has been closed and the resume
    // event raised.
    SetManagerState(EncounterState::OpenForEncounter);
}

void CameraEncounterController::HandleClosePanel(Ref<EncounterDataTypeBase> data) {
    if (AsCamera(data) && popUpEncounterElement) popUpEncounterElement->HandleOnClose();
}
