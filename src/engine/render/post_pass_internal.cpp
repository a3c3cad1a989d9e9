#include "engine/render/post_pass_internal.hpp"

#include "engine/render/environment.hpp"
#include "engine/render/quality.hpp"

namespace render {
namespace {

constexpr int kBlurRows = 144;  // The same at any screen size, so that a blur looks equally wide.
constexpr int kGlowRounds = 1;
constexpr int kBackdropRounds = 2;

constexpr const char* kShrinkSource = R"(
uniform sampler2D uSource;
uniform vec2 uStep;
uniform float uGlowOnly;
in vec2 vUv;
out vec4 oColor;

vec3 read(float x, float y) {
    vec4 texel = texture(uSource, vUv + uStep * vec2(x, y));
    return texel.rgb * mix(vec3(1.0), texel.rgb * texel.a, uGlowOnly);
}

void main() { oColor = vec4(0.25 * (read(-1.0, -1.0) + read(1.0, -1.0) + read(-1.0, 1.0) + read(1.0, 1.0)), 1.0); }
)";

// A nine-texel Gaussian in five filtered reads.
constexpr const char* kBlurSource = R"(
uniform sampler2D uSource;
uniform vec2 uStep;
in vec2 vUv;
out vec4 oColor;

vec4 pair(float texels) { return texture(uSource, vUv + uStep * texels) + texture(uSource, vUv - uStep * texels); }

void main() { oColor = 0.2 * texture(uSource, vUv) + 0.29 * pair(1.41) + 0.11 * pair(3.3); }
)";

// Edges are smoothed by blurring along them. Every read of the scene is unfiltered, which in software costs a third.
constexpr const char* kFinishSource = R"(
uniform sampler2D uScene;
uniform sampler2D uGlow;
uniform vec2 uTexel;
uniform float uBloom;
uniform float uVignette;
uniform vec4 uEdgeTint;
uniform vec2 uEdgeReach;  // 1 / depth.
in vec2 vUv;
out vec4 oColor;

vec3 read(vec2 offset) { return texture(uScene, vUv + offset * uTexel).rgb; }
float brightness(float x, float y) { return dot(read(vec2(x, y)).rg, vec2(0.4, 0.6)); }

void main() {
    vec3 color = read(vec2(0.0));
#ifdef SMOOTH_EDGES
    float rising = brightness(1.0, 1.0) - brightness(-1.0, -1.0);
    float falling = brightness(-1.0, 1.0) - brightness(1.0, -1.0);
    vec2 along = vec2(rising + falling, falling - rising);
    float contrast = max(abs(along.x), abs(along.y));
    along /= contrast + 1e-4;
    // Only a nearly level or upright edge has steps long enough for the outer reads.
    float slant = min(abs(along.x), abs(along.y));
    vec3 inner = read(along * 1.3) + read(along * -1.3);
    vec3 outer = read(along * 2.6) + read(along * -2.6);
    vec2 weights = vec2(0.22, 0.17 - 0.12 * slant) * clamp(contrast * 14.0 - 0.3, 0.0, 1.0);
    color = color * (1.0 - 2.0 * (weights.x + weights.y)) + inner * weights.x + outer * weights.y;
#endif
#ifdef BLOOM
    color += texture(uGlow, vUv).rgb * uBloom * (1.2 - color);
#endif
    vec2 fromMiddle = vUv - 0.5;
    float corner = 2.0 * dot(fromMiddle, fromMiddle);
    color *= 1.0 - uVignette * corner * corner;
#ifdef EDGE_TINT
    vec2 tinted = max(1.0 - min(vUv, 1.0 - vUv) * uEdgeReach, 0.0) * uEdgeTint.a;
    color = mix(uEdgeTint.rgb, color, (1.0 - tinted.x) * (1.0 - tinted.y));
#endif
    oColor = vec4(color, 1.0);
}
)";

constexpr const char* kScaleSource = R"(
uniform sampler2D uSource;
in vec2 vUv;
out vec4 oColor;

void main() { oColor = texture(uSource, vUv); }
)";

}  // namespace

PostPass::PostPass()
    : shrink("Shrink", gl::kFullScreenVertexSource, kShrinkSource),
      blur("Blur", gl::kFullScreenVertexSource, kBlurSource),
      scale("Scale", gl::kFullScreenVertexSource, kScaleSource) {}

void PostPass::Draw(const gl::Target& scene, GLuint outputFramebuffer, int width, int height, const EdgeTint& tint) {
    const Environment& environment = CurrentEnvironment();
    const bool bloom = Quality().bloom && environment.bloom > 0.0f;
    gl::ResetState();
    if (bloom) ShrinkAndBlur(scene, true, glow, kGlowRounds);

    const bool scaled = scene.Width() != width || scene.Height() != height;
    if (scaled) {
        finished.Resize(scene.Width(), scene.Height());
        finished.Bind();
    } else {
        // A quality that draws the scene at full size has no use for the picture that a smaller one is scaled up from.
        if (finished.Width() > 0) finished = gl::Target();
        glBindFramebuffer(GL_FRAMEBUFFER, outputFramebuffer);
        glViewport(0, 0, width, height);
    }
    // Only now: a picture made anew is bound to the active unit as it is made.
    if (bloom) gl::BindTexture(1, glow.result.Texture());
    // The tint has a program of its own, which costs a few per cent of the pass, so it is used only while a tint shows.
    // The driver compiles a program at its first draw, so behind a loading screen both are drawn, one over the other.
    const auto finishWith = [&](bool tinted) {
        const gl::Program& program = FinishProgram(Quality().smoothEdges, bloom, tinted);
        program.Use();
        glUniform1i(program.Uniform("uGlow"), 1);
        glUniform2f(program.Uniform("uTexel"), 1.0f / scene.Width(), 1.0f / scene.Height());
        glUniform1f(program.Uniform("uBloom"), environment.bloom);
        glUniform1f(program.Uniform("uVignette"), environment.vignette);
        glUniform4f(program.Uniform("uEdgeTint"), tint.color.r, tint.color.g, tint.color.b, tint.color.a);
        const Vec2 reach = 1.0f / glm::max(tint.depth, 1e-3f);
        glUniform2f(program.Uniform("uEdgeReach"), reach.x, reach.y);
        gl::BindTexture(0, scene.Texture());
        gl::SetSampling(GL_NEAREST);
        gl::DrawFullScreen();
    };
    const bool tinted = tint.color.a > 0.0f;
    if (std::exchange(warmUpPending, false)) finishWith(!tinted);
    finishWith(tinted);

    if (!scaled) return;
    // Drawn rather than blitted: a software driver finishes a blit before it returns, but a draw in its own time.
    glBindFramebuffer(GL_FRAMEBUFFER, outputFramebuffer);
    glViewport(0, 0, width, height);
    scale.Use();
    gl::BindTexture(0, finished.Texture());
    gl::SetSampling(GL_LINEAR);
    gl::DrawFullScreen();
}

GLuint PostPass::BlurredCopy(const gl::Target& scene) {
    gl::ResetState();
    ShrinkAndBlur(scene, false, backdrop, kBackdropRounds);
    return backdrop.result.Texture();
}

void PostPass::ShrinkAndBlur(const gl::Target& scene, bool glowOnly, BlurBuffers& buffers, int rounds) {
    const int columns = std::max(kBlurRows * scene.Width() / scene.Height(), 1);
    const Vec2 texel = 1.0f / Vec2(columns, kBlurRows);
    const auto draw = [](const gl::Program& program, const gl::Target& from, const gl::Target& to, Vec2 step) {
        to.Bind();
        gl::BindTexture(0, from.Texture());
        gl::SetSampling(GL_LINEAR);
        glUniform2f(program.Uniform("uStep"), step.x, step.y);
        gl::DrawFullScreen();
    };
    buffers.result.Resize(columns, kBlurRows);
    buffers.scratch.Resize(columns, kBlurRows);

    shrink.Use();
    glUniform1f(shrink.Uniform("uGlowOnly"), glowOnly ? 1.0f : 0.0f);
    draw(shrink, scene, buffers.result, 0.25f * texel);
    blur.Use();
    for (int round = 0; round < rounds; ++round) {
        draw(blur, buffers.result, buffers.scratch, {texel.x, 0.0f});
        draw(blur, buffers.scratch, buffers.result, {0.0f, texel.y});
    }
}

const gl::Program& PostPass::FinishProgram(bool smoothEdges, bool bloom, bool tinted) {
    std::unique_ptr<gl::Program>& program = finish[smoothEdges][bloom][tinted];
    if (!program) {
        // The edges and the bloom change with the quality and the scene, behind a loading screen, and the programs for
        // the old ones would stay unused until the next such change: a megabyte or two each in software.
        for (int otherEdges = 0; otherEdges < 2; ++otherEdges) {
            for (int otherBloom = 0; otherBloom < 2; ++otherBloom) {
                if (otherEdges == int{smoothEdges} && otherBloom == int{bloom}) continue;
                for (std::unique_ptr<gl::Program>& unused : finish[otherEdges][otherBloom]) unused.reset();
            }
        }
        const std::string defines = std::string(smoothEdges ? "#define SMOOTH_EDGES\n" : "") +
                                    (bloom ? "#define BLOOM\n" : "") + (tinted ? "#define EDGE_TINT\n" : "");
        program = std::make_unique<gl::Program>("Finish", gl::kFullScreenVertexSource, defines + kFinishSource);
    }
    return *program;
}

}  // namespace render
