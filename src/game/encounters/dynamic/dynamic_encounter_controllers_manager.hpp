#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "game/encounters/encounter_state.hpp"

class EncounterDataTypeBase;
enum class GamePlayUIAction;

/// Takes an unplanned police chase from its start to its result: a small twin of the planned encounters' manager,
/// with a state, a payment and an end-result timer of its own.
class DynamicEncounterControllersManager final : public ComponentSingleton<DynamicEncounterControllersManager> {
public:
    static inline Event<EncounterState, EncounterState> EncounterStateChanged;  ///< The new state and the old.
    static inline Event<> OnHideEncounterItemsMap;
    static inline Event<> OnShowEncounterItemsMap;
    static inline Event<Ref<EncounterDataTypeBase>> OnDynamicEncounterAccept;  ///< Never raised: a chase just begins.
    static inline Event<Ref<EncounterDataTypeBase>> OnDynamicEncounterSuccess;
    static inline Event<Ref<EncounterDataTypeBase>> OnDynamicEncounterFail;
    static inline Event<Ref<EncounterDataTypeBase>> OnDynamicEncounterResume;  ///< Empty when no chase ran.
    static inline Event<int> OnSetRep;
    static inline Event<int> OnSetCoins;
    static inline Event<> OnEncounterFinished;

    Ref<EncounterDataTypeBase> currentEncounterDataTypeBase;
    float rewardCoins = 0.0f;
    float rewardRep = 0.0f;
    float m_TimerForEndResult = 5.0f;
    bool startTimer = false;
    bool isEncounterFinished = false;
    float timerForEndResult = 5.0f;  ///< Seconds from a result back to free play.

    EncounterState GetCurrentPlayerEncounterState() const { return _DynamicEncounterState; }
    void SetCurrentPlayerEncounterState(EncounterState state);

    void HandleOnAccept(Ref<EncounterDataTypeBase> definition);
    void TestHandleHittingGoal(Ref<EncounterDataTypeBase> definition);
    void TestHandleFail(Ref<EncounterDataTypeBase> definition);
    /// For controls: the same steps as the two above, on the current chase.
    void HandleHittingGoal() { TestHandleHittingGoal(currentEncounterDataTypeBase); }
    void HandleFail();
    void HandlingWinningAfterAd();
    void HandleFailAfterAds();
    void HandleOnResume();
    void DelayedAdsAfterSomeTime(float seconds);

private:
    void OnEnable() override;
    void Start() override { m_TimerForEndResult = timerForEndResult; }
    void Update() override;
    void HandleGamePlayButtonAction(GamePlayUIAction action);
    void StartEndResultTimer();

    EncounterState _DynamicEncounterState = EncounterState::OpenForEncounter;
    EncounterState _DynamicoldState = EncounterState::OpenForEncounter;
};
