#pragma once

#include "game/encounters/controllers/kind_encounter_controller.hpp"

class CheckPointEncounterDataType;
class CheckPointEncounterPointersController;

/// Passing a course of gates against the clock. Courses are made from their templates at their first accept, and
/// found again by their id.
class CheckpointEncounterController final : public KindEncounterController<CheckPointEncounterDataType> {
public:
    static inline Event<> OnCheckPointEncounterStart;
    static inline Event<> OnCheckPointEncounterEnd;  ///< At a win only.
    static inline Event<int> OnSetCheckPointGoalToGet;
    static inline Event<int> OnSetCurrentCheckPointsValue;
    static inline Event<> OnHittingGoal;  ///< The last gate is counted.
    static inline Event<> OnOpenNextPoint;

    Ref<CheckPointEncounterDataType> currentEncounter;
    List<Ref<CheckPointEncounterPointersController>> encounterPointersControllers;
    Ref<CheckPointEncounterPointersController> currentPointerController;
    Ref<Transform> currentPlayerStartPosition;
    int currentPoints = 0;
    bool startCounting = false;

    void SetEncounterData(Ref<EncounterDataTypeBase> data, Ref<EncounterInteractionPointBase> point) override;
    void OnPopUpClose() override;
    void HandleOnAccept(Ref<EncounterDataTypeBase> data) override;
    void HandleOnRetry(Ref<EncounterDataTypeBase> data) override;
    void HandleHittingGoal(Ref<EncounterDataTypeBase> data) override;
    void HandleFail(Ref<EncounterDataTypeBase> data) override;
    void HandleOnResume(Ref<EncounterDataTypeBase> data) override;
    void OnWinEncounter() override;
    void OnFailEncounter() override;
    void OnReset() override;
    void Pause() override;
    void Resume() override;

    void ChangeCurrentCheckPoinScore();
    void SetPlayerPosition(Ref<Transform> start, Ref<CarController> car);
    void MovePlayerToStartPlayerPosition() const;

private:
    void OnEnable() override;
    /// Shows the course of the current definition, made from its template if there is none yet.
    void FindCourse();
};
