#pragma once

#include "kits/car/drivetrain_internal.hpp"
#include "kits/car/slide_assist_internal.hpp"

#include <array>

/// One physics step of a car: suspension, steering, drive and brakes, tyres, and the aids on top.
class CarDynamics {
public:
    explicit CarDynamics(CarController& owner) : drivetrain(owner), car(owner), slide(owner) {}

    void Reset();
    void Step(float seconds);

    Drivetrain drivetrain;

private:
    /// Left then right, front then rear.
    using Tyres = std::array<Tyre, 4>;

    void Measure();
    BodyMotion ReadBody() const;
    void FindGround(CarWheel& wheel) const;
    void LoadSprings(const BodyMotion& body, Tyres& tyres) const;
    void Steer(Tyres& tyres);
    void DriveAndBrake(Tyres& tyres, float push) const;
    void Stabilise(BodyMotion& body, float seconds) const;
    void Resist(BodyMotion& body, float seconds) const;
    void ReportWheels();
    void Settle(float seconds);

    bool IsOverturned() const;
    /// What is left of it after the brakes, which win.
    float Throttle() const;
    /// Metres a second, the way that the car is in gear for.
    float RoadSpeed() const;
    float DrivenRimSpeed() const;
    float SpeedLimit() const;
    float FrontDriveShare() const;
    float Wheelbase() const;
    /// m/s² that the front tyres can turn the car with.
    float CorneringLimit() const;

    CarController& car;
    SlideAssist slide;
    float timeStill = 0.0f;
    float timeOverturned = 0.0f;
    float lastSteer = 0.0f;       ///< Of the steering input, at the last step.
    float timeSinceEased = 1.0f;  ///< Seconds since the steering last came back towards straight.
};
