#include "engine/render/draw_list_internal.hpp"

#include "engine/render/gl_internal.hpp"

namespace render {

void Gather(DrawList& items, const Frustum& frustum, const Viewpoint& view, FunctionRef<bool(const Renderer&)> wanted) {
    items.clear();
    for (Renderer* renderer : Renderer::AllEnabled()) {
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
                items.push_back({mesh, part, material, toWorld, bounds, distance, opacity});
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
    item.mesh->Draw(item.part);
    stats.triangles += item.part.triangleCount;
    ++stats.draws;
}

}  // namespace render
