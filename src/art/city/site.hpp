#pragma once

#include "art/city/city_model.hpp"
#include "art/city/lettering.hpp"
#include "art/city/plan/city_layout.hpp"
#include "art/city/surfaces.hpp"
#include "art/city/trees.hpp"
#include "engine/core/random.hpp"
#include "engine/render/static_batch.hpp"

namespace city {

/// Sets a builder's brush. See `Surface` for the data.
inline MeshBuilder& Brush(MeshBuilder& mesh, Surface surface, const Color& color, const Vec4& data = {}) {
    mesh.slot = static_cast<int>(surface);
    mesh.color = color;
    mesh.data = data;
    return mesh;
}

/// The data of a plain surface or of letters that shine by night.
constexpr Vec4 NightGlow(float strength) { return {0.0f, strength, 0.0f, 0.0f}; }

/// The city while it is being drawn: what all its makers draw into.
class Site {
public:
    explicit Site(const CityLayout& cityLayout);

    template <class Items>
    const auto& Pick(const Items& items) {
        return items[rng.Range(0, static_cast<int>(std::distance(std::begin(items), std::end(items))))];
    }

    /// Makes a box solid, and darkens the ground around it.
    void Occupy(const Rect& footprint, float height);
    /// The same for a convex outline.
    void Occupy(const MeshBuilder::Outline& footprint, float height);
    /// On level ground a tree is solid, and a bush is not.
    void Plant(TreeKind kind, const Vec3& foot, float scale = 1.0f);
    /// The glow around a light, by night.
    void Halo(const Vec3& position, float radius, const Color& color);

    Model Finish(SceneObject& parent);

    const CityLayout& layout;
    Rng rng;
    Lettering lettering;
    std::vector<MaterialPtr> materials;
    StaticBatch ground;     ///< Casts no shadow.
    StaticBatch buildings;  ///< Seen from anywhere.
    StaticBatch details;    ///< Seen from a street or two away.
    StaticBatch trees;      ///< With a distant version.
    StaticBatch backdrop;   ///< The sea and what lies beyond the limits. Casts no shadow.
    LightMapPainter light;
    Solids solids;

private:
    std::array<std::vector<TreeShape>, kTreeKinds> nursery;
};

}  // namespace city
