#pragma once

#include "engine/scene/component.hpp"

/// A place in the city that offers an encounter.
class EncounterInteractionPointBase : public Component {
public:
    float currentDistance = 0.0f;   ///< Metres to the player's car.
    bool isThisTheClosest = false;  ///< Kept by the car's EncounterChecker.
};
