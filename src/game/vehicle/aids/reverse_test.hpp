#pragma once

#include "engine/scene/component.hpp"

/// Keeps the on-screen reverse pedal within 0..1 on the player's car.
class ReverseTest final : public Component {
private:
    void Update() override;
};
