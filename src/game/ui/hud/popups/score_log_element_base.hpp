#pragma once

#include "engine/scene/component.hpp"

/// The base of every score popup.
class ScoreLogElementBase : public Component {
public:
    static inline Event<> OnKillPlaySound;  ///< A popup begins to leave.
};
