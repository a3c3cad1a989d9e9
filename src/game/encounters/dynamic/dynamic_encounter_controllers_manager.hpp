#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "game/encounters/encounter_state.hpp"

class EncounterDataTypeBase;

/// Takes an unplanned police chase from its start to its result.
class DynamicEncounterControllersManager final : public ComponentSingleton<DynamicEncounterControllersManager> {
public:
    static inline Event<EncounterState, EncounterState> EncounterStateChanged;  ///< The new state and the old.
    static inline Event<> OnHideEncounterItemsMap;
    static inline Event<> OnShowEncounterItemsMap;
    static inline Event<Ref<EncounterDataTypeBase>> OnDynamicEncounterAccept;
    static inline Event<Ref<EncounterDataTypeBase>> OnDynamicEncounterSuccess;
    static inline Event<Ref<EncounterDataTypeBase>> OnDynamicEncounterFail;
    static inline Event<Ref<EncounterDataTypeBase>> OnDynamicEncounterResume;  ///< Empty when no chase ran.
    static inline Event<int> OnSetRep;
    static inline Event<int> OnSetCoins;

    EncounterState GetCurrentPlayerEncounterState() const { return _EncounterState; }

private:
    EncounterState _EncounterState = EncounterState::OpenForEncounter;
};
