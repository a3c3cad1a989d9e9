#pragma once

#include "engine/scene/component.hpp"

/// Counts the hits that a player's car takes.
class DamageCounter final : public Component {
public:
    static inline Event<> onCarHits;
    static inline Event<> onCarOverHits;  ///< The last life is gone.
};
