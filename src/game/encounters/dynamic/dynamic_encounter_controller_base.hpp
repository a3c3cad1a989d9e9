/*
 * Declares the shared ground of the unplanned encounters: static events through which a running
 * encounter reports its start and outcome, and virtual hooks that a concrete controller overrides.
 * The events belong to the class, not to an instance, so a listener needs no reference to the
 * controller that raises them.
 */
#pragma once

#include "game/encounters/controllers/encounter_controller_base.hpp"

/// The base of an encounter that begins without an offer. It does not freeze with the pause.
class DynamicEncounterControllerBase : public Component, public IEncounterController {
public:
    // Has to go out before a win or a loss: DynamicEncounterControllersManager keeps the
    // definition sent here and drops either result while it holds none.
    static inline Event<Ref<EncounterDataTypeBase>> OnDynamicnEncounterStarts;
    static inline Event<Ref<EncounterDataTypeBase>> OnDynamicEncounterWins;
    static inline Event<Ref<EncounterDataTypeBase>> OnDynamicEncounterLose;
    static inline Event<> OnEncounterPauseFinished;  ///< The result is up.
    static inline Event<> OnEncounterUnPauseFinished;

    bool pauseTheGameWhenFinished = false;
    Ref<EncountersEndMenu> winMenu;
    Ref<EncountersEndMenu> failMenu;
    Ref<EncounterInGamePanel> encounterInGamePanel;
    Ref<UiGroup> blackoutCanvasGroup;
    Ref<CarController> currentPlayerCar;

    // The hooks with empty bodies meet the interface, so a derived controller overrides only the
    // ones it needs.
    void OnPopUpClose() override {}
    void OpenPopUpEncounterElement(Ref<EncounterDataTypeBase>) override {}
    void HandleOnAccept(Ref<EncounterDataTypeBase> data) override;
    void HandleOnRetry(Ref<EncounterDataTypeBase>) override {}
    void HandleOnResume(Ref<EncounterDataTypeBase> data) override;
    void HandleHittingGoal(Ref<EncounterDataTypeBase> data) override;
    void HandleClosePanel(Ref<EncounterDataTypeBase>) override {}
    void HandleFail(Ref<EncounterDataTypeBase> data) override;
    void SetEncounterData(Ref<EncounterDataTypeBase>, Ref<EncounterInteractionPointBase>) override {}
    void OnReset() override {}

    virtual void OnPlayerEnter();
    virtual void EncounterBlackout();
    virtual void OnFailEncounter() {}
    virtual void OnWinEncounter() {}

protected:
    void Start() override;
    void OnEnable() override;
};
