/*
 * Declares the drift kind of encounter controller, which overrides the manager steps that the base
 * subscribes to, so one set of events drives it like its sibling controllers. Its goal and score
 * events are static and therefore shared by all instances, so a listener needs no reference to a
 * controller.
 */
#pragma once

#include "game/encounters/controllers/kind_encounter_controller.hpp"

class DriftEnounterDataType;

/// Drifting for a score against the clock, where the car stands: every stunt's score counts.
class DriftEncounterContoller final : public KindEncounterController<DriftEnounterDataType> {
public:
    static inline Event<float> OnSetDriftGoal;
    static inline Event<float> OnSetDriftScore;  ///< The running sum.

    Ref<DriftEnounterDataType> currentDriftEncounterData;
    bool startCounting = false;
    bool encounterStarted = false;
    float driftScore = 0.0f;

    void SetEncounterData(Ref<EncounterDataTypeBase> data, Ref<EncounterInteractionPointBase> point) override;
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

    void ChangeCurrentDriftScore(float value);
    // Replaces the car stored by OnPlayerEnter. A null car is stored as it is, and PlaceCar and
    // StopCar then do nothing.
    void SetPlayerPosition(Ref<CarController> car) { currentPlayerCar = car; }

private:
    void OnEnable() override;
    void Start() override;
    void Begin(DriftEnounterDataType& drift);
};
