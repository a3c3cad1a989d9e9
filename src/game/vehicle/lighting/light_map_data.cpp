/*
 * Captures a scene's lighting into a preset and writes it back through the render settings and the
 * real-time light. Capture and apply mirror each other piece by piece, so a new field must be
 * handled in both. The light is looked up by name each time, and hasLightData records whether
 * there are sun values to apply.
 */
#include "game/vehicle/lighting/light_map_data.hpp"

#include "engine/render/light.hpp"

namespace {

constexpr float kLeastProbeDistance = 0.00001f;
/// How quickly a point light fades with distance, in squares of its range.
constexpr float kAttenuation = 25.0f;

/// That entry, with the preset's light in it.
LightMap Recoloured(LightMap entry, const LightMap& colour) {
    // What is not listed here stays as the scene has it, so the placement of an entry survives a
    // change of preset.
    entry.texture = colour.texture;
    entry.lampIntensity = colour.lampIntensity;
    entry.lampHeight = colour.lampHeight;
    entry.lampReach = colour.lampReach;
    entry.darkeningReach = colour.darkeningReach;
    return entry;
}

}  // namespace

Ref<Light> LightMapData::FindRealtimeLight() {
    const Ref<SceneObject> object = FindNamed(kRealtimeLightName);
    return object ? object->Get<Light>() : nullptr;
}

void LightMapData::ApplayLightData() {
    ApplayLIghtMaps();
    ApplayLightProbs();
    SetRealTimeLightingData();
    SetEnvironmentData();
}

void LightMapData::ApplayLIghtMaps() {
    // A preset never adds entries: those beyond its own textures are left empty.
    const List<LightMap> current = render_settings::Lightmaps();
    List<LightMap> lightmaps;
    lightmaps.Resize(current.Count());
    // Both counts bound the loop: with 4 scene entries and 3 in the preset, the fourth stays
    // default-made; with 2 and 3, the preset's third is ignored.
    for (int i = 0; i < current.Count() && i < lightmapsData.Count(); ++i) {
        lightmaps[i] = Recoloured(current[i], lightmapsData[i]);
    }
    lighDatas = lightmaps;
    render_settings::SetLightmaps(lightmaps);
}

void LightMapData::ApplayLightProbs() {
    // Switching probes off clears the scene's set, whereas a preset with no probe data leaves the
    // current one in place.
    if (!UseLightProbes) return render_settings::SetLightProbes(nullptr);
    if (!LightProbes || bakedProbes.IsEmpty()) return;
    // The coefficients go into the set before the scene receives it. The set is held by shared
    // pointer, so other holders of it see them too.
    LightProbes->bakedProbes = bakedProbes;
    render_settings::SetLightProbes(LightProbes);
}

void LightMapData::SetRealTimeLightingData() {
    if (!hasLightData) return;
    const Ref<Light> light = FindRealtimeLight();
    if (!light) {
        // Later applies then skip the sun without searching or warning again, until a new capture
        // finds a light and sets the flag.
        hasLightData = false;
        Log::Warning("Light Map Data -> Did not find any real time light in the scene");
        return;
    }
    light->GetTransform().SetRotation(realtimeLightRotation);
    light->color = realtimeLightColor;
    light->intensity = realtimeLightIntensity;
    light->shadowStrength = realtimeLightShadowStrength;
}

void LightMapData::SetEnvironmentData() {
    if (skyBoxMaterial) render_settings::SetSkybox(*skyBoxMaterial);
    if (customReflection) render_settings::SetCustomReflection(customReflection);
}

void LightMapData::RemoveLightMaps() {
    lighDatas.Clear();
    render_settings::SetLightmaps({});
}

void LightMapData::GetLightData() {
    lightmapsData = render_settings::Lightmaps();
    LightProbes = render_settings::LightProbes();
    // Without a probe set both lists are emptied, so nothing from an earlier capture lingers.
    bakedProbes = LightProbes ? LightProbes->bakedProbes : List<SphericalHarmonicsL2>{};
    probePositions = LightProbes ? LightProbes->positions : List<Vec3>{};
    GetRealTimeLightingData();
    GetEnvironmentData();
}

void LightMapData::GetRealTimeLightingData() {
    const Ref<Light> light = FindRealtimeLight();
    // Set before the early return, so a capture without a light also marks the old sun values as
    // not to be applied.
    hasLightData = static_cast<bool>(light);
    if (!light) return Log::Warning("Light Map Data -> Did not find any real time light in the scene");
    realtimeLightRotation = light->GetTransform().Rotation();
    realtimeLightColor = light->color;
    realtimeLightIntensity = light->intensity;
    realtimeLightShadowStrength = light->shadowStrength;
}

void LightMapData::GetEnvironmentData() {
    skyBoxMaterial = render_settings::Skybox();
    customReflection = render_settings::CustomReflection();
}

void LightMapData::AddPointLight(const Vec3& probePosition, const Light& light, SphericalHarmonicsL2& coefficients) {
    const Vec3 offset = light.GetTransform().Position() - probePosition;
    const float distance = Length(offset);
    // A light on top of the probe has no direction, and dividing by a distance near zero would
    // give huge or undefined components.
    const Vec3 direction = distance < kLeastProbeDistance ? Vec3(0.0f) : offset / distance;
    // Full strength at the light itself, about 0.14 at half its range and 1/26, about 0.04, at the
    // range. It does not reach zero there.
    const float attenuation = 1.0f / (1.0f + kAttenuation * distance * distance / (light.range * light.range));
    coefficients.AddDirectionalLight(direction, ToLinear(light.color), light.intensity * attenuation);
}
