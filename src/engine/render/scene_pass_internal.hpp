#pragma once

#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/shadow_pass_internal.hpp"
#include "engine/render/sky_pass_internal.hpp"
#include "engine/render/surface_programs_internal.hpp"

namespace render {

/// Draws what one camera sees: shadows, then the opaque from near to far, the sky, and the blended from far to near.
class ScenePass {
public:
    ScenePass();

    /// Into the camera's texture if it has one, and otherwise into `screenTarget`. That stays bound afterwards.
    void Draw(const Camera& camera, const gl::Target& screenTarget, FrameStats& stats);

private:
    /// A point or spot light as the shader takes it; see `uLights`.
    struct LightUniforms {
        Vec4 place;
        Vec4 color;
        Vec4 cone;
    };

    struct NearLight {
        LightUniforms uniforms;
        Bounds reach;
        float rank;  ///< Lower comes first.
    };

    FrameUniforms Describe(const Camera& camera, const Light* sun) const;
    void BindEnvironment(const FrameUniforms& uniforms);
    void GatherLights(const Camera& camera, const Frustum& frustum);
    void DrawItems(std::span<const DrawItem> range, FrameStats& stats);
    void SetBlending(const DrawItem& item, const SurfaceProgram& program) const;
    void SetLights(const DrawItem& item, const SurfaceProgram& program) const;

    ShadowPass shadows;
    SkyPass sky;
    SurfacePrograms programs;
    gl::Buffer uniformBuffer;
    TexturePtr blankLightMap;

    // Of the camera being drawn.
    Viewpoint view;
    SceneFeatures features;
    bool toTexture = false;
    DrawList items;
    std::vector<NearLight> lights;
};

}  // namespace render
