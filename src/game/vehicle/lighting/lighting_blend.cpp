/*
 * Records the scene's environment and real-time light as one value, writes such a value back, and
 * mixes two of them. A fade takes a state before and after a preset is applied, then blends and
 * applies one in each update. Blending works on copies, so the scene changes only in Apply.
 */
#include "game/vehicle/lighting/lighting_blend.hpp"

#include "engine/render/light.hpp"
#include "game/vehicle/lighting/light_map_data.hpp"

namespace {

Sky Blend(const Sky& from, const Sky& to, float t) {
    // Designated initialisers must follow the order in which Sky declares its fields, and a field
    // left out here would not be blended.
    return {.zenith = Lerp(from.zenith, to.zenith, t),
            .horizon = Lerp(from.horizon, to.horizon, t),
            .glow = Lerp(from.glow, to.glow, t),
            .disc = Lerp(from.disc, to.disc, t),
            .discRadius = Lerp(from.discRadius, to.discRadius, t),
            .cloudLit = Lerp(from.cloudLit, to.cloudLit, t),
            .cloudShade = Lerp(from.cloudShade, to.cloudShade, t),
            .cloudCover = Lerp(from.cloudCover, to.cloudCover, t),
            .stars = Lerp(from.stars, to.stars, t),
            .ground = Lerp(from.ground, to.ground, t),
            .skyline = Lerp(from.skyline, to.skyline, t),
            .townLights = Lerp(from.townLights, to.townLights, t),
            .reflectionGain = Lerp(from.reflectionGain, to.reflectionGain, t)};
}

LightMap Blend(const LightMap& from, const LightMap& to, float t) {
    // The entry with the brighter lamps supplies everything but the intensity, whatever t is, so
    // the texture does not switch midway. Going from 0 to 4, a t of 0.25 gives the target's entry
    // at intensity 1.
    LightMap blended = to.lampIntensity >= from.lampIntensity ? to : from;
    blended.lampIntensity = Lerp(from.lampIntensity, to.lampIntensity, t);
    return blended;
}

}  // namespace

LightingState LightingState::Now() {
    // Without a real-time light, hasSun keeps its default and the sun fields are not filled.
    LightingState state{render::CurrentEnvironment()};
    if (const Ref<Light> sun = LightMapData::FindRealtimeLight()) {
        state.hasSun = true;
        state.sunRotation = sun->GetTransform().Rotation();
        state.sunColor = sun->color;
        state.sunIntensity = sun->intensity;
        state.sunShadowStrength = sun->shadowStrength;
    }
    return state;
}

void LightingState::Apply() const {
    render::CurrentEnvironment() = environment;
    // Looked up afresh on each call, so no reference to the light is kept between frames. If it
    // has gone, the environment is still applied.
    const Ref<Light> sun = hasSun ? LightMapData::FindRealtimeLight() : nullptr;
    if (!sun) return;
    sun->GetTransform().SetRotation(sunRotation);
    sun->color = sunColor;
    sun->intensity = sunIntensity;
    sun->shadowStrength = sunShadowStrength;
}

LightingState Blend(const LightingState& from, const LightingState& to, float t) {
    const Environment& a = from.environment;
    const Environment& b = to.environment;
    // Starting from the target means that whatever is not mixed below has its final value from the
    // first step of a fade.
    LightingState blended = to;
    Environment& air = blended.environment;
    air.sky = Blend(a.sky, b.sky, t);
    air.ambientAbove = Lerp(a.ambientAbove, b.ambientAbove, t);
    air.ambientBelow = Lerp(a.ambientBelow, b.ambientBelow, t);
    air.fogStart = Lerp(a.fogStart, b.fogStart, t);
    air.fogEnd = Lerp(a.fogEnd, b.fogEnd, t);
    air.exposure = Lerp(a.exposure, b.exposure, t);
    air.night = Lerp(a.night, b.night, t);
    air.bloom = Lerp(a.bloom, b.bloom, t);
    air.vignette = Lerp(a.vignette, b.vignette, t);
    air.lightMap = Blend(a.lightMap, b.lightMap, t);
    // The reflection is switched rather than mixed: 0.49 still gives the old one and 0.5 the new.
    air.reflection = t < 0.5f ? a.reflection : b.reflection;
    // With a sun on one side alone there is nothing to mix, so the target's sun fields and its
    // hasSun stand.
    if (from.hasSun && to.hasSun) {
        // Slerp turns the light along an arc and keeps the rotation at unit length.
        blended.sunRotation = Slerp(from.sunRotation, to.sunRotation, t);
        blended.sunColor = Lerp(from.sunColor, to.sunColor, t);
        blended.sunIntensity = Lerp(from.sunIntensity, to.sunIntensity, t);
        blended.sunShadowStrength = Lerp(from.sunShadowStrength, to.sunShadowStrength, t);
    }
    return blended;
}
