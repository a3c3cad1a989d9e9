#pragma once

#include "engine/scene/component.hpp"

class PathCompleteCounter;

/// The pool of the rivals in a race.
class AIRacingController final : public Component {
public:
    static inline Event<PathCompleteCounter&> OnAddRaceCars;  ///< Once for each racer placed.
};
