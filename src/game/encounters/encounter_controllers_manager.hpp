#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "game/encounters/encounter_state.hpp"

class EncounterControllerBase;
class EncounterDataTypeBase;
class EncounterInteractionPointBase;
enum class GamePlayUIAction;

/// Takes a planned encounter from its offer to its result, and drives the controllers by these events. It runs no
/// encounter itself: it takes the tickets, pays and records a win, and brings the player back to free play.
class EncounterControllersManager final : public ComponentSingleton<EncounterControllersManager> {
public:
    static inline Event<EncounterState, EncounterState> EncounterStateChanged;  ///< The new state and the old.

    // The offer.
    /// With the point, which is empty when a control offers the encounter again.
    static inline Event<Ref<EncounterDataTypeBase>, Ref<EncounterInteractionPointBase>> OnEncounterEnterState;
    static inline Event<> ShowAdPanel;     ///< The player has no ticket for it.
    static inline Event<> OnExistCloseUI;  ///< The player has left the point.
    static inline Event<> OnClosePanels;   ///< A police chase has begun.

    // Accepting and retrying.
    static inline Event<> OnHideEncounterItemsMap;
    static inline Event<Ref<EncounterDataTypeBase>> OnEncounterAccept;
    static inline Event<> OnCloseEveryPopButton;
    static inline Event<> OnEncounterChangeSound;
    static inline Event<Ref<EncounterDataTypeBase>> OnEncounterRetry;

    // The result.
    static inline Event<int> OnAddingStreetCredits;
    static inline Event<int> OnSetRep;
    static inline Event<int> OnSetCoins;
    static inline Event<> OnOpenPlayerDataInfo;
    static inline Event<Ref<EncounterDataTypeBase>> OnEncounterSuccess;
    static inline Event<Ref<EncounterDataTypeBase>> OnEncounterWinWithType;  ///< The last event of a win.
    static inline Event<Ref<EncounterDataTypeBase>> OnEncounterFail;

    // Back to free play.
    static inline Event<> OnClosePlayerDataInfo;  ///< Also at a retry.
    static inline Event<> OnShowEncounterItemsMap;
    static inline Event<Ref<EncounterDataTypeBase>> OnEncounterResume;

    Ref<EncounterDataTypeBase> currentEncounterDataTypeBase;  ///< Of the point entered last; cleared at resume.
    Ref<EncounterInteractionPointBase> currentEncounterPoint;

    float rewardCoins = 0.0f;
    float rewardRep = 0.0f;
    float m_TimerForEndResult = 5.0f;
    bool startTimer = false;  ///< The end-result timer runs.
    bool isEncounterFinished = false;

    // Scene settings.
    float timerForEndResult = 5.0f;  ///< Seconds from a result back to free play.
    bool useTickets = false;
    int ticketsPerEncounter = 1;
    List<Ref<EncounterControllerBase>> enncountersWithNoAds;

    EncounterState GetCurrentPlayerEncounterState() const { return _EncounterState; }
    /// Raises EncounterStateChanged only on a real change.
    void SetCurrentPlayerEncounterState(EncounterState state);
    Ref<EncounterDataTypeBase> GetCurrentEncounterDataTypeBase() const { return currentEncounterDataTypeBase; }

    void SetCurrentEncounterDataTypeBase(Ref<EncounterDataTypeBase> definition,
                                         Ref<EncounterInteractionPointBase> point);
    void HandleClosePanel() { OnExistCloseUI.Raise(); }
    void HandleOnAccept();
    void StartEncounterWithRewardedTicket();
    void HandleOnRetry();
    void HandleHittingGoal(Ref<EncounterDataTypeBase> definition, EncounterControllerBase& controller);
    void HandlingWinningAfterAd();
    void HandleFail(Ref<EncounterDataTypeBase> definition, EncounterControllerBase& controller);
    void HandleFailAfterAds();
    void HandleOnResume();
    void DelayedAdsAfterSomeTime(float seconds);

    /// For controls: back to open, announced even when it was open already.
    void ChangeEncounterState();
    void OnResetFreeMode() { ChangeEncounterState(); }
    /// For controls: offers the current encounter again without a point, and accepts it.
    void DyanmicEncounterController();

private:
    void OnEnable() override;
    void Start() override { m_TimerForEndResult = timerForEndResult; }
    void Update() override;

    void HandleGamePlayButtonAction(GamePlayUIAction action);
    void HandleDynamicStateChanged(EncounterState state, EncounterState old);
    void TakeTickets() const;
    void StartEndResultTimer();
    bool ShowsAdsAfter(const EncounterControllerBase& controller) const;

    EncounterState _EncounterState = EncounterState::OpenForEncounter;
    EncounterState _oldState = EncounterState::OpenForEncounter;
};
