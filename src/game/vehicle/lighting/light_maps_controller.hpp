#pragma once

#include "engine/scene/component.hpp"
#include "game/vehicle/lighting/lighting_blend.hpp"

#include <optional>

class LightMapData;

/// Steps through a list of lighting presets, or picks one by its asset name.
class LightMapsControllerV3 final : public Component {
public:
    List<Ref<LightMapData>> lightMapData;
    int incrementalIndex = 0;

    /// The next preset of the list, round and round. Nothing with an empty list.
    void SwitchLightData();
    /// The first preset of that name, or of that path below content/.
    void SwitchLightData(std::string_view name);
};

/// Lights a gameplay scene by its `morning` preset, and by its `night` one for the length of an encounter. The switch
/// at an encounter's events fades; the calls below switch at once.
class DayNightCycleController final : public Component {
public:
    Ref<LightMapData> morning;
    Ref<LightMapData> night;
    float fadeTime = 1.0f;  ///< Real seconds that an encounter's switch takes, either way; 0 cuts.

    void Morning();
    void Night();
    /// Leaves the scene without light maps.
    void RemovingLightMapData();

private:
    struct Fade {
        LightingState from;
        LightingState to;
        float elapsed = 0.0f;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    Routine MorningAfterFirstFrame();
    /// For an encounter's events: applies the preset, and walks the scene's light there from where it stood. A preset
    /// that fails to apply changes nothing more.
    void FadeTo(const Ref<LightMapData>& preset);
    /// Where a fade that is under way would end.
    void Finish();

    std::optional<Fade> fade;
};
