#pragma once

#include "engine/assets/data_asset.hpp"
#include "engine/core/math.hpp"

/// What gives a car its character on the road, apart from its size and its engine.
struct CarHandlingTuning {
    float frontDriveShare = 0.4f;  ///< Of the torque, with all wheels driven.
    /// From engine torque to the road. It lets each car's torque figure be chosen for its stat bar.
    float drivelineGain = 0.85f;
    float maxAcceleration = 9.0f;  ///< m/s²; more torque than this needs is held back, so any engine stays drivable.
    float braking = 12.5f;         ///< m/s² at full brake, where the tyres allow it.
    float reverseSpeed = 35.0f;    ///< km/h.
    float shiftTime = 0.16f;       ///< Seconds without drive in an upshift.
    float boostGain = 1.8f;        ///< Multiplies the torque at full boost.
    /// Metres below the centre of mass at which the tyres push. More gives more roll and dive; it is kept well short
    /// of the real height, so that no grip can tip the car.
    float rollLever = 0.3f;
    float antiRoll = 0.5f;       ///< The bars' rate, as a share of the springs'.
    float slideAngle = 36.0f;    ///< Degrees of a fully held drift.
    float slideTurning = 10.0f;  ///< m/s² with which such a drift bends the car's path.

    FIELDS(InRange(frontDriveShare, 0, 1), InRange(drivelineGain, 0.01f, 10), InRange(maxAcceleration, 1, 20),
           InRange(braking, 1, 30), InRange(reverseSpeed, 5, 100), InRange(shiftTime, 0, 1), InRange(boostGain, 1, 5),
           InRange(rollLever, 0, 0.45f), InRange(antiRoll, 0, 2), InRange(slideAngle, 20, 60),
           InRange(slideTurning, 4, 20))
};

/// All in which one car differs from another on the road; BuildChassis makes a car of it. Lengths are metres.
/// The defaults are a small hatchback.
struct CarTuning {
    float mass = 1200.0f;           ///< Kilograms.
    Vec3 size{1.76f, 1.42f, 3.9f};  ///< Width, height from the road to the roof, and length.
    float bodyShift = 0.0f;         ///< How far the middle of the body lies ahead of the middle of the wheelbase.
    float groundClearance = 0.24f;  ///< Of the collider, which has to clear kerbs.
    float wheelbase = 2.48f;
    float track = 1.52f;
    float wheelRadius = 0.32f;
    float centerOfMassHeight = 0.48f;

    float springFrequency = 1.5f;  ///< Hertz.
    float dampingRatio = 0.5f;
    float grip = 1.2f;           ///< The tyres' friction coefficient.
    float rearGripBias = 1.12f;  ///< Above 1 the front lets go first, which keeps the car stable.
    float steerLock = 38.0f;     ///< Degrees at rest.

    float maxspeed = 160.0f;         ///< km/h. An upgraded car's stats replace this and the torque.
    float maxEngineTorque = 150.0f;  ///< Newton metres.
    float maxEngineTorqueAtRPM = 5000.0f;
    float minEngineRPM = 900.0f;
    float maxEngineRPM = 7000.0f;

    CarHandlingTuning handling;

    FIELDS(InRange(mass, 300, 20'000), size, bodyShift, InRange(groundClearance, 0.1f, 0.6f),
           InRange(wheelbase, 1.5f, 8), InRange(track, 1, 3), InRange(wheelRadius, 0.2f, 0.8f),
           InRange(centerOfMassHeight, 0.3f, 1), InRange(springFrequency, 1, 2.2f), InRange(dampingRatio, 0.2f, 0.8f),
           InRange(grip, 0.5f, 2), InRange(rearGripBias, 0.8f, 1.5f), InRange(steerLock, 20, 50),
           InRange(maxspeed, 10, 500), AtLeast(maxEngineTorque, 1), AtLeast(maxEngineTorqueAtRPM, 1000),
           InRange(minEngineRPM, 300, 2000), InRange(maxEngineRPM, 3000, 12'000), handling)
};

/// A tuning record as a file of content.
class CarTuningAsset final : public DataAsset, public CarTuning {};
