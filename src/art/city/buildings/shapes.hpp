#pragma once

#include "art/city/site.hpp"

namespace city {

/// A convex footprint, anticlockwise on the map: each side runs from left to right as seen from outside.
using Outline = MeshBuilder::Outline;

inline constexpr int kFlanks = box_faces::kLeft | box_faces::kRight;
/// The upright faces that show on a box that stands out from a front.
inline constexpr int kProjecting = kFlanks | box_faces::kBack;

/// With its corners cut back by that many metres.
Outline OutlineOf(const Rect& area, float cut = 0.0f);
/// With every side moved outwards by that many metres.
Outline Offset(const Outline& outline, float distance);
Vec2 Middle(const Outline& outline);

/// A slab with a top and an underside, standing out from a footprint: a cornice, a canopy.
void Ledge(MeshBuilder& mesh, const Outline& outline, float bottom, float thickness, float overhang);
/// Sloping sides from one outline up to another of as many corners, with a flat top.
void Taper(MeshBuilder& mesh, const Outline& lower, float bottom, const Outline& upper, float top);
/// Walls whose uv counts whole bays of about `bay` metres, and storeys.
void Storeys(MeshBuilder& mesh, const Outline& outline, float bottom, int count, float storey, float bay);
/// A box that stands on that area.
void Stand(MeshBuilder& mesh, const Rect& area, float bottom, float top, int faces = box_faces::kNoBottom);

/// One side of a building. While it lives, its builders draw in its frame: x runs along it from its left end,
/// y up, and the street lies towards -z.
class Front {
public:
    Front(Site& citySite, Vec2 left, Vec2 right);
    Front(Site& citySite, const Outline& outline, size_t side);

    /// How many whole bays of about that width it holds.
    int Bays(float bay) const { return std::max(RoundToInt(width / bay), 1); }
    /// The wall between two heights, with the brush of `body`; uv runs from zero to `count`.
    void Face(float bottom, float top, Vec2 count);
    /// Letters just off the wall, in `detail`.
    void Sign(std::string_view text, const Vec3& center, float height, float maxWidth, const Color& color, float glow);
    /// Lamp light on the ground before a stretch of it.
    void Spill(float from, float to, const Color& color, float strength);
    Vec3 ToWorld(const Vec3& point) const { return Vec3(frame * Vec4(point, 1.0f)); }

    Site& site;
    const float width;
    MeshBuilder& body;    ///< Seen from anywhere.
    MeshBuilder& trim;    ///< With the body, but only nearer than the buildings' far distance.
    MeshBuilder& detail;  ///< Seen from nearby.

private:
    Mat4 frame;
    MeshBuilder::Scope bodyScope;
    MeshBuilder::Scope trimScope;
    MeshBuilder::Scope detailScope;
};

}  // namespace city
