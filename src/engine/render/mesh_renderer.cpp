/*
 * Keeps the mesh's world box until the mesh or the transform gets a new revision, and picks the
 * mesh to draw by distance.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/core/prefetch.hpp"

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh || mesh->GetBounds().IsEmpty()) return {};
    const std::pair revisions(mesh->Revision(), GetTransform().Revision());
    if (revisions != cachedFor) {
        cachedFor = revisions;
        cachedBounds = mesh->GetBounds().Transformed(GetTransform().Matrix());
    }
    return cachedBounds;
}

void MeshRenderer::PrefetchForCulling() const {
    Renderer::PrefetchForCulling();
    if (mesh) PrefetchObject(*mesh);
}

Renderer::Geometry MeshRenderer::GeometryFrom(const Viewpoint& view, float distance) {
    const Mesh* chosen = mesh.get();
    for (const Lod& lod : lods) {
        // The last entry reached wins, so `lods` must ascend. With detailScale 2, one from 50
        // starts at 100.
        if (distance >= lod.fromDistance * view.detailScale) chosen = lod.mesh.get();
    }
    return {chosen, GetTransform().Matrix()};
}
