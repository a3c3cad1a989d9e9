#pragma once

#include "engine/scene/component.hpp"

/// Notices the player's car rushing past something.
class CarPassing final : public Component {
public:
    static inline Event<> OnPassingThrough;
};
