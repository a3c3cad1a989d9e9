#pragma once

#include "engine/scene/component.hpp"

/// Shows the challenges of the next tier.
class NexTierUiController final : public Component {
public:
    static inline Event<> OnCameraShake;
};
