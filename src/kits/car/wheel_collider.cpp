/*
 * Computes grip from slip: at the defaults, half the extremum slip already yields 0.75.
 */
#include "kits/car/wheel_collider.hpp"

float WheelFrictionCurve::Evaluate(float slip) const {
    if (slip < extremumSlip) return extremumValue * (1.0f - Square(1.0f - slip / extremumSlip));
    return Lerp(extremumValue, asymptoteValue, SmoothStep(extremumSlip, asymptoteSlip, slip));
}
