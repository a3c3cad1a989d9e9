#pragma once

#include "game/encounters/controllers/encounter_controller_base.hpp"

/// Passing a speed camera fast enough.
class CameraEncounterController final : public EncounterControllerBase {
public:
    static inline Event<> OnCameraEncounterFinished;  ///< After a win.
    static inline Event<> OnCameraEncounterResume;
};
