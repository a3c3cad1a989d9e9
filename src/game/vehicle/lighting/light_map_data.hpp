#pragma once

#include "engine/assets/data_asset.hpp"
#include "engine/core/color.hpp"
#include "game/vehicle/lighting/render_settings.hpp"

class Light;

/// One whole lighting state of a scene: its light maps, light probes, sun, sky and reflection. Applying it swaps all
/// of them at once. A preset is captured from a scene that is lit that way, and applied to the same scene.
class LightMapData final : public DataAsset {
public:
    /// The name of the one real-time light, the sun or the moon.
    static constexpr char kRealtimeLightName[] = "Directional Light realtime";
    /// The scene's one real-time light; empty when it has none.
    static Ref<Light> FindRealtimeLight();

    bool UseLightProbes = true;
    /// The colour of each light-map entry, by index: its texture and how bright its lamps are. Where an entry lies
    /// stays the scene's.
    List<LightMap> lightmapsData;
    std::shared_ptr<LightProbeSet> LightProbes;
    List<SphericalHarmonicsL2> bakedProbes;
    Quat realtimeLightRotation;
    Color realtimeLightColor;
    float realtimeLightIntensity = 1.0f;
    float realtimeLightShadowStrength = 1.0f;
    bool hasLightData = false;
    std::shared_ptr<const SkyBoxMaterial> skyBoxMaterial;  ///< Empty leaves the scene's.
    TexturePtr customReflection;                           ///< Empty leaves the scene's.
    List<LightMap> lighDatas;                              ///< The entries that the last apply gave the scene.
    List<Vec3> probePositions;

    /// Light maps, probes, the sun and then the sky and reflection.
    void ApplayLightData();
    void ApplayLIghtMaps();
    void ApplayLightProbs();
    void SetRealTimeLightingData();
    void SetEnvironmentData();
    /// Leaves the scene without light maps.
    void RemoveLightMaps();

    /// Fills the preset from the scene as it is lit now.
    void GetLightData();
    void GetRealTimeLightingData();
    void GetEnvironmentData();

    /// Adds what a point light gives a probe at that position.
    static void AddPointLight(const Vec3& probePosition, const Light& light, SphericalHarmonicsL2& coefficients);
};
