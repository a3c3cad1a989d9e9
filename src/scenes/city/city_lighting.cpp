/*
 * Provides the day and night presets and attaches the components that switch between them. The
 * first build in a run lights the city each way and stores the results as assets; later builds
 * find them by path and skip the bake.
 */
#include "scenes/city/city_lighting.hpp"

#include "game/vehicle/lighting/light_map_data.hpp"
#include "game/vehicle/lighting/light_maps_controller.hpp"

namespace {

constexpr char kDayPreset[] = "Lighting/CityDay";
constexpr char kNightPreset[] = "Lighting/CityNight";

/// Lights the city by that look, bakes its probes, and keeps what the renderer then uses.
Ref<LightMapData> Capture(const CityScene& city, const art::LightingLook& look, const char* path) {
    look.Apply(city.sun);
    const Vec3 middle = city::OnGround(city.layout.grid.Center(), 2.0f);
    render_settings::SetLightProbes(LightProbeSet::Bake({middle}));
    auto preset = std::make_unique<LightMapData>();
    preset->GetLightData();
    // Taken before the move below, which leaves `preset` null.
    Ref<LightMapData> kept = preset.get();
    assets::Adopt(std::move(preset), path);
    return kept;
}

CityPresets PresetsOf(const CityScene& city) {
    CityPresets presets{assets::Load<LightMapData>(kDayPreset), assets::Load<LightMapData>(kNightPreset)};
    // Both or neither: if one is absent, both are captured again, day before night.
    if (presets.day && presets.night) return presets;
    return {Capture(city, city.day, kDayPreset), Capture(city, city.night, kNightPreset)};
}

}  // namespace

CityPresets AddDayAndNight(const CityScene& city, TimeOfDay time) {
    const CityPresets presets = PresetsOf(city);
    SceneObject& lighting = city.root.AddChild("Lighting");
    auto& cycle = lighting.Add<DayNightCycleController>();
    // The night city stays night after an encounter too.
    cycle.morning = time == TimeOfDay::Day ? presets.day : presets.night;
    cycle.night = presets.night;
    lighting.Add<LightMapsControllerV3>().lightMapData = {presets.day, presets.night};
    // Comes after PresetsOf, because a capture ends with the night look applied.
    cycle.morning->ApplayLightData();
    return presets;
}
