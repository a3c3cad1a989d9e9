#pragma once

#include "kits/car/car_controller.hpp"

/// The engine and its automatic gearbox. Speeds are metres a second, along the way that the car is in gear for.
class Drivetrain {
public:
    explicit Drivetrain(CarController& owner) : car(owner) {}

    void InitGears();
    void ChangeGear(int gear);
    void Reset();

    /// Shifts and revs; returns the push at the road in newtons. The push fades out at `speedLimit`.
    float Step(float throttle, float roadSpeed, float rimSpeed, float speedLimit, float seconds);
    /// Newtons.
    float AirDrag(float speed) const;

private:
    /// At the red line.
    float TopSpeedIn(int gear) const;
    float TorqueAt(float rpm) const;
    float FullPush(int gear, float rpm) const;
    void Shift(float roadSpeed, float seconds);
    void Rev(float throttle, float rimSpeed, float seconds);

    CarController& car;
    std::vector<float> gearSpeeds;
    float gearedFor = 0.0f;  ///< km/h.
    float timeInGear = 0.0f;
    float recentLoad = 0.0f;
};
