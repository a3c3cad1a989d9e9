/*
 * Reads and writes the renderer's current environment in the terms of lighting presets. Light
 * maps, sky and reflection live in that environment itself, so their getters build an answer from
 * it on each call. The probe set is kept here instead, and reaches the renderer only as two
 * ambient colours, above and below. Baking goes the other way, from those two colours to probes.
 */
#include "game/vehicle/lighting/render_settings.hpp"

#include "engine/core/per_run.hpp"

namespace {

PerRun<std::shared_ptr<LightProbeSet>> probes;

Environment& Current() { return render::CurrentEnvironment(); }

/// The renderer's colours are written as in hex, a square root of linear light.
Color Encoded(const Vec3& linear) {
    // Negative light is cut to zero first, as its square root would be NaN. A linear 0.25 is
    // written as 0.5.
    const Vec3 root = glm::sqrt(glm::max(linear, Vec3(0.0f)));
    return {root.x, root.y, root.z};
}

}  // namespace

std::shared_ptr<LightProbeSet> LightProbeSet::Bake(List<Vec3> positions) {
    auto set = std::make_shared<LightProbeSet>();
    const SphericalHarmonicsL2 ambient =
        SphericalHarmonicsL2::Hemisphere(ToLinear(Current().ambientAbove), ToLinear(Current().ambientBelow));
    // Must run before the positions are moved away, since it takes their count.
    for (int i = 0; i < positions.Count(); ++i) set->bakedProbes.Add(ambient);
    set->positions = std::move(positions);
    return set;
}

namespace render_settings {

List<LightMap> Lightmaps() {
    if (!Current().lightMap.texture) return {};
    return {Current().lightMap};
}

void SetLightmaps(const List<LightMap>& lightmaps) {
    // Entries after the first are dropped, and an empty list clears the map.
    Current().lightMap = lightmaps.IsEmpty() ? LightMap{} : lightmaps.First();
}

std::shared_ptr<LightProbeSet> LightProbes() { return *probes; }

void SetLightProbes(std::shared_ptr<LightProbeSet> set) {
    *probes = std::move(set);
    RefreshAmbient();
}

void RefreshAmbient() {
    const LightProbeSet* set = probes->get();
    // Also keeps the mean below from dividing by zero.
    if (set == nullptr || set->bakedProbes.IsEmpty()) return;
    Vec3 above(0.0f), below(0.0f);
    for (const SphericalHarmonicsL2& probe : set->bakedProbes) {
        above += probe.Evaluate(kUp);
        below += probe.Evaluate(-kUp);
    }
    const float count = static_cast<float>(set->bakedProbes.Count());
    // The mean is taken in linear light and encoded last: 0.16 and 0.36 average to 0.26, written
    // as about 0.51.
    Current().ambientAbove = Encoded(above / count);
    Current().ambientBelow = Encoded(below / count);
}

std::shared_ptr<const SkyBoxMaterial> Skybox() {
    const Environment& air = Current();
    return std::make_shared<const SkyBoxMaterial>(
        SkyBoxMaterial{air.sky, air.fogStart, air.fogEnd, air.exposure, air.night, air.bloom, air.vignette});
}

void SetSkybox(const SkyBoxMaterial& skybox) {
    Environment& air = Current();
    air.sky = skybox.sky;
    air.fogStart = skybox.fogStart;
    air.fogEnd = skybox.fogEnd;
    air.exposure = skybox.exposure;
    air.night = skybox.night;
    air.bloom = skybox.bloom;
    air.vignette = skybox.vignette;
}

TexturePtr CustomReflection() { return Current().reflection; }

void SetCustomReflection(TexturePtr reflection) { Current().reflection = std::move(reflection); }

}  // namespace render_settings
