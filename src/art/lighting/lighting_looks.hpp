#pragma once

#include "engine/render/environment.hpp"

class Light;
class SceneObject;

namespace art {

/// The sky, the air and the sun or moon of one time of day. A scene adds its own light map.
struct LightingLook {
    Environment environment;
    Quat sunRotation;
    Color sunColor;
    float sunIntensity = 1.0f;
    float shadowStrength = 1.0f;

    /// Makes this the current environment, and turns `sun` into its directional light.
    void Apply(Light& sun) const;
};

/// A warm low sun with cool shadows.
LightingLook LateAfternoon();
/// Deep blue under a moon. It casts no shadows, which pays for the lamps; those suit an intensity of about 3.
LightingLook ClearNight();

}  // namespace art
