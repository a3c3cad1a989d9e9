#pragma once

#include "engine/scene/component.hpp"

/// Pairs a car with its park spot and with the mission's target.
class CarId final : public Component {
public:
    int carID = 0;
};
