#include "engine/render/draw_list_internal.hpp"

#include "engine/core/prefetch.hpp"
#include "engine/render/mesh_renderer.hpp"

#include <glm/gtc/type_ptr.hpp>

namespace render {
namespace {

// Draws handed to a software rasteriser at a time, so that its threads fill pixels while the rest are still being
// sent. Far fewer, and each hand-over costs more than it gains; far more, and the threads wait for the frame's end.
constexpr int kDrawsPerBatch = 25;

// Culling waits mostly on memory: each renderer, its object and its mesh lie apart. So each renderer is asked for some
// renderers ahead of its turn, and what it points to about half as far ahead, once the renderer itself has arrived. A
// renderer is asked for as much as a mesh renderer holds, the kind that nearly all of them are.
constexpr size_t kRenderersAhead = 16;
constexpr size_t kPointedToAhead = 8;

constexpr const char* kDepthVertexSource = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uTransform;
void main() { gl_Position = uTransform * vec4(aPosition, 1.0); }
)";

}  // namespace

void Gather(DrawList& items, const Frustum& frustum, const Viewpoint& view, FunctionRef<bool(const Renderer&)> wanted) {
    items.clear();
    const std::vector<Renderer*>& renderers = Renderer::AllEnabled();
    for (size_t i = 0; i < renderers.size(); ++i) {
        if (i + kRenderersAhead < renderers.size()) PrefetchBytes(renderers[i + kRenderersAhead], sizeof(MeshRenderer));
        if (i + kPointedToAhead < renderers.size()) renderers[i + kPointedToAhead]->PrefetchForCulling();
        Renderer* renderer = renderers[i];
        if (renderer->materials.empty() || !wanted(*renderer)) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (!frustum.Intersects(bounds)) continue;
        const float distance = Distance(view.eye, bounds.ClosestPoint(view.eye));
        const float opacity = renderer->OpacityFrom(view, distance);
        if (opacity <= 0.0f) continue;

        const auto [mesh, toWorld] = renderer->GeometryFrom(view, distance);
        if (!mesh) continue;
        for (const Mesh::Part& part : mesh->Parts()) {
            const size_t slot = std::min<size_t>(part.slot, renderer->materials.size() - 1);
            const Material* material = renderer->materials[slot].get();
            if (material && material->shader)
                items.push_back({mesh, &part, material, toWorld, bounds, distance, opacity});
        }
    }
}

Mat4 RelativeTo(const Vec3& origin, const DrawItem& item) {
    Mat4 matrix = item.toWorld;
    matrix[3] -= Vec4(origin, 0.0f);
    return matrix;
}

void Submit(const DrawItem& item, FrameStats& stats) {
    gl::SetEnabled(GL_CULL_FACE, !item.material->twoSided);
    glFrontFace(glm::determinant(glm::mat3(item.toWorld)) < 0.0f ? GL_CCW : GL_CW);
    item.mesh->Draw(*item.part);
    stats.triangles += item.part->triangleCount;
    static const bool inSoftware = gl::RastersInSoftware();
    if (++stats.draws % kDrawsPerBatch == 0 && inSoftware) glFlush();
}

DepthPainter::DepthPainter()
    : program("Depth", kDepthVertexSource, "void main() {}"), transformUniform(program.Uniform("uTransform")) {}

void DepthPainter::Draw(const DrawList& items, const Mat4& viewProjection, const Vec3& origin,
                        FrameStats& stats) const {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 8.0f);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    program.Use();
    for (const DrawItem& item : items) {
        glUniformMatrix4fv(transformUniform, 1, GL_FALSE, glm::value_ptr(viewProjection * RelativeTo(origin, item)));
        Submit(item, stats);
    }
    gl::ResetState();
}

}  // namespace render
