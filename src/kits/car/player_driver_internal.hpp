#pragma once

#include "kits/car/car_controller.hpp"

/// Turns keys and buttons, which are either down or up, into pedals and steering that a car can be driven finely by.
class PlayerDriver {
public:
    explicit PlayerDriver(CarController& driven) : car(driven) {}

    void Drive(float seconds);
    /// Hands off, and the handbrake on.
    void LetGo();

private:
    void ChooseDirection(const DriverInputs& wanted, float seconds);
    void Ramp(const DriverInputs& wanted, float seconds);

    CarController& car;
    float timeStopped = kInfinity;
};
