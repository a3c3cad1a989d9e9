#pragma once

#include "art/cars/finish.hpp"
#include "engine/render/mesh_builder.hpp"

namespace art::car {

using Outline = MeshBuilder::Outline;

/// How an outline is laid on a hull. All but the last use its unit box, so a design fits any proportions.
enum class View {
    Front,    ///< (across, up)
    Rear,     ///< (across, up)
    Side,     ///< (along, up)
    Top,      ///< (across, along)
    Profile,  ///< (z, y) in metres, from the side.
};

struct SkinPoint {
    Vec3 position;
    Vec3 normal;
    Vec3 unit;  ///< In the hull's unit box: 0..1 across from the middle, 0..1 up, and -1..1 along.
};

/// A curved sheet of convex facets, from which panels are cut as with a stencil. Stencils are convex.
class Skin {
public:
    using Facet = std::vector<SkinPoint>;

    std::vector<Facet> facets;

    /// A copy of what the stencil covers.
    Skin Within(View view, const Outline& stencil) const;
    /// Takes out what the stencil covers, and leaves a hole.
    Skin Cut(View view, const Outline& stencil);
    /// Moved outwards by `height` metres.
    Skin Lifted(float height) const;

    void Draw(MeshBuilder& mesh, const Finish& finish, float lift = 0.0f) const;
    /// The wall along the stencil's edge between this piece and its lifted or sunken copy.
    void DrawWall(MeshBuilder& mesh, const Finish& finish, float height) const;
    /// Draws a line of some width over it, in the view's units.
    void Stroke(MeshBuilder& mesh, const Finish& finish, View view, const Outline& path, float width, float lift) const;

private:
    Skin Take(View view, const Outline& stencil, std::vector<Facet>* rest) const;

    std::vector<std::pair<SkinPoint, SkinPoint>> border;
};

/// The right half of a rounded box without a floor, bent into shape by a function. Its normals are those of the true
/// surface, so that even a coarse skin mirrors the sky smoothly.
class Hull {
public:
    using Bend = std::function<Vec3(const Vec3& unit)>;

    /// Where the skin is divided between the rounded edges, and into how many facets each half of an edge is.
    struct Lattice {
        std::vector<float> across;
        std::vector<float> up;
        std::vector<float> along;
        int edgeSteps = 1;
    };

    /// `rounding` is the edges' radius along each axis of the unit box.
    Hull(const Vec3& rounding, Bend bend) : rounding(rounding), bend(std::move(bend)) {}

    /// The point seen at that place of a view.
    SkinPoint On(View view, Vec2 place) const;
    Skin Tessellate(const Lattice& lattice) const;

private:
    SkinPoint At(const Vec3& onBox) const;
    SkinPoint Facing(int axis, float direction, Vec3 unit) const;

    Vec3 rounding;
    Bend bend;
};

Outline Rectangle(Vec2 from, Vec2 to);
Outline Oval(Vec2 center, Vec2 radii, int sides = 12);
/// With its corners rounded off, each over at most `reach`.
Outline Rounded(const Outline& outline, Vec2 reach);

}  // namespace art::car
