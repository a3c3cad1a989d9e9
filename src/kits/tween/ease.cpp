/*
 * Maps the share of time gone to the share of change made, with curves that run from 0 to 1.
 */
#include "kits/tween/ease.hpp"

#include "engine/core/math.hpp"

namespace {

/// The pull that makes OutBack's overshoot ten per cent.
constexpr float kBackPull = 1.70158f;

float Cube(float value) { return value * value * value; }

}  // namespace

float Eased(Ease ease, float t) {
    const float left = 1.0f - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return Square(t);
        case Ease::OutQuad: return 1.0f - Square(left);
        // The second half is the first one mirrored, and both give 0.5 in the middle. At t = 0.25
        // the result is 0.125, at 0.75 it is 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * Square(t) : 1.0f - 2.0f * Square(left);
        case Ease::OutCubic: return 1.0f - Cube(left);
        case Ease::InOutCubic: return t < 0.5f ? 4.0f * Cube(t) : 1.0f - 4.0f * Cube(left);
        case Ease::OutSine: return std::sin(0.5f * kPi * t);
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(kPi * t);
        case Ease::OutBack: return 1.0f - (kBackPull + 1.0f) * Cube(left) + kBackPull * Square(left);
    }
    // A value outside the enum is treated as linear.
    return t;
}
