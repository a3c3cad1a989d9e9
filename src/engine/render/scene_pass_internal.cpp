#include "engine/render/scene_pass_internal.hpp"

#include "engine/render/mesh_builder.hpp"
#include "engine/scene/scene_manager.hpp"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <set>
#include <string_view>

namespace render {
namespace {

constexpr float kLightFadeStart = 55.0f;  // Metres from the camera.
constexpr float kLightFadeEnd = 80.0f;
constexpr float kGroundDelay = 12.0f;    // Metres: the ground is drawn after what stands on it nearby.
constexpr float kFarthestWall = 200.0f;  // Metres.
// The scene's share of the screen's size below which the depth of large walls is not drawn first. What it spares is
// pixels, and its triangles cost the main thread as much at any size: in the night drive at Low, drawing it took more
// of the main thread and no less of all threads than the pixels that it spared.
constexpr float kLeastScaleForDepthFirst = 0.75f;

constexpr double kShaderTimePeriod = 3600.0;  // Seconds; keeps the time exact enough in a float.

const Light* FindSun() {
    const Light* sun = nullptr;
    for (const Light* light : Light::AllEnabled()) {
        if (light->type == Light::Type::Directional) sun = light;
    }
    return sun;
}

Bounds ReachOf(const Light& light) {
    const Vec3 position = light.GetTransform().Position();
    Bounds sphere = Bounds::Around(position, Vec3(2.0f * light.range));
    if (light.type != Light::Type::Spot) return sphere;

    const float halfAngle = 0.5f * std::min(light.spotAngle, 180.0f) * kDegToRad;
    const Vec2 side(light.range * std::sin(halfAngle));
    const Bounds cone{Vec3(-side, 0.0f), Vec3(side, light.range)};
    return cone.Transformed(Compose(position, light.GetTransform().Rotation()));
}

/// Limits drawing to the camera's part of the target, and clears that.
void BeginPicture(const Camera& camera, Vec2 targetSize) {
    const glm::ivec2 low(glm::round(camera.viewport.min * targetSize));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(camera.viewport.max * targetSize)) - low, 0);
    gl::ResetState();
    glViewport(low.x, low.y, size.x, size.y);
    glScissor(low.x, low.y, size.x, size.y);
    gl::SetEnabled(GL_SCISSOR_TEST, Vec2(size) != targetSize);
    const Color& color = camera.backgroundColor;
    glClearColor(color.r, color.g, color.b, camera.targetTexture ? color.a : 0.0f);
    glClear(GL_DEPTH_BUFFER_BIT | (camera.background == Camera::Background::Keep ? 0 : GL_COLOR_BUFFER_BIT));
    glDisable(GL_SCISSOR_TEST);
}

/// The ground hides nothing, and much of it is hidden.
bool IsGround(const DrawItem& item) {
    constexpr float kFlattest = 0.05f;
    const Vec3 size = item.bounds.Size();
    return size.y < kFlattest * std::min(size.x, size.z);
}

/// Whether it hides all that lies behind its triangles.
bool IsSolid(const DrawItem& item) {
    const Material& material = *item.material;
    return !item.IsSeeThrough() && material.depthTest && material.decalLayer >= 0 &&
           material.shader->surface.find("discard") == std::string::npos;
}

/// Whether its triangles are so large on screen that drawing their depth first, which spares shading whatever they
/// hide, saves more than it costs.
bool IsOccluder(const DrawItem& item) {
    constexpr float kLeastSolidAngle = 0.004f;  // Of a mean triangle seen head on.
    const float distance = item.distance + 0.25f * Length(item.bounds.Size());
    const float meanArea = item.part->area / static_cast<float>(item.part->triangleCount);
    return meanArea > kLeastSolidAngle * Square(distance) && !IsGround(item) && IsSolid(item);
}

/// Where an item goes in the drawing order: see-through items from far to near, after the opaque ones, which go by
/// program, and within one from near to far. In software a change of program costs as much as three draws, and the
/// large occluders' depth, drawn first, spares most of what the nearest-first order would. Programs are told apart by
/// name, so that the order is the same at every run.
auto SortKey(const DrawItem& item, const Vec3& eye) {
    const Material& material = *item.material;
    const bool seeThrough = item.IsSeeThrough();
    const bool grouped = !seeThrough;
    const float nearness = item.distance + (IsGround(item) ? kGroundDelay : 0.0f);
    return std::tuple(seeThrough, material.order,
                      grouped ? std::string_view(material.shader->name) : std::string_view(),
                      grouped && material.twoSided, grouped && material.mainTexture != nullptr,
                      seeThrough ? -LengthSquared(item.bounds.Center() - eye) : nearness);
}

}  // namespace

size_t ScenePass::Sort() {
    // Each key is worked out once rather than at every comparison, and the items, which are large, move once. Equal
    // keys keep the order that the items were gathered in.
    sortKeys.clear();
    for (size_t i = 0; i < items.size(); ++i) sortKeys.emplace_back(SortKey(items[i], view.eye), i);
    std::ranges::sort(sortKeys);
    sortedItems.clear();
    for (const auto& [key, index] : sortKeys) sortedItems.push_back(items[index]);
    items.swap(sortedItems);
    return std::ranges::count(items, false, &DrawItem::IsSeeThrough);
}

namespace {

/// How a texture is sampled, as the driver tells one from another: 0 for none.
unsigned SamplingOf(const Texture* texture) {
    if (!texture) return 0;
    const auto isPowerOfTwo = [](int side) { return side > 0 && (side & (side - 1)) == 0; };
    const TextureOptions& options = texture->Options();
    const std::array bits{true,
                          texture->IsTarget(),
                          options.repeat,
                          options.smooth,
                          options.mipmaps,
                          isPowerOfTwo(texture->Width()),
                          isPowerOfTwo(texture->Height())};
    unsigned sampling = 0;
    for (const bool bit : bits) sampling = sampling * 2 + (bit ? 1 : 0);
    return sampling;
}

}  // namespace

/// What of a draw the driver compiles its code for, as far as the material and its renderer decide it.
ScenePass::DrawKind ScenePass::KindOf(const Material& material, bool seeThrough) {
    std::vector<unsigned> sampling{SamplingOf(material.mainTexture.get())};
    for (const auto& [name, value] : material.AllProperties()) {
        if (const auto* texture = std::get_if<TexturePtr>(&value)) sampling.push_back(SamplingOf(texture->get()));
    }
    return std::make_tuple(material.shader.get(), material.blend, seeThrough, material.twoSided, material.depthTest,
                           material.decalLayer != 0, std::move(sampling));
}

ScenePass::ScenePass() : blankLightMap(Texture::Create(Bitmap(1, 1, kBlack))) {}

void ScenePass::Draw(const Camera& camera, const gl::Target& screenTarget, FrameStats& stats) {
    view = {camera.GetTransform().Position(), camera.GetTransform().Rotation(), Quality().detailScale};
    toTexture = camera.targetTexture != nullptr;
    const Light* sun = FindSun();
    FrameUniforms uniforms = Describe(camera, sun);
    features.lamps = uniforms.lampIntensity > 0.0f;
    features.shadows = uniforms.shadowStrength > 0.0f && !toTexture ? Quality().shadows : ShadowQuality::Off;
    programs.BeginCamera(features, toTexture);
    if (features.shadows != ShadowQuality::Off) {
        drewShadows = true;
        shadows.Draw(view, camera.cullingMask, sun->GetTransform().Rotation(), uniforms, stats);
    }

    const Frustum frustum = camera.GetFrustum();
    Gather(items, frustum, view, [&](const Renderer& r) { return camera.cullingMask.Contains(r.Owner().GetLayer()); });
    if (!camera.orthographic) DropHiddenItems(camera);
    const size_t opaqueCount = Sort();
    GatherLights(camera, frustum);

    if (toTexture) {
        glActiveTexture(GL_TEXTURE0);
        camera.targetTexture->BindAsTarget();
        BeginPicture(camera, {camera.targetTexture->Width(), camera.targetTexture->Height()});
    } else {
        screenTarget.Bind();
        BeginPicture(camera, {screenTarget.Width(), screenTarget.Height()});
    }
    occluders.clear();
    if (toTexture || Quality().renderScale >= kLeastScaleForDepthFirst) {
        std::ranges::copy_if(items, std::back_inserter(occluders), IsOccluder);
    }
    depth.Draw(occluders, uniforms.viewProjection, view.eye, stats);
    BindEnvironment(uniforms);
    if (!toTexture && std::exchange(warmUpPending, false)) WarmUp();
    DrawItems(std::span(items).first(opaqueCount), stats);
    if (camera.background == Camera::Background::Sky) {
        sky.Draw(CurrentEnvironment().sky, uniforms.viewProjection, toTexture);
    }
    DrawItems(std::span(items).subspan(opaqueCount), stats);
}

void ScenePass::EndFrame(FrameStats& stats) {
    // Not as soon as one camera goes without: others in the same frame may still want them.
    if (!std::exchange(drewShadows, false)) shadows.LetGo();
    programs.EndFrame();
    stats.programs = programs.Count();
}

FrameUniforms ScenePass::Describe(const Camera& camera, const Light* sun) const {
    const Environment& environment = CurrentEnvironment();
    FrameUniforms uniforms;
    uniforms.viewProjection = camera.ProjectionMatrix() * glm::mat4_cast(Inverse(view.rotation));
    uniforms.eye = view.eye;
    uniforms.cameraRight = view.rotation * kRight;
    uniforms.cameraUp = view.rotation * kUp;
    uniforms.time = static_cast<float>(std::fmod(Time::PreciseNow(), kShaderTimePeriod));
    uniforms.night = environment.night;
    uniforms.exposure = environment.exposure;
    if (sun) {
        uniforms.sunDirection = -sun->GetTransform().Forward();
        uniforms.sunColor = ToLinear(sun->color) * sun->intensity;
        uniforms.shadowStrength = sun->shadowStrength;
    }
    uniforms.ambientMiddle = 0.5f * (ToLinear(environment.ambientAbove) + ToLinear(environment.ambientBelow));
    uniforms.ambientSpread = ToLinear(environment.ambientAbove) - uniforms.ambientMiddle;
    uniforms.horizonColor = ToLinear(environment.sky.horizon);
    uniforms.zenithColor = ToLinear(environment.sky.zenith);
    uniforms.glowColor = ToLinear(environment.sky.glow);
    uniforms.fogStart = environment.fogStart;
    uniforms.fogRate = camera.orthographic ? 0.0f : 1.0f / (environment.fogEnd - environment.fogStart);

    const LightMap& map = environment.lightMap;
    uniforms.lightMapRect = {1.0f / map.size, -map.origin / map.size};
    uniforms.lampIntensity = map.texture ? map.lampIntensity : 0.0f;
    uniforms.lampHeight = map.lampHeight;
    uniforms.lampFalloff = 1.0f / map.lampReach;
    uniforms.darkeningFalloff = 1.0f / map.darkeningReach;
    return uniforms;
}

void ScenePass::BindEnvironment(const FrameUniforms& uniforms) {
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniformBuffer.Name());
    glBufferData(GL_UNIFORM_BUFFER, sizeof(uniforms), &uniforms, GL_STREAM_DRAW);

    const Environment& environment = CurrentEnvironment();
    const TexturePtr& lightMap = environment.lightMap.texture ? environment.lightMap.texture : blankLightMap;
    Texture& reflection =
        environment.reflection ? *environment.reflection : sky.Reflection(environment.sky, uniforms.sunDirection);
    const GLuint lightMapName = lightMap->GlName();
    const GLuint reflectionName = reflection.GlName();
    gl::BindTexture(kLightMapUnit, lightMapName);
    gl::BindTexture(kReflectionUnit, reflectionName);
}

void ScenePass::DropHiddenItems(const Camera& camera) {
    occlusion.Begin(camera.ProjectionMatrix() * camera.ViewMatrix());
    for (const DrawItem& item : items) {
        if (item.part->walls.empty() || item.distance > kFarthestWall || !IsSolid(item)) continue;
        occlusion.AddWalls(item.part->walls, item.toWorld);
    }
    std::erase_if(items,
                  [&](const DrawItem& item) { return item.material->depthTest && occlusion.Hides(item.bounds); });
}

void ScenePass::GatherLights(const Camera& camera, const Frustum& frustum) {
    lights.clear();
    for (const Light* light : Light::AllEnabled()) {
        if (light->type == Light::Type::Directional || !camera.cullingMask.Contains(light->Owner().GetLayer()))
            continue;
        const Vec3 fromEye = light->GetTransform().Position() - view.eye;
        const float intensity = light->intensity * InverseLerp(kLightFadeEnd, kLightFadeStart, Length(fromEye));
        const Bounds reach = ReachOf(*light);
        if (intensity <= 0.0f || light->range <= 0.0f || !frustum.Intersects(reach)) continue;

        // The cone is scale * cosine + offset: 0 at its rim and 1 well inside. A point light's is always 1.
        float coneScale = 0.0f;
        float coneOffset = 1.0f;
        if (light->type == Light::Type::Spot) {
            const float rim = std::cos(0.5f * light->spotAngle * kDegToRad);
            coneScale = 1.2f / std::max(1.0f - rim, 1e-4f);
            coneOffset = -rim * coneScale;
        }
        const LightUniforms uniforms{{fromEye, 1.0f / Square(light->range)},
                                     {ToLinear(light->color) * intensity, coneScale},
                                     {-light->GetTransform().Forward(), coneOffset}};
        const float halfAngle = light->type == Light::Type::Spot ? 0.5f * std::min(light->spotAngle, 180.0f) : 180.0f;
        lights.push_back({uniforms,
                          reach,
                          Length(fromEye),
                          light->GetTransform().Position(),
                          light->GetTransform().Forward(),
                          light->range,
                          {std::cos(halfAngle * kDegToRad), std::sin(halfAngle * kDegToRad)}});
    }
    std::ranges::stable_sort(lights, {}, &NearLight::rank);
}

bool ScenePass::NearLight::Reaches(const Bounds& bounds) const {
    const Vec3 nearest = glm::clamp(position, bounds.min, bounds.max);
    if (LengthSquared(nearest - position) >= Square(range)) return false;
    // The distance from the ball's middle to the cone's side, where the middle lies outside the cone; behind the light
    // it is the distance to that side's line, which is never more than to the cone itself.
    const Vec3 toMiddle = bounds.Center() - position;
    const float along = Dot(toMiddle, axis);
    const float across = std::sqrt(std::max(LengthSquared(toMiddle) - Square(along), 0.0f));
    return across * halfAngle.x - along * halfAngle.y < 0.5f * Length(bounds.Size());
}

void ScenePass::DrawItems(std::span<const DrawItem> range, FrameStats& stats) {
    const Material* material = nullptr;
    const SurfaceProgram* program = nullptr;

    for (const DrawItem& item : range) {
        std::array<LightUniforms, RenderQuality::kMostLights> chosen;
        const int lightCount = ChooseLights(item, chosen);
        if (item.material != material || features.lights != (lightCount > 0)) {
            material = item.material;
            features.lights = lightCount > 0;
            program = programs.For(*material, features);
            if (program) program->Use(*material);
            gl::SetEnabled(GL_DEPTH_TEST, material->depthTest);
            glDepthMask(material->blend == BlendMode::Opaque);
            gl::SetEnabled(GL_POLYGON_OFFSET_FILL, material->decalLayer != 0);
            glPolygonOffset(-0.25f * material->decalLayer, -4.0f * material->decalLayer);
        }
        if (!program) continue;

        const Mat4 model = RelativeTo(view.eye, item);
        glUniformMatrix4fv(program->model, 1, GL_FALSE, glm::value_ptr(model));
        glUniformMatrix3fv(program->normalMatrix, 1, GL_FALSE, glm::value_ptr(glm::inverseTranspose(glm::mat3(model))));
        SetBlending(item, *program);
        constexpr int kVectorsPerLight = sizeof(LightUniforms) / sizeof(Vec4);
        glUniform4fv(program->lights, kVectorsPerLight * lightCount, &chosen[0].place.x);
        glUniform1i(program->lightCount, kVectorsPerLight * lightCount);
        stats.lights += lightCount;
        Submit(item, stats);
    }
}

void ScenePass::WarmUp() {
    if (!warmUpMesh) {
        MeshBuilder builder;
        builder.Triangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
        warmUpMesh = builder.Build();
    }
    // Behind the eye, so that nothing of it is drawn; the driver compiles for a draw all the same.
    const Mat4 behind = Compose(view.eye - view.rotation * kForward * 10.0f, view.rotation);
    // Drawn as one that no light reaches: by night that is the program with lights all the same.
    SceneFeatures unlit = features;
    unlit.lights = false;

    std::set<DrawKind> seen;
    std::set<const Shader*> shaders;
    DrawList warmUps;
    SceneManager::ForEachRoot([&](const SceneObject& root) {
        for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>(Inactive::Include)) {
            for (const MaterialPtr& material : renderer->materials) {
                if (!material || !material->shader) continue;
                shaders.insert(material->shader.get());
                // One that fades is blended while it does, which the driver compiles for apart.
                const bool fades = renderer->MayFade() && material->blend == BlendMode::Opaque;
                for (const float opacity : {1.0f, 0.5f}) {
                    if (opacity < 1.0f && !fades) continue;
                    if (!seen.insert(KindOf(*material, opacity < 1.0f)).second) continue;
                    warmUps.push_back({warmUpMesh.get(), &warmUpMesh->Parts().front(), material.get(), behind,
                                       Bounds::Around(behind[3], Vec3(1.0f)), 10.0f, opacity});
                }
            }
        }
    });
    // What the scenes that went used goes first, and the new programs are compiled into the room it leaves.
    programs.KeepOnly(shaders);
    for (const DrawItem& item : warmUps) programs.For(*item.material, unlit);
    // The driver's own compiles, at the draws, need none of what the shader compiler holds.
    gl::ReleaseCompiler();
    FrameStats unseen;
    DrawItems(warmUps, unseen);
    gl::ResetState();
}

void ScenePass::SetBlending(const DrawItem& item, const SurfaceProgram& program) const {
    const bool additive = item.material->blend == BlendMode::Additive;
    glUniform3f(program.output, item.IsSeeThrough() || toTexture ? 1.0f : 0.0f, additive ? 1.0f : 0.0f, item.opacity);
    gl::SetEnabled(GL_BLEND, item.IsSeeThrough());
    // A texture's alpha is how much is covered; the screen's is glow, which smoke dims.
    const GLenum behind = additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    glBlendFuncSeparate(GL_SRC_ALPHA, behind, toTexture ? GL_ONE : GL_ZERO, behind);
}

int ScenePass::ChooseLights(const DrawItem& item, std::span<LightUniforms> chosen) const {
    const int most = Clamp(Quality().lightsPerDraw, 0, static_cast<int>(chosen.size()));
    int count = 0;
    for (const NearLight& light : lights) {
        if (count < most && light.reach.Overlaps(item.bounds) && light.Reaches(item.bounds)) {
            chosen[count++] = light.uniforms;
        }
    }
    return count;
}

}  // namespace render
