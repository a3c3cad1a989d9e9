/*
 * Draws the sun's shadow casters into two depth maps and leaves both bound, with the uniforms to
 * read them by. For each map in turn it aims a box, gathers the casters inside and draws them; the
 * list of casters is shared, so one map must be done before the next gathering. The still map is
 * redrawn only when its fingerprint changes, the moving one at every call.
 */
#include "engine/render/shadow_pass_internal.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace render {
namespace {

constexpr int kStillPixels = 2048;
constexpr float kStillRadius = 110.0f;  // Metres on the ground.
constexpr float kStillLead = 50.0f;     // Metres ahead of the camera.
constexpr float kStillSlack = 30.0f;    // Metres that the focus may stray before the map follows.

constexpr int kMovingPixels = 1280;
constexpr float kMovingRadius = 26.0f;
constexpr float kMovingLead = 20.0f;

constexpr float kReceiverHeightShare = 0.15f;  // Of the radius: room for shadows that fall on walls.
constexpr float kHalfDepth = 400.0f;           // Metres towards the sun within which things cast.
constexpr float kLiftTexels = 0.9f;
constexpr float kSpreadTexels = 0.55f;

constexpr float kLeastCasterOpacity = 0.5f;

Vec3 FocusOf(const Viewpoint& view, float lead) { return Flatten(view.eye + view.rotation * kForward * lead); }

// Hashes raw bytes, so T must have no padding; the order of the calls counts too.
template <class T>
void MixInto(size_t& fingerprint, const T& value) {
    const std::string_view bytes(reinterpret_cast<const char*>(&value), sizeof(value));
    fingerprint = fingerprint * 31 + std::hash<std::string_view>()(bytes);
}

}  // namespace

void ShadowPass::Map::Aim(const Vec3& focus, float radius, const Quat& toSun) {
    // A low sun sees the ground foreshortened, so the box can be that much lower and its texels finer.
    const float steepness = std::abs((toSun * kUp).z);
    // With the sun 30 degrees up, steepness is 0.5, and a radius of 110 gives a half height of 110
    // * 0.65 = 71.5 m.
    halfSize = {radius, radius * std::min(steepness + kReceiverHeightShare, 1.0f), kHalfDepth};
    // Whole texels only, or the shadows' edges would crawl as the box moves.
    const Vec2 texel = 2.0f * Vec2(halfSize) / static_cast<float>(target.Width());
    center = toSun * focus;
    center = {glm::round(Vec2(center) / texel) * texel, center.z};
}

// Takes positions relative to `origin`: the box's centre lands on 0 and its sides on -1 and 1.
// Casters must be drawn with the same origin.
Mat4 ShadowPass::Map::ViewProjection(const Quat& toSun, const Vec3& origin) const {
    return glm::translate(glm::scale(Mat4(), 1.0f / halfSize), toSun * origin - center) * glm::mat4_cast(toSun);
}

ShadowUniforms ShadowPass::Map::Uniforms(const Quat& toSun, const Vec3& eye) const {
    const Vec3 scale = 0.5f / halfSize;
    const float texel = 1.0f / static_cast<float>(target.Width());
    // The offset puts the box's centre at 0.5. The lift is in metres: for the still map 0.9 of a
    // texel of 220 / 2048 = 0.107 m, some 0.097 m.
    return {scale, kLiftTexels * texel / scale.x, (toSun * eye - center) * scale + 0.5f, kSpreadTexels * texel};
}

void ShadowPass::LetGo() {
    if (still.target.Width() == 0) return;
    still.target = gl::Target(gl::Target::Layout::ShadowDepth);
    moving.target = gl::Target(gl::Target::Layout::ShadowDepth);
    // The new texture holds no shadows yet, so the next Draw has to find a mismatch and fill it.
    stillFingerprint = 0;
}

void ShadowPass::Draw(const Viewpoint& view, LayerMask layers, const Quat& sunRotation, FrameUniforms& uniforms,
                      FrameStats& stats) {
    // Before Aim, which divides by the target's width.
    still.target.Resize(kStillPixels, kStillPixels);
    moving.target.Resize(kMovingPixels, kMovingPixels);
    toSun = Inverse(LookRotation(sunRotation * kForward));

    // The focus starts at infinity, so the first call passes. Straying by 30 m still leaves 80 of
    // the 110 m radius.
    if (Distance(FocusOf(view, kStillLead), stillFocus) > kStillSlack) {
        stillFocus = FocusOf(view, kStillLead);
        stillView = view;
    }
    still.Aim(stillFocus, kStillRadius, toSun);
    // From the stored viewpoint, so that small moves of the camera do not alter the list and force
    // a redraw.
    GatherCasters(still, stillView, layers, true);
    size_t fingerprint = 0;
    MixInto(fingerprint, toSun);
    MixInto(fingerprint, stillFocus);
    for (const DrawItem& item : casters) {
        MixInto(fingerprint, item.mesh->Revision());
        MixInto(fingerprint, item.toWorld);
    }
    if (std::exchange(stillFingerprint, fingerprint) != fingerprint) DrawCasters(still, stillFocus, stats);

    moving.Aim(FocusOf(view, kMovingLead), kMovingRadius, toSun);
    GatherCasters(moving, view, layers, false);
    DrawCasters(moving, view.eye, stats);

    gl::BindTexture(kStillShadowUnit, still.target.Texture());
    gl::BindTexture(kMovingShadowUnit, moving.target.Texture());

    uniforms.toSunSpace = glm::mat4_cast(toSun);
    uniforms.stillShadow = still.Uniforms(toSun, view.eye);
    uniforms.movingShadow = moving.Uniforms(toSun, view.eye);
}

void ShadowPass::GatherCasters(const Map& map, const Viewpoint& view, LayerMask layers, bool isStatic) {
    Gather(casters, Frustum(map.ViewProjection(toSun, {})), view, [&](const Renderer& renderer) {
        return renderer.castShadows && renderer.isStatic == isStatic && layers.Contains(renderer.Owner().GetLayer());
    });
    // Depth holds no half shade: a caster at opacity 0.6 casts in full, one at 0.4 not at all.
    std::erase_if(casters, [](const DrawItem& item) {
        return item.material->blend != BlendMode::Opaque || item.opacity < kLeastCasterOpacity;
    });
}

void ShadowPass::DrawCasters(const Map& map, const Vec3& origin, FrameStats& stats) {
    gl::ResetState();
    map.target.Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    const int trianglesBefore = stats.triangles;
    depth.Draw(casters, map.ViewProjection(toSun, origin), origin, stats);
    stats.shadowTriangles += stats.triangles - trianglesBefore;
}

}  // namespace render
