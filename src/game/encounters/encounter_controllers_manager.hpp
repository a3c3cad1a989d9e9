#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "game/encounters/encounter_state.hpp"

class EncounterDataTypeBase;
class EncounterInteractionPointBase;

/// Takes a planned encounter from its offer to its result, and drives the controllers by these events.
class EncounterControllersManager final : public ComponentSingleton<EncounterControllersManager> {
public:
    static inline Event<EncounterState, EncounterState> EncounterStateChanged;  ///< The new state and the old.

    // The offer.
    static inline Event<Ref<EncounterDataTypeBase>, EncounterInteractionPointBase&> OnEncounterEnterState;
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

    EncounterState GetCurrentPlayerEncounterState() const { return _EncounterState; }

private:
    EncounterState _EncounterState = EncounterState::OpenForEncounter;
};
