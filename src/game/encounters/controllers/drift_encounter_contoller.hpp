#pragma once

#include "game/encounters/controllers/encounter_controller_base.hpp"

/// Drifting for a score against the clock.
class DriftEncounterContoller final : public EncounterControllerBase {
public:
    static inline Event<float> OnSetDriftGoal;
    static inline Event<float> OnSetDriftScore;  ///< The running sum.
};
