#pragma once

#include "game/encounters/controllers/encounter_controller_base.hpp"

/// Passing a course of gates against the clock.
class CheckpointEncounterController final : public EncounterControllerBase {
public:
    static inline Event<> OnCheckPointEncounterStart;
    static inline Event<> OnCheckPointEncounterEnd;  ///< At a win only.
    static inline Event<int> OnSetCheckPointGoalToGet;
    static inline Event<int> OnSetCurrentCheckPointsValue;
    static inline Event<> OnHittingGoal;  ///< The last gate is counted.
    static inline Event<> OnOpenNextPoint;
};
