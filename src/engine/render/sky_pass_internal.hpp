#pragma once

#include "engine/render/environment.hpp"
#include "engine/render/gl_internal.hpp"

namespace render {

/// The sky behind everything, and its picture for reflections.
class SkyPass {
public:
    SkyPass();

    /// Fills whatever is still at the far plane. Needs the camera's `FrameUniforms` bound.
    void Draw(const Sky& sky, const Mat4& viewProjection, bool toTexture);
    /// The sky above a ring of roofs. It is made again when either argument has changed.
    Texture& Reflection(const Sky& sky, const Vec3& sunDirection);

private:
    gl::Program dayProgram;
    gl::Program starryProgram;
    Bitmap cloudPixels;
    TexturePtr clouds;
    TexturePtr reflection;
    Sky reflectedSky;
    Vec3 reflectedSun;
};

}  // namespace render
