#pragma once

#include "kits/car/car_wheel.hpp"

/// A wheel whose tyre heats as it spins or slides, from 1 to 10, and loses its stiffness by that factor.
class WheelColiderController final : public CarWheel {
public:
    void Frictions() override;

private:
    void AdvanceTemperature();
};
