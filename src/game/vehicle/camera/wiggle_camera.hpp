#pragma once

#include "engine/scene/component.hpp"

/// Keeps its object drifting gently, like a camera that is held by hand.
class WiggleCamera final : public Component {
public:
    float duration = 2.0f;  ///< Game seconds of each shake.
    float strangth = 0.1f;  ///< Metres, at the most.
    float randomness = 90.0f;
    int vibrato = 1;
    bool snapping = false;
    bool fadeout = false;

private:
    void Start() override { Shake(); }
    void Shake();
};
