#pragma once

#include "engine/core/color.hpp"

#include <vector>

/// A colour over a time from 0 to 1. Colour and alpha have keys of their own, in any order; it holds its end values
/// outside them, and is opaque white without any.
struct ColorGradient {
    struct ColorKey {
        Color color;
        float time = 0.0f;
    };

    struct AlphaKey {
        float alpha = 1.0f;
        float time = 0.0f;
    };

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;

    static ColorGradient Between(const Color& from, const Color& to);
    /// White that has appeared by `peak` and then fades away.
    static ColorGradient FadeInOut(float peak = 0.15f);

    Color Evaluate(float time) const;
};
