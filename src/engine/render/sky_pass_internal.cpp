/*
 * Draws the sky over the whole screen in a shader, and works out a similar sky on the CPU as a
 * picture for reflections. Both read one tile of cloud noise, made in the constructor: the shader
 * as a repeating texture, the CPU as the bitmap kept beside it. Reflection holds on to its last
 * picture between calls. The projection of the clouds is written out on both sides, so a change to
 * one needs the same change in the other.
 */
#include "engine/render/sky_pass_internal.hpp"

#include "engine/core/random.hpp"
#include "engine/render/glsl_internal.hpp"

#include <glm/gtc/type_ptr.hpp>

namespace render {
namespace {

constexpr int kCloudPixels = 256;

// Vertices 0 to 3 give the corners of the screen: 2 becomes (0, 1) and so (-1, 1). With z equal to
// w the depth is 1, the far plane.
constexpr const char* kVertexSource = R"(
uniform mat4 uFromClip;
out vec3 vRay;
void main() {
    gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0, 1.0, 1.0);
    vRay = (uFromClip * gl_Position).xyz;
}
)";

constexpr const char* kFragmentSource = R"(
uniform sampler2D uClouds;
uniform vec4 uDisc;        // w: 1 / radius^2, in radians.
uniform vec4 uCloudLit;    // w: the density at which clouds begin.
uniform vec4 uCloudShade;  // w: the stars' brightness.
uniform float uLeastAlpha;
in vec3 vRay;
out vec4 oColor;

void main() {
    vec3 ray = normalize(vRay);
    vec3 color = skyGradient(ray);
    float aboveHaze = saturate(ray.y * 7.0 - 0.1);

#ifdef STARS
    vec2 chart = ray.xz * (90.0 / (1.0 + abs(ray.y)));
    float chance = hash(floor(chart));
    vec2 fromStar = fract(chart) - 0.2 - 0.6 * fract(chance * vec2(37.0, 91.0));
    color += uCloudShade.w * aboveHaze * squared(saturate(chance * 14.0 - 13.0)) *
             squared(saturate(1.0 - dot(fromStar, fromStar) * 45.0));
#endif

    vec3 fromSun = ray - uSunDirection;
    float span = dot(fromSun, fromSun) * uDisc.w;
    float disc = saturate((1.0 - span) * 8.0);
    color = mix(color, uDisc.rgb, max(disc, mix(0.9, 0.1, uNight) / (1.0 + 0.3 * span)));

    // Red is the density, and green and blue are its slope: the side that thins towards the sun is the lit one.
    vec3 cloud = texture(uClouds, ray.xz * (0.3 / (abs(ray.y) + 0.16)) + uTime * vec2(0.0012, 0.0005)).rgb;
    float thickness = cloud.r - uCloudLit.w;
    float cover = smoothstep(0.0, 0.11, thickness) * aboveHaze * 0.92;
    float lit = saturate(0.95 - thickness * 2.4 - dot(cloud.gb - 0.5, uSunDirection.xz + 0.6 * ray.xz) * 2.0);
    color = mix(color, mix(uCloudShade.rgb, uCloudLit.rgb, lit), cover);

    float dither = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5;
    oColor = vec4(sqrt(color) + dither / 255.0, max(disc * (1.0 - cover) * 0.7, uLeastAlpha));
}
)";

float LatticeValue(const glm::ivec2& cell, int period) {
    // C++ keeps the sign in a remainder, so the period is added and the remainder taken again:
    // with period 5, cell -1 becomes 4.
    const glm::ivec2 wrapped = (cell % period + period) % period;
    // Seeding by the cell gives it the same value each time, and the period in the upper half
    // keeps the octaves' seeds apart.
    return Rng((static_cast<uint64_t>(period) << 32) + wrapped.y * period + wrapped.x).Value();
}

/// Smooth noise from 0 to 1 with `period` cells to a tile.
float TilingNoise(Vec2 uv, int period) {
    const Vec2 point = uv * static_cast<float>(period);
    const glm::ivec2 cell(glm::floor(point));
    const Vec2 t = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    const auto at = [&](int x, int y) { return LatticeValue(cell + glm::ivec2(x, y), period); };
    return Lerp(Lerp(at(0, 0), at(1, 0), t.x), Lerp(at(0, 1), at(1, 1), t.x), t.y);
}

Bitmap MakeClouds() {
    std::vector<float> density;
    for (int i = 0; i < kCloudPixels * kCloudPixels; ++i) {
        const Vec2 uv = Vec2(i % kCloudPixels, i / kCloudPixels) / static_cast<float>(kCloudPixels);
        // The weights add up to 1, which keeps the density from 0 to 1, and whole periods let the
        // tile repeat without a seam.
        density.push_back(0.5f * TilingNoise(uv, 5) + 0.26f * TilingNoise(uv, 11) + 0.14f * TilingNoise(uv, 23) +
                          0.065f * TilingNoise(uv, 47) + 0.035f * TilingNoise(uv, 97));
    }
    constexpr int kSlopeStep = 3;
    constexpr float kSlopeGain = 2.0f;
    return Bitmap::Generate(kCloudPixels, kCloudPixels, [&](const Vec2& uv) {
        const auto at = [&](int x, int y) {
            // The added width keeps an offset from going negative at the edge: 0 - 3 + 256 gives
            // 253, on the far side of the tile.
            const glm::ivec2 pixel =
                (glm::ivec2(uv * Vec2(kCloudPixels)) + glm::ivec2(x, y) + kCloudPixels) % kCloudPixels;
            return density[pixel.y * kCloudPixels + pixel.x];
        };
        // A slope may be negative, so it is stored around 0.5, which the fragment shader subtracts
        // again.
        return Color{at(0, 0), 0.5f + kSlopeGain * (at(kSlopeStep, 0) - at(-kSlopeStep, 0)),
                     0.5f + kSlopeGain * (at(0, kSlopeStep) - at(0, -kSlopeStep))};
    });
}

float CloudThreshold(const Sky& sky) { return Lerp(0.85f, 0.15f, sky.cloudCover); }

/// The light that the tone map would show as that colour.
Vec3 UndoToneMap(const Vec3& shown) {
    // At 1 the divisor below would be zero. The cap comes out as about 2.35.
    const Vec3 held = glm::min(shown, 0.92f);
    return held / glm::sqrt(1.0f - held * held);
}

/// The sine of the height of the roofs in that direction.
float RoofLine(const Vec3& direction) {
    constexpr int kRoofs = 44;
    // Squaring makes low roofs the common ones: 0.5 gives 0.06, in a range from 0.02 to 0.18.
    const float height = LatticeValue({FloorToInt(YawOf(direction) / 360.0f * kRoofs), 0}, kRoofs);
    return 0.02f + 0.16f * height * height;
}

/// Patches of warm and cool light along the horizon.
Vec3 TownLights(const Vec3& direction) {
    constexpr int kPatches = 26;
    constexpr Vec3 kWarm(1.0f, 0.62f, 0.28f), kCool(0.3f, 0.55f, 1.0f);
    const float around = YawOf(direction) / 360.0f;
    // The hue below reads the same noise 13 rows further on, so that it varies apart from the
    // strength.
    const float strength = Square(TilingNoise({around, 0.0f}, kPatches));
    const float belt = SmoothStep(-0.03f, 0.03f, direction.y) * SmoothStep(0.24f, 0.05f, direction.y);
    return Lerp(kWarm, kCool, SmoothStep(0.5f, 0.7f, TilingNoise({around, 0.5f}, kPatches))) * (strength * belt);
}

/// The fragment shader's sky, without its sun (which is a highlight already) and with land below it.
Vec3 ReflectedLight(const Sky& sky, const Bitmap& clouds, const Vec3& sun, const Vec3& direction) {
    const float height = std::max(direction.y, 0.0f);
    // Climbs fastest near the horizon and reaches 1 straight up: a height of 0.25 already gives
    // 0.625.
    const float rise = 1.25f * height / (height + 0.25f);
    const float nearSun = std::pow(Dot(direction, sun) * 0.5f + 0.5f, 8.0f);
    Vec3 color = Lerp(ToLinear(sky.horizon), ToLinear(sky.zenith), rise);
    color = Lerp(color, ToLinear(sky.glow), nearSun * (1.0f - 0.9f * rise));

    const Vec2 cloudUv = glm::fract(Vec2(direction.x, direction.z) * (0.3f / (height + 0.16f)));
    // The fraction of a tiny negative number can round to 1, which would give pixel 256; the
    // remainder makes that 0.
    const glm::ivec2 pixel = glm::ivec2(cloudUv * Vec2(kCloudPixels)) % kCloudPixels;
    const float cover = SmoothStep(0.0f, 0.2f, clouds.Get(pixel.x, pixel.y).r - CloudThreshold(sky));
    color = Lerp(color, ToLinear(sky.cloudLit), 0.7f * cover * Clamp01(height * 4.0f - 0.4f));

    const Vec3 land = Lerp(ToLinear(sky.ground), ToLinear(sky.skyline), SmoothStep(-0.2f, 0.0f, direction.y));
    const float aboveRoofs = SmoothStep(-0.015f, 0.015f, direction.y - RoofLine(direction));
    // The town's lights are added after the tone map is undone, so its cap does not limit them.
    return UndoToneMap(Lerp(land, color, aboveRoofs)) * sky.reflectionGain + TownLights(direction) * sky.townLights;
}

}  // namespace

// Members are initialised in the order of their declaration, so `cloudPixels` must stay declared
// before `clouds`, which takes a copy of it.
SkyPass::SkyPass()
    : dayProgram("Sky", kVertexSource, std::string(glsl::kCommon) + kFragmentSource),
      starryProgram("Sky", kVertexSource, std::string("#define STARS\n") + glsl::kCommon + kFragmentSource),
      cloudPixels(MakeClouds()),
      clouds(Texture::Create(cloudPixels, {.repeat = true})) {}

void SkyPass::Draw(const Sky& sky, const Mat4& viewProjection, bool toTexture) {
    const gl::Program& program = sky.stars > 0.0f ? starryProgram : dayProgram;
    const auto set = [&](const char* name, const Color& color, float extra) {
        glUniform4fv(program.Uniform(name), 1, glm::value_ptr(Vec4(ToLinear(color), extra)));
    };
    program.Use();
    glUniformMatrix4fv(program.Uniform("uFromClip"), 1, GL_FALSE, glm::value_ptr(glm::inverse(viewProjection)));
    // On the screen the alpha carries the sun's disc where no cloud covers it; in a texture it is
    // 1 throughout.
    glUniform1f(program.Uniform("uLeastAlpha"), toTexture ? 1.0f : 0.0f);
    set("uDisc", sky.disc, 1.0f / Square(sky.discRadius * kDegToRad));
    set("uCloudLit", sky.cloudLit, CloudThreshold(sky));
    set("uCloudShade", sky.cloudShade, sky.stars);

    gl::ResetState();
    glBindTexture(GL_TEXTURE_2D, clouds->GlName());
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    gl::DrawFullScreen();
}

Texture& SkyPass::Reflection(const Sky& sky, const Vec3& sunDirection) {
    constexpr float kSunSlack = 0.05f;
    // The sun is compared with that of the last picture, not of the last call, so a slow drift
    // adds up until it passes the slack, about 3 degrees. A new picture replaces the old one, so
    // callers should not keep the reference.
    if (!reflection || sky != reflectedSky || Distance(sunDirection, reflectedSun) > kSunSlack) {
        reflectedSky = sky;
        reflectedSun = sunDirection;
        reflection =
            MakeReflection([&](const Vec3& ray) { return ReflectedLight(sky, cloudPixels, sunDirection, ray); });
    }
    return *reflection;
}

}  // namespace render
