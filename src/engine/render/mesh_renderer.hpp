#pragma once

#include "engine/render/renderer.hpp"

/// Draws a mesh where its object is: `object.Add<MeshRenderer>(builder.Build(), Material::Matte())`.
class MeshRenderer final : public Renderer {
public:
    struct Lod {
        float fromDistance = 0.0f;  ///< Metres from the box of `mesh`.
        MeshPtr mesh;
    };

    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material)
        : MeshRenderer(std::move(mesh), std::vector{std::move(material)}) {}
    MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> slots) : mesh(std::move(mesh)) { materials = std::move(slots); }

    MeshPtr mesh;
    std::vector<Lod> lods;  ///< Cheaper stand-ins for `mesh`, nearest first.

    Bounds WorldBounds() const override;
    void PrefetchForCulling() const override;
    Geometry GeometryFrom(const Viewpoint& view, float distance) override;

private:
    mutable Bounds cachedBounds;
    mutable std::pair<uint64_t, uint32_t> cachedFor;  ///< The revisions of the mesh and of the transform.
};
