#pragma once

#include "game/encounters/dynamic/dynamic_encounter_controller_base.hpp"
#include "game/traffic/roads/minimap_routes.hpp"

class ChaseEncounterDataType;
class ChaseEncounterInteractionPoint;

/// The police chase that heat sets off.
class DynamicChaseController final : public DynamicEncounterControllerBase {
public:
    static inline Event<bool> OnChaseStarted;    ///< Whether one runs.
    static inline Event<bool> OnChaseCanStarts;  ///< Whether one may begin.
    static inline Event<bool, float> OnBusted;   ///< With the metres at which police cars go back to their pool.
    static inline Event<float> OnFillBust;       ///< The bust bar from 0 to 1, or -1 with no police near.
    static inline Event<> OnFinished;
    static inline Event<ChaseEncounterDataType&, ChaseEncounterInteractionPoint&, Ref<MinimapRoutes>>
        OnChaseEncounterStart;
};
