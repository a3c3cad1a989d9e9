#pragma once

#include "engine/core/list.hpp"
#include "engine/render/environment.hpp"
#include "game/vehicle/lighting/spherical_harmonics.hpp"

#include <memory>

/// Baked light at points of a scene. The renderer lights everything by their mean: straight up is the light on a
/// shaded floor, and straight down the light on a ceiling.
struct LightProbeSet {
    List<Vec3> positions;
    List<SphericalHarmonicsL2> bakedProbes;  ///< One for each position.

    /// Made from the scene's ambient light now, at those points.
    static std::shared_ptr<LightProbeSet> Bake(List<Vec3> positions);
};

/// The sky and the air that a scene is seen through.
struct SkyBoxMaterial {
    Sky sky;
    float fogStart = 40.0f;  ///< Metres.
    float fogEnd = 700.0f;
    float exposure = 1.0f;
    float night = 0.0f;  ///< 0..1, which lights the windows and signs.
    float bloom = 0.6f;
    float vignette = 0.2f;
};

/// The lighting of the running scene, in the terms that lighting presets use, over the renderer's environment.
namespace render_settings {

/// Light maps laid over the world. The renderer draws one; an entry without a texture, or none, leaves the ground
/// lit by the sky alone.
List<LightMap> Lightmaps();
void SetLightmaps(const List<LightMap>& lightmaps);

/// Empty when the scene has none; then its ambient light stays as it was.
std::shared_ptr<LightProbeSet> LightProbes();
/// Also sets the ambient light from the probes.
void SetLightProbes(std::shared_ptr<LightProbeSet> probes);
/// Sets the ambient light from the scene's probes again, after their values have changed.
void RefreshAmbient();

std::shared_ptr<const SkyBoxMaterial> Skybox();
void SetSkybox(const SkyBoxMaterial& skybox);

/// Empty when glossy things mirror the sky.
TexturePtr CustomReflection();
void SetCustomReflection(TexturePtr reflection);

}  // namespace render_settings
