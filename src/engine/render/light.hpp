#pragma once

#include "engine/core/color.hpp"
#include "engine/render/listed.hpp"

/// A light that can move; it shines along its object's z axis. Lamps that stand still belong in the `LightMap`, since
/// each draw takes only the few point and spot lights nearest to the camera.
class Light final : public Listed<Light> {
public:
    enum class Type {
        Directional,  ///< The sun or the moon. The one enabled last counts.
        Point,
        Spot,
    };

    Type type = Type::Point;
    Color color = kWhite;
    float intensity = 1.0f;
    float range = 10.0f;          ///< Metres at which a point or spot light has faded to nothing.
    float spotAngle = 60.0f;      ///< Degrees, across the whole cone.
    float shadowStrength = 1.0f;  ///< Directional lights only. At 0 shadows cost nothing.
};
