/*
 * Paints lamp light and shade into a grid of 16-bit texels over the ground, then turns the grid
 * into a texture. Pools and glows add to the colour while darkening lowers alpha alone, and all of
 * them reach their texels through PaintAround. Build leaves the grid as it was, so painting may go
 * on afterwards.
 */
#include "engine/render/light_map.hpp"

#include "engine/render/environment.hpp"

namespace {

constexpr float kFull = 65535.0f;

}  // namespace

// Rounding up keeps texels at least as fine as asked: 10 metres at 0.25 per metre make 3, not 2.5.
// Alpha starts full, which is open sky.
LightMapPainter::LightMapPainter(const Vec2& origin, const Vec2& size, float texelsPerMetre, bool repeat)
    : origin(origin),
      size(size),
      count(glm::max(glm::ivec2(glm::ceil(size * texelsPerMetre)), 1)),
      repeat(repeat),
      texels(static_cast<std::size_t>(count.x) * count.y, glm::u16vec4(0, 0, 0, kFull)) {}

/// Calls `paint(texel, away)` within `reach` of the rectangle; `away` is 0 inside it and 1 at that reach.
template <class Paint>
void LightMapPainter::PaintAround(const Vec2& low, const Vec2& high, float reach, const Paint& paint) {
    const Vec2 texelSize = size / Vec2(count);
    glm::ivec2 first(glm::floor((low - reach - origin) / texelSize));
    glm::ivec2 last(glm::floor((high + reach - origin) / texelSize));
    if (!repeat) {
        first = glm::max(first, 0);
        last = glm::min(last, count - 1);
    }
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 point = origin + (Vec2(x, y) + 0.5f) * texelSize;
            const float distance = glm::distance(point, glm::clamp(point, low, high));
            if (distance >= reach) continue;
            // % keeps the sign, so a second one is needed: with a count of 8, -3 stays -3, then
            // becomes 5.
            const glm::ivec2 wrapped = (glm::ivec2(x, y) % count + count) % count;
            glm::u16vec4& stored = texels[static_cast<std::size_t>(wrapped.y) * count.x + wrapped.x];
            Vec4 texel = Vec4(stored) / kFull;
            paint(texel, distance / reach);
            stored = glm::u16vec4(glm::clamp(texel, 0.0f, 1.0f) * kFull + 0.5f);
        }
    }
}

void LightMapPainter::AddPool(const Vec2& center, float radius, const Color& color, float strength) {
    AddGlow(center, center, radius, color, strength);
}

void LightMapPainter::AddGlow(const Vec2& low, const Vec2& high, float reach, const Color& color, float strength) {
    const Vec4 light(ToLinear(color) * strength, 0.0f);
    PaintAround(low, high, reach, [&](Vec4& texel, float away) {
        const float span = away * away;
        // Halfway out, span is 0.25 and the light 0.5625 / 2, about 0.28.
        texel += light * ((1.0f - span) * (1.0f - span) / (1.0f + 4.0f * span));
    });
}

void LightMapPainter::Darken(const Vec2& low, const Vec2& high, float reach, float strength) {
    PaintAround(low, high, reach, [&](Vec4& texel, float away) {
        // Taking the minimum keeps overlapping shades from adding up.
        texel.w = std::min(texel.w, 1.0f - strength * (1.0f - away) * (1.0f - away));
    });
}

LightMap LightMapPainter::Build(float lampIntensity) const {
    Bitmap bitmap(count.x, count.y);
    for (std::size_t i = 0; i < texels.size(); ++i) {
        // The shader squares this again; the root spends more of the 8 bits on dim light.
        const Vec3 stored = glm::sqrt(Vec3(texels[i]) / kFull);
        bitmap.pixels[i] = ToRgba8({stored.x, stored.y, stored.z, texels[i].w / kFull});
    }
    return {Texture::Create(std::move(bitmap), {.repeat = repeat}), origin, size, lampIntensity};
}
