#pragma once

#include "game/core/singletons/component_singleton.hpp"

class EncounterInteractionPointBase;

/// The older encounter manager, to which the audio-source layer still listens.
class EncounterGamePlayManager final : public ComponentSingleton<EncounterGamePlayManager> {
public:
    static inline Event<EncounterInteractionPointBase&> OnEncounterWin;
    static inline Event<> OnEncounterLose;
    static inline Event<> OnEncounterChangeSound;
    static inline Event<> OnEncounterFinished;
};
