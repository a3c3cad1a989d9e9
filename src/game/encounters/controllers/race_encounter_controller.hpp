#pragma once

#include "game/encounters/controllers/encounter_controller_base.hpp"

class RaceEncounterDataType;
class RaceEncounterInteractionPoint;

/// Racing rivals to a finish line.
class RaceEncounterController final : public EncounterControllerBase {
public:
    static inline Event<RaceEncounterDataType&, RaceEncounterInteractionPoint&> OnRaceEncounterStart;
    static inline Event<> OnRaceEncounterStopMoving;  ///< The racers are to wait for the count-down.
    static inline Event<> ClearList;                  ///< The finish line is to forget its arrivals.
    static inline Event<> OnRaceEncounterEnd;
};
