#pragma once

#include "engine/scene/template.hpp"
#include "game/encounters/definitions/encounter_data_type_base.hpp"

/// Passing a speed camera fast enough.
class CameraEncounterDataType final : public EncounterDataTypeBase, public EncounterRewardFactors {
public:
    std::string finishedTextPanel = "SPEED TRAP";  ///< Over the measured speed.
    float speedToHit = 100.0f;                     ///< km/h at which the trap is beaten.
    float minimumSpeedToHit = 60.0f;               ///< km/h from which the flash and the speed show.

    void SetCoinsAndRep() { Derive(speedToHit * valuePerSec, *this); }

    FIELDS_AFTER(EncounterDataTypeBase, finishedTextPanel, valuePerSec, valueEncounterCoins, valueEncounterRep,
                 AtLeast(speedToHit, 1), AtLeast(minimumSpeedToHit, 0))
};

/// Driving through a course of gates against the clock.
class CheckPointEncounterDataType final : public EncounterDataTypeBase, public EncounterRewardFactors {
public:
    EncounterCourse course;  ///< The scene makes `checkPointEncounterPointersController` from it.
    Template checkPointEncounterPointersController;  ///< With a CheckPointEncounterPointersController on its root.
    int howManyPointsToHit = 5;                      ///< Gates to pass.
    float time = 60.0f;                              ///< Seconds.

    void SetCoinsAndRep() { Derive(time * valuePerSec, *this); }

    FIELDS_AFTER(EncounterDataTypeBase, valuePerSec, valueEncounterCoins, valueEncounterRep, course,
                 InRange(howManyPointsToHit, 1, 40), AtLeast(time, 1))
};

/// Drifting to a score against the clock.
class DriftEnounterDataType final : public EncounterDataTypeBase, public EncounterRewardFactors {
public:
    float driftGoal = 2000.0f;           ///< Score to reach.
    float driftTimeToStartWith = 60.0f;  ///< Seconds.

    void SetCoinsAndRep() { Derive(driftTimeToStartWith * valuePerSec, *this); }

    FIELDS_AFTER(EncounterDataTypeBase, valuePerSec, valueEncounterCoins, valueEncounterRep, AtLeast(driftGoal, 1),
                 AtLeast(driftTimeToStartWith, 1))
};

/// The police chase that ramming a patrol car sets off.
class DynamicChaseDataType final : public EncounterDataTypeBase, public EncounterRewardFactors {
public:
    static constexpr std::string_view kPath = "encounters/dynamic_chase";
    float time = 60.0f;                    ///< The length that the reward is derived from.
    float amountOfTimeToGetCaught = 3.0f;  ///< Seconds with police near, without a break, that end it.
    float cooldown = 5.0f;                 ///< The police's cool-down after a bust.

    void SetCoinsAndRep() { Derive(time * valuePerSec, *this); }

    FIELDS_AFTER(EncounterDataTypeBase, valuePerSec, valueEncounterCoins, valueEncounterRep, AtLeast(time, 1),
                 AtLeast(amountOfTimeToGetCaught, 0.1f), AtLeast(cooldown, 0))
};
