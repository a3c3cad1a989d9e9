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

/// The points of a hull through outlines on the ground's plan, each at its height.
std::vector<Vec3> Tiers(std::initializer_list<std::pair<MeshBuilder::Outline, float>> tiers);
/// A ring of that many corners about a point, the first straight ahead of it.
MeshBuilder::Outline Ring(Vec2 center, float radius, int corners);

/// The city while it is being drawn: what all its makers draw into.
class Site {
public:
    Site(const CityLayout& cityLayout, SceneObject& cityRoot);

    template <class Items>
    const auto& Pick(const Items& items) {
        return items[rng.Range(0, static_cast<int>(std::distance(std::begin(items), std::end(items))))];
    }

    /// Makes a box solid, and darkens the ground around it.
    void Occupy(const Rect& footprint, float height);
    /// The same for a convex outline.
    void Occupy(const MeshBuilder::Outline& footprint, float height);
    /// A new piece of street furniture, to be given its hulls.
    Solids::Piece& Furnish(std::string_view name, const Vec3& foot);
    /// On level ground a tree is solid, and a bush is not: it is all leaves, which a car drives through. A bush's
    /// object is named "Shrub", a tree's "Tree".
    void Plant(TreeKind kind, const Vec3& foot, float scale = 1.0f);
    /// The glow around a light, by night.
    void Halo(const Vec3& position, float radius, const Color& color);

    /// A light's mirror image on damp ground or on water, by night: a streak from `foot` towards the eye.
    void Gleam(const Vec3& foot, float width, const Color& color, float strength = 1.0f);

    /// Turns what has been drawn so far into renderers. Builders are bulky, so it pays to do that often.
    void Flush();
    Model Finish();

    const CityLayout& layout;
    Rng rng;
    Lettering lettering;
    std::vector<MaterialPtr> materials;
    StaticBatch ground;     ///< Casts no shadow; from afar its kerbs lie flat.
    StaticBatch buildings;  ///< Seen from anywhere; from afar without its smallest trim.
    StaticBatch details;    ///< Seen from a street or two away.
    StaticBatch backdrop;   ///< The sea and what lies beyond the limits. Casts no shadow.
    LightMapPainter light;
    Solids solids;

private:
    SceneObject& root;
    StaticBatch gleams;
    std::array<std::vector<TreeModel>, kTreeKinds> nursery;
};

}  // namespace city
