#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/light_map.hpp"
#include "engine/render/texture.hpp"

#include <functional>

/// The sky's colours are the ones that appear on screen. Its sun or moon stands where the directional light comes from.
struct Sky {
    Color zenith{0.24f, 0.47f, 0.82f};
    Color horizon{0.80f, 0.85f, 0.90f};  ///< Also the colour of the fog.
    Color glow{1.0f, 0.88f, 0.68f};      ///< Low in the sky around the sun.
    Color disc{1.0f, 0.98f, 0.90f};
    float discRadius = 1.7f;  ///< Degrees.
    Color cloudLit{1.0f, 0.96f, 0.90f};
    Color cloudShade{0.68f, 0.73f, 0.85f};
    float cloudCover = 0.45f;  ///< 0 is clear, 1 overcast.
    float stars = 0.0f;        ///< Brightness, 0..1.
    /// Seen only in reflections: the land, and the roofs that stand around the horizon.
    Color ground{0.25f, 0.25f, 0.28f};
    Color skyline{0.42f, 0.43f, 0.50f};

    float townLights = 0.0f;      ///< The brightness of lit streets along the mirrored horizon.
    float reflectionGain = 1.1f;  ///< Above 1 the mirrored sky is brighter than the seen one, which flatters paint.

    bool operator==(const Sky&) const = default;
};

/// The light and air of the world, apart from its `Light` components. Scenes and lighting presets assign it whole.
struct Environment {
    Sky sky;
    Color ambientAbove{0.58f, 0.66f, 0.82f};  ///< The light on a shaded floor.
    Color ambientBelow{0.52f, 0.48f, 0.46f};  ///< The light on a ceiling.
    float fogStart = 40.0f;                   ///< Metres.
    float fogEnd = 700.0f;                    ///< Metres; things this far are the colour of the sky.
    float exposure = 1.0f;
    float night = 0.0f;     ///< 0..1. Shaders read it as `uNight`, to light their windows and signs.
    float bloom = 0.6f;     ///< How much the brightest things bleed.
    float vignette = 0.2f;  ///< How much the corners darken, 0..1.
    LightMap lightMap;
    TexturePtr reflection;  ///< From `MakeReflection`. When empty, glossy things mirror the sky.
};

/// A panorama for glossy things to mirror, such as a showroom's soft boxes. `radianceAlong` gives linear light, 0..4.
TexturePtr MakeReflection(const std::function<Vec3(const Vec3& direction)>& radianceAlong);

/// The linear light of a colour as written in hex. The renderer's gamma is 2, so that encoding is a square root.
inline Vec3 ToLinear(const Color& color) { return {color.r * color.r, color.g * color.g, color.b * color.b}; }

namespace render {

Environment& CurrentEnvironment();

}  // namespace render
