#pragma once

#include "engine/scene/component.hpp"
#include "game/traffic/roads/minimap_routes.hpp"

/// Where a chase is offered.
class ChaseEncounterInteractionPoint final : public Component {
public:
    Ref<MinimapRoutes> minimapRoutesPoints;  ///< The police set out from its cells.
};

/// Where a race is offered.
class RaceEncounterInteractionPoint final : public Component {
public:
    List<Ref<Transform>> raceCarsTransforms;  ///< The rivals' start places, at the height of a car's root.
};
