#pragma once

#include "engine/scene/component.hpp"

class EncounterDataTypeBase;

/// The base of an encounter that begins without an offer.
class DynamicEncounterControllerBase : public Component {
public:
    static inline Event<Ref<EncounterDataTypeBase>> OnDynamicnEncounterStarts;
    static inline Event<Ref<EncounterDataTypeBase>> OnDynamicEncounterWins;
    static inline Event<Ref<EncounterDataTypeBase>> OnDynamicEncounterLose;
    static inline Event<> OnEncounterPauseFinished;  ///< The result is up.
    static inline Event<> OnEncounterUnPauseFinished;
};
