#pragma once

#include "engine/core/math.hpp"

#include <array>

/// Light arriving at a point from all around, to the second order: nine coefficients of linear colour. Evaluating it
/// along a normal gives the light that a surface facing that way receives, in the units of a light's intensity.
struct SphericalHarmonicsL2 {
    static constexpr int kCoefficients = 9;

    std::array<Vec3, kCoefficients> coefficients{};

    /// A light from far away, arriving from `towardsLight`, of that linear colour and intensity.
    void AddDirectionalLight(const Vec3& towardsLight, const Vec3& linearColor, float intensity);
    /// Light that runs from `below` straight down to `above` straight up, linearly in the height of the normal.
    static SphericalHarmonicsL2 Hemisphere(const Vec3& above, const Vec3& below);

    /// Never below zero.
    Vec3 Evaluate(const Vec3& normal) const;

    bool operator==(const SphericalHarmonicsL2&) const = default;
};
