#pragma once

#include "engine/render/environment.hpp"

/// The light of the running scene at one moment, in a form that can be blended: the renderer's environment and the
/// real-time sun. A preset is applied whole, so a fade takes the scene's light before and after it and walks between.
struct LightingState {
    Environment environment;
    bool hasSun = false;
    Quat sunRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Color sunColor = kWhite;
    float sunIntensity = 1.0f;
    float sunShadowStrength = 1.0f;

    /// The scene as it is lit now.
    static LightingState Now();
    /// Lights the scene so.
    void Apply() const;
};

/// `t` of the way from one to the other. Textures cannot be mixed: the light map keeps the texture of whichever end
/// has the brighter lamps, and fades their light, so lamps come up on the night map and go out before the day one;
/// the reflection swaps halfway.
LightingState Blend(const LightingState& from, const LightingState& to, float t);
