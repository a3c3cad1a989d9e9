#pragma once

#include "game/encounters/definitions/encounter_data_type_base.hpp"

/// Staying free of the police until the clock runs out.
class ChaseEncounterDataType final : public EncounterDataTypeBase, public EncounterRewardFactors {
public:
    float policeStars = 1.0f;              ///< The strength of the police.
    int numberOfCars = 1;                  ///< Police cars that give chase.
    float time = 30.0f;                    ///< Seconds to last.
    float amountOfTimeToGetCaught = 3.0f;  ///< Seconds with police near, without a break, that end it.

    /// Also sets `time`, at 30 seconds a star.
    void SetCoinsAndRep();

    FIELDS_AFTER(EncounterDataTypeBase, valuePerSec, valueEncounterCoins, valueEncounterRep, AtLeast(policeStars, 0),
                 InRange(numberOfCars, 1, 6), AtLeast(time, 1), AtLeast(amountOfTimeToGetCaught, 0.1f))
};
