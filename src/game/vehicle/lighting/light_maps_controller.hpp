#pragma once

#include "engine/scene/component.hpp"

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

/// Lights a gameplay scene by its `morning` preset, and by its `night` one for the length of an encounter.
class DayNightCycleController final : public Component {
public:
    Ref<LightMapData> morning;
    Ref<LightMapData> night;

    void Morning();
    void Night();
    /// Leaves the scene without light maps.
    void RemovingLightMapData();

private:
    void OnEnable() override;
    void Start() override;
    Routine MorningAfterFirstFrame();
    /// For an encounter's events; a preset that fails to apply changes nothing more.
    void ApplyQuietly(const Ref<LightMapData>& preset);
};
