#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

#include <vector>

/// Baked light, laid over the world from above: any number of lamps for the price of one texture read. Its colour is
/// the lamp light that reaches the ground, and its alpha is how open the ground is to the sky.
struct LightMap {
    TexturePtr texture;           ///< May be empty.
    Vec2 origin{0.0f};            ///< The world's x and z at the texture's lower left corner.
    Vec2 size{1.0f};              ///< Metres.
    float lampIntensity = 0.0f;   ///< The light of a white texel. At 0 lamps cost nothing, and the darkening stays.
    float lampHeight = 7.0f;      ///< Metres: where glossy things see the lamps mirrored.
    float lampReach = 12.0f;      ///< Metres up a wall at which the lamp light has gone.
    float darkeningReach = 3.0f;  ///< Metres up a wall at which the darkening has gone.
};

/// Paints a `LightMap`. Points are the world's (x, z).
class LightMapPainter {
public:
    /// With `repeat` the map tiles the world, and what is painted over one edge comes in at the other.
    LightMapPainter(const Vec2& origin, const Vec2& size, float texelsPerMetre, bool repeat = false);

    /// A pool of light that has faded to nothing at `radius`. Glossy ground mirrors those of a strength near 1.
    void AddPool(const Vec2& center, float radius, const Color& color, float strength = 1.0f);
    /// Even light over a rectangle, fading out over `reach` metres around it: a shop front's spill, a lit tunnel.
    void AddGlow(const Vec2& low, const Vec2& high, float reach, const Color& color, float strength = 1.0f);
    /// Takes `strength` (0..1) of the sky's light from a rectangle, and less and less over `reach` metres around it.
    void Darken(const Vec2& low, const Vec2& high, float reach, float strength);

    LightMap Build(float lampIntensity) const;

private:
    template <class Paint>
    void PaintAround(const Vec2& low, const Vec2& high, float reach, const Paint& paint);

    Vec2 origin;
    Vec2 size;
    glm::ivec2 count;
    bool repeat;
    std::vector<glm::u16vec4> texels;  ///< Fixed point: a city's worth of floats would be the largest thing in memory.
};
