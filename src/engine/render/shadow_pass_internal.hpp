#pragma once

#include "engine/render/draw_list_internal.hpp"
#include "engine/render/frame_uniforms_internal.hpp"
#include "engine/render/gl_internal.hpp"

namespace render {

/// The sun's shadows, in two maps. Static casters go into a wide one that is redrawn only when the camera has travelled
/// or one of them has changed; the rest go into a small sharp one at every frame.
class ShadowPass {
public:
    explicit ShadowPass(const DepthPainter& depth) : depth(depth) {}

    /// Brings the maps up to date, binds them, and fills in their uniforms.
    void Draw(const Viewpoint& view, LayerMask layers, const Quat& sunRotation, FrameUniforms& uniforms,
              FrameStats& stats);
    /// Frees the maps, some 11 MB, until shadows are drawn again.
    void LetGo();

private:
    /// A box in the sun's axes, and its picture.
    struct Map {
        gl::Target target{gl::Target::Layout::ShadowDepth};
        Vec3 center;
        Vec3 halfSize;

        void Aim(const Vec3& focus, float radius, const Quat& toSun);
        Mat4 ViewProjection(const Quat& toSun, const Vec3& origin) const;
        ShadowUniforms Uniforms(const Quat& toSun, const Vec3& eye) const;
    };

    void GatherCasters(const Map& map, const Viewpoint& view, LayerMask layers, bool isStatic);
    void DrawCasters(const Map& map, const Vec3& origin, FrameStats& stats);

    const DepthPainter& depth;
    DrawList casters;
    Quat toSun;
    Map moving;
    Map still;
    Viewpoint stillView;
    Vec3 stillFocus{kInfinity};
    size_t stillFingerprint = 0;
};

}  // namespace render
