#pragma once

/// Where a driver's pedals and wheel stand; each from 0 to 1, and the steering from -1 (left) to 1.
struct DriverInputs {
    float throttleInput = 0.0f;
    float brakeInput = 0.0f;
    float reverseInput = 0.0f;  ///< The brake pedal in its second job, as the throttle for backing up.
    float handbrakeInput = 0.0f;
    float steerInput = 0.0f;
    float boostInput = 0.0f;
};
