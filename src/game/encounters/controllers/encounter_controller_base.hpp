#pragma once

#include "engine/scene/component.hpp"

class EncounterDataTypeBase;

/// What the controllers of all kinds of planned encounter share.
class EncounterControllerBase : public Component {
public:
    static inline Event<> OnEncounterPauseFinished;  ///< The result is up, and the car is to be held.
    static inline Event<> OnEncounterUnPauseFinished;
    static inline Event<Ref<EncounterDataTypeBase>, EncounterControllerBase&> OnEncounterWins;
    static inline Event<Ref<EncounterDataTypeBase>, EncounterControllerBase&> OnEncounterLose;
    static inline Event<> OnEnableTrafficBotsArounds;
    static inline Event<> OnDisableTrafficBotsArounds;  ///< Traffic is to leave while the encounter runs.
    static inline Event<> OnCloseAccept;                ///< The offer has gone.
};
