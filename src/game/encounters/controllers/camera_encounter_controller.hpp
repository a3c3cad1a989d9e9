#pragma once

#include "game/encounters/controllers/encounter_controller_base.hpp"

class CameraEncounterDataType;

/// Passing a speed camera fast enough. It has no offer, no ticket and no failure: the pass is judged at once.
class CameraEncounterController final : public EncounterControllerBase {
public:
    static inline Event<> OnCameraEncounterFinished;  ///< After a win.
    static inline Event<> OnCameraEncounterResume;

    Ref<UiGroup> cameraFlashsCanvasGroup;
    Ref<CameraEncounterDataType> currentEnounter;

    void SetEncounterData(Ref<EncounterDataTypeBase> data, Ref<EncounterInteractionPointBase> point) override;
    void CheckPlayerSpeed(float speed);
    void HandleHittingGoal(Ref<EncounterDataTypeBase> data) override;
    void HandleOnResume(Ref<EncounterDataTypeBase> data) override;
    void HandleClosePanel(Ref<EncounterDataTypeBase> data) override;
    void HandleOnAccept(Ref<EncounterDataTypeBase>) override {}
    void HandleOnRetry(Ref<EncounterDataTypeBase>) override {}
    void HandleFail(Ref<EncounterDataTypeBase>) override {}
    void OnReset() override {}
    void EncounterCameraFlash();

private:
    void OnEnable() override;
    void TurnOffPopUpElement();
    void TurnOnFinishedElement();
};
