#pragma once

#include "engine/scene/component.hpp"

/// Tracks the challenges of the player's tier.
class TierHandler final : public Component {
public:
    static inline Event<> OnTierFinished;  ///< Each time the tier is found complete.
    static inline Event<> OnNextTierGA;    ///< After the switch to the next tier.
};
