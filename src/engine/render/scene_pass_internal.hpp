#pragma once

#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/occlusion_buffer.hpp"
#include "engine/render/shadow_pass_internal.hpp"
#include "engine/render/sky_pass_internal.hpp"
#include "engine/render/surface_programs_internal.hpp"

#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace render {

/// Draws what one camera sees: shadows, the depth of large walls, the opaque from near to far, the sky, and the
/// blended from far to near.
class ScenePass {
public:
    ScenePass();

    /// Into the camera's texture if it has one, and otherwise into `screenTarget`. That stays bound afterwards.
    void Draw(const Camera& camera, const gl::Target& screenTarget, FrameStats& stats);
    /// After every camera of a frame.
    void EndFrame(FrameStats& stats);
    /// Has the next camera that draws to the screen first put every material of the loaded scenes to use once, shown
    /// or not, so that the driver compiles now what it would otherwise compile as each comes into view.
    void WarmUpNextCamera() { warmUpPending = true; }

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
        Vec3 position;
        Vec3 axis;       ///< Along the cone.
        float range;     ///< Metres.
        Vec2 halfAngle;  ///< Its cosine and sine; a point light's half angle is a half turn.

        /// Whether any of the box may be lit; by the box's ball and the light's cone, which its box overstates.
        bool Reaches(const Bounds& bounds) const;
    };

    /// The shader, its blending, whether it is drawn see-through, two-sided, with the depth test and as a decal, and
    /// how each of its textures is sampled.
    using DrawKind = std::tuple<const Shader*, BlendMode, bool, bool, bool, bool, std::vector<unsigned>>;

    static DrawKind KindOf(const Material& material, bool seeThrough);
    FrameUniforms Describe(const Camera& camera, const Light* sun) const;
    void BindEnvironment(const FrameUniforms& uniforms);
    void DropHiddenItems(const Camera& camera);
    void GatherLights(const Camera& camera, const Frustum& frustum);
    void DrawItems(std::span<const DrawItem> range, FrameStats& stats);
    /// Sorts the items into drawing order, and gives the number of opaque ones, which come first.
    size_t Sort();
    void WarmUp();
    void SetBlending(const DrawItem& item, const SurfaceProgram& program) const;
    /// Fills `chosen` with the lights that reach the item, and gives their number.
    int ChooseLights(const DrawItem& item, std::span<LightUniforms> chosen) const;

    DepthPainter depth;
    ShadowPass shadows{depth};
    SkyPass sky;
    SurfacePrograms programs;
    gl::Buffer uniformBuffer;
    TexturePtr blankLightMap;

    // Of the camera being drawn.
    Viewpoint view;
    SceneFeatures features;
    bool toTexture = false;
    bool drewShadows = false;  ///< In this frame, by any camera.
    bool warmUpPending = false;
    MeshPtr warmUpMesh;
    DrawList items;
    DrawList sortedItems;
    /// An item's place in the drawing order: see-through, order, program, two-sided, textured, distance; then where it
    /// was gathered.
    std::vector<std::pair<std::tuple<bool, int, std::string_view, bool, bool, float>, size_t>> sortKeys;
    DrawList occluders;
    OcclusionBuffer occlusion;
    std::vector<NearLight> lights;
};

}  // namespace render
