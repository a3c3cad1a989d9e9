#pragma once

#include "game/encounters/controllers/encounter_controller_base.hpp"
#include "game/traffic/roads/minimap_routes.hpp"

class ChaseEncounterDataType;
class ChaseEncounterInteractionPoint;

/// Staying ahead of the police until the time is up.
class ChaseEncounterController final : public EncounterControllerBase {
public:
    static inline Event<ChaseEncounterDataType&, ChaseEncounterInteractionPoint&, Ref<MinimapRoutes>>
        OnChaseEncounterStart;
    static inline Event<> OnChaseEncounterEnd;
    static inline Event<float> OnFillBust;  ///< The bust bar from 0 to 1, or -1 for an empty one.
    static inline Event<float> OnSetTimer;  ///< At the offer, with the seconds to last.
};
