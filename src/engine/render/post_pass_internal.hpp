#pragma once

#include "engine/render/gl_internal.hpp"
#include "engine/render/painters.hpp"

#include <memory>

namespace render {

/// From the drawn scene to the screen: bloom, smoothed edges, the vignette, and scaling up.
class PostPass {
public:
    PostPass();

    /// `scene` holds each pixel's glow in its alpha.
    void Draw(const gl::Target& scene, GLuint outputFramebuffer, int width, int height, const EdgeTint& tint);
    /// Makes a small blurred copy of the scene and gives its texture. Changes the target and viewport.
    GLuint BlurredCopy(const gl::Target& scene);
    /// Has the next frame use the programs of the effects that show only now and then, so that the driver compiles
    /// them behind a loading screen.
    void WarmUpNextFrame() { warmUpPending = true; }

private:
    /// Two small pictures that take turns as a blur's source and target.
    struct BlurBuffers {
        gl::Target result;
        gl::Target scratch;
    };

    void ShrinkAndBlur(const gl::Target& scene, bool glowOnly, BlurBuffers& buffers, int rounds);
    const gl::Program& FinishProgram(bool smoothEdges, bool bloom, bool tinted);

    gl::Program shrink;
    gl::Program blur;
    gl::Program scale;
    std::unique_ptr<gl::Program> finish[2][2][2];
    bool warmUpPending = true;
    BlurBuffers glow;
    BlurBuffers backdrop;
    gl::Target finished;
};

}  // namespace render
