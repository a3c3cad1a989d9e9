/*
 * Turns shapes into vertices and faces of a MeshBuilder. Corners run clockwise as seen from the
 * front, and the normals and windings follow from that. Flat shapes end in Quad or in Polygon,
 * which cuts an outline into triangles. Round ones become sections of equal size that Skin covers
 * with quads. Lathe and a Disc with a hole call Skin directly and so must order their sections
 * themselves, whereas Cylinder and Tube go through Loft, which finds out which way is outwards and
 * adds the caps.
 */
#include "engine/render/mesh_builder.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <stdexcept>

namespace {

using Points = MeshBuilder::Points;

// Neighbouring sides of a five-sided pipe turn by 360 / 5 = 72 degrees, which is under the limit,
// while the 90 degrees of a square one stay an edge.
constexpr float kRoundCrease = 75.0f;  // Degrees: five sides and more are shaded round.
constexpr float kLeastArea = 1e-10f;

/// Twice the outline's area, along its normal.
Vec3 AreaVector(const Points& corners) {
    // A fan from the first corner, whose parts cancel out where the outline is concave. The square
    // (0, 0, 0), (0, 0, 1), (1, 0, 1), (1, 0, 0) gives (0, 2, 0), and fewer than three corners
    // give zero.
    Vec3 sum(0.0f);
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        sum += Cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    }
    return sum;
}

Vec3 Middle(const Points& points) {
    return std::accumulate(points.begin(), points.end(), Vec3(0.0f)) / static_cast<float>(points.size());
}

/// The level direction to the right of somebody looking along `forward`.
Vec3 RightOf(const Vec3& forward) {
    const Vec3 right(forward.z, 0.0f, -forward.x);
    return Dot(right, right) > 1e-8f ? glm::normalize(right) : Vec3(1.0f, 0.0f, 0.0f);
}

/// Clockwise as seen from the side that cross(u, v) points to.
Points Circle(const Vec3& center, const Vec3& u, const Vec3& v, int sides) {
    Points points;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        points.push_back(center + u * std::cos(angle) + v * std::sin(angle));
    }
    return points;
}

Points LevelCircle(const Vec3& center, float radius, int sides) {
    return Circle(center, Vec3(0.0f, 0.0f, radius), Vec3(radius, 0.0f, 0.0f), sides);
}

// Tells whether a corner can be cut off: it must bend outwards, and no other remaining corner may
// lie in or on the triangle it makes with its neighbours in the ring `left`.
bool IsEar(const Points& corners, const std::vector<std::uint32_t>& left, std::size_t at, const Vec3& normal) {
    const Vec3& a = corners[left[(at + left.size() - 1) % left.size()]];
    const Vec3& b = corners[left[at]];
    const Vec3& c = corners[left[(at + 1) % left.size()]];
    const auto turn = [&](const Vec3& from, const Vec3& to, const Vec3& point) {
        return Dot(Cross(to - from, point - from), normal);
    };
    if (turn(a, b, c) <= 0.0f) return false;
    return std::ranges::none_of(left, [&](std::uint32_t index) {
        const Vec3& p = corners[index];
        // Compared by position and not by index, so a corner that repeats one of the three, where
        // an outline touches itself, does not block the cut.
        return p != a && p != b && p != c && turn(a, b, p) >= 0.0f && turn(b, c, p) >= 0.0f && turn(c, a, p) >= 0.0f;
    });
}

/// Smooths the newest faces, and removes the vertices from `firstVertex` on that this has replaced.
void SmoothAndCompact(MeshBuilder& builder, float creaseAngle, std::size_t firstFace, std::size_t firstVertex) {
    // Counted before smoothing, as the code relies on Smooth putting its vertices behind the old
    // ones. With firstVertex 10 and four old vertices, the faces then refer to 14 onwards, and
    // erasing 10 to 13 lowers those indices by four. A face still using an old vertex would go
    // wrong.
    const auto replaced = static_cast<std::uint32_t>(builder.vertices.size() - firstVertex);
    builder.Smooth(creaseAngle, firstFace);
    // Taken after Smooth, which may have grown the vector and made earlier iterators invalid.
    const auto first = builder.vertices.begin() + static_cast<std::ptrdiff_t>(firstVertex);
    builder.vertices.erase(first, first + replaced);
    for (MeshBuilder::Face& face : std::span(builder.faces).subspan(firstFace)) {
        face = {face.a - replaced, face.b - replaced, face.c - replaced, face.slot};
    }
}

/// Covers sections with quads that face outwards when each section's normal points on to the next.
void Skin(MeshBuilder& builder, const std::vector<Points>& sections, const LoftOptions& options, bool reversed) {
    const std::size_t count = sections.front().size();
    // Texture coordinates around are lengths along the middle section, used for all sections.
    // There is one entry more than there are points, so the last quad ends at the full length
    // instead of jumping back to 0.
    std::vector<float> around{0.0f};
    const Points& middleSection = sections[sections.size() / 2];
    for (std::size_t i = 0; i < count; ++i) {
        around.push_back(around.back() + Distance(middleSection[i], middleSection[(i + 1) % count]));
    }

    const std::size_t firstFace = builder.faces.size();
    const std::size_t firstVertex = builder.vertices.size();
    // Where a section shrinks to a point, as at an ellipsoid's poles, half of each quad has no
    // area and gets no face. The compaction removes its vertices.
    const auto addIfSolid = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto at = [&](std::uint32_t index) { return builder.vertices[index].position; };
        if (Length(Cross(at(b) - at(a), at(c) - at(a))) < kLeastArea) return;
        builder.AddFace(a, reversed ? c : b, reversed ? b : c);
    };
    float along = 0.0f;
    for (std::size_t s = 0; s + 1 < sections.size(); ++s) {
        const float nextAlong = along + Distance(sections[s][0], sections[s + 1][0]);
        for (std::size_t p = 0; p < (options.closed ? count : count - 1); ++p) {
            // Asked before the quad's vertices are added, so a brush changed here can already
            // apply to them. A refusal leaves a hole.
            if (options.beforeQuad && !options.beforeQuad(static_cast<int>(s), static_cast<int>(p))) continue;
            const std::size_t q = (p + 1) % count;
            const auto a = builder.AddVertex(sections[s][p], Vec3(0.0f), {around[p], along});
            const auto b = builder.AddVertex(sections[s][q], Vec3(0.0f), {around[p + 1], along});
            const auto c = builder.AddVertex(sections[s + 1][q], Vec3(0.0f), {around[p + 1], nextAlong});
            const auto d = builder.AddVertex(sections[s + 1][p], Vec3(0.0f), {around[p], nextAlong});
            // The shorter diagonal keeps the two halves of a symmetric body alike.
            if (Distance(sections[s][p], sections[s + 1][q]) <= Distance(sections[s][q], sections[s + 1][p])) {
                addIfSolid(a, b, c);
                addIfSolid(a, c, d);
            } else {
                addIfSolid(a, b, d);
                addIfSolid(b, c, d);
            }
        }
        along = nextAlong;
    }
    SmoothAndCompact(builder, options.creaseAngle, firstFace, firstVertex);
}

Points Reversed(const Points& points) { return {points.rbegin(), points.rend()}; }

}  // namespace

// Adds vertices but no faces, in the order of the corners, which Polygon counts on. Texture
// coordinates are distances along the surface, shifted to start at 0.
void MeshBuilder::AddFlat(const Points& corners, const Vec3& normal) {
    const Vec3 right = RightOf(-normal);
    const Vec3 up = Cross(right, normal);
    Vec2 origin(kInfinity);
    for (const Vec3& corner : corners) origin = glm::min(origin, Vec2(Dot(corner, right), Dot(corner, up)));
    for (const Vec3& corner : corners) {
        AddVertex(corner, normal, Vec2(Dot(corner, right), Dot(corner, up)) - origin);
    }
}

void MeshBuilder::Triangle(const Vec3& a, const Vec3& b, const Vec3& c) { Polygon({a, b, c}); }

// The corners are bottom left, top left, top right and bottom right as seen from the front. The
// texture runs in units of length: a wall 4 wide and 3 high gets uv up to (4, 3).
void MeshBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    Quad(a, b, c, d, Vec2(0.0f), Vec2(Distance(a, d), Distance(a, b)));
}

void MeshBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec2& uvMin,
                       const Vec2& uvMax) {
    const Vec3 normal = Normalize(Cross(Normalize(c - a), Normalize(d - b)));
    const auto first = AddVertex(a, normal, uvMin);
    AddVertex(b, normal, {uvMin.x, uvMax.y});
    AddVertex(c, normal, uvMax);
    AddVertex(d, normal, {uvMax.x, uvMin.y});
    AddFace(first, first + 1, first + 2, first + 3);
}

// Cuts off one ear after another, so concave outlines work, and five corners give three faces. The
// corners share one normal and should lie in one plane. An outline without area adds nothing, not
// even vertices.
void MeshBuilder::Polygon(const Points& corners) {
    const Vec3 area = AreaVector(corners);
    if (Length(area) < kLeastArea) return;
    const Vec3 normal = glm::normalize(area);
    const auto base = static_cast<std::uint32_t>(vertices.size());
    AddFlat(corners, normal);

    std::vector<std::uint32_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0u);
    while (left.size() >= 3) {
        std::size_t ear = 0;
        while (ear < left.size() && !IsEar(corners, left, ear, normal)) ++ear;
        if (ear == left.size()) return;  // What remains has no area.
        AddFace(base + left[(ear + left.size() - 1) % left.size()], base + left[ear],
                base + left[(ear + 1) % left.size()]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
}

void MeshBuilder::Plane(const Vec3& center, const Vec2& size) {
    const Vec3 x(size.x / 2.0f, 0.0f, 0.0f), z(0.0f, 0.0f, size.y / 2.0f);
    Quad(center - x - z, center - x + z, center + x + z, center + x - z, Vec2(0.0f), Vec2(1.0f));
}

void MeshBuilder::Panel(const Vec3& center, const Vec2& size) {
    const Vec3 x(size.x / 2.0f, 0.0f, 0.0f), y(0.0f, size.y / 2.0f, 0.0f);
    Quad(center - x - y, center - x + y, center + x + y, center + x - y, Vec2(0.0f), Vec2(1.0f));
}

void MeshBuilder::Disc(const Vec3& center, float radius, int sides, float innerRadius) {
    const Points rim = LevelCircle(center, radius, sides);
    if (innerRadius <= 0.0f) return Polygon(rim);
    // Going from the rim inwards makes the ring face up; the other order would turn it over.
    Skin(*this, {rim, LevelCircle(center, innerRadius, sides)}, {}, false);
}

// All four vertices lie at the centre and differ only in their uv, with the radius in data.x. The
// old data is put back for later shapes.
void MeshBuilder::Billboard(const Vec3& center, float radius) {
    const Vec4 brushData = data;
    data.x = radius;
    Quad(center, center, center, center, Vec2(0.0f), Vec2(1.0f));
    data = brushData;
}

void MeshBuilder::Box(const Vec3& center, const Vec3& size, int faceMask) {
    const Vec3 x(size.x / 2.0f, 0.0f, 0.0f), y(0.0f, size.y / 2.0f, 0.0f), z(0.0f, 0.0f, size.z / 2.0f);
    // Right and up are as seen from outside: cross(up, right) must point along `out`, or the side
    // faces inwards. For the left side, cross(y, -z) is -x.
    const auto side = [&](int face, const Vec3& out, const Vec3& right, const Vec3& up) {
        const Vec3 middle = center + out;
        if (faceMask & face) Quad(middle - right - up, middle - right + up, middle + right + up, middle + right - up);
    };
    side(box_faces::kLeft, -x, -z, y);
    side(box_faces::kRight, x, z, y);
    side(box_faces::kBottom, -y, x, -z);
    side(box_faces::kTop, y, x, z);
    side(box_faces::kBack, -z, x, y);
    side(box_faces::kFront, z, -x, y);
}

void MeshBuilder::BevelBox(const Vec3& center, const Vec3& size, float bevel) {
    const Vec3 half = size / 2.0f;
    bevel = std::min({bevel, half.x, half.y, half.z});

    // Each of the eight corners has one vertex on each of its three faces, carrying that face's normal.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // Bits 0, 1 and 2 of the corner's number choose the positive x, y and z side: 5 is binary 101
    // and gives (1, -1, 1).
    const auto signs = [](int corner) { return Vec3(corner & 1, (corner >> 1) & 1, corner >> 2) * 2.0f - 1.0f; };
    const auto index = [&](int corner, int axis) { return base + static_cast<std::uint32_t>(corner * 3 + axis); };
    for (int corner = 0; corner < 8; ++corner) {
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal(0.0f);
            normal[axis] = signs(corner)[axis];
            // For a cube of size 2 with bevel 0.25, corner 7 gets (1, 0.75, 0.75), (0.75, 1, 0.75)
            // and (0.75, 0.75, 1).
            const Vec3 offset = signs(corner) * (half - bevel) + normal * bevel;
            AddVertex(center + offset, normal, Vec2(axis == 0 ? offset.z : offset.x, axis == 1 ? offset.z : offset.y));
        }
    }
    for (int corner = 0; corner < 8; ++corner) {
        // Each mirrored axis turns the winding round, so corners with an odd number of negative
        // signs list their vertices the other way.
        const bool even = signs(corner).x * signs(corner).y * signs(corner).z > 0.0f;
        const auto quad = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
            AddFace(a, even ? b : d, c, even ? d : b);
        };
        AddFace(index(corner, 0), index(corner, even ? 1 : 2), index(corner, even ? 2 : 1));
        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const int across = 1 << axis, acrossU = 1 << u, acrossV = 1 << v;
            // Only the corner on the positive side adds the strip, so each of the twelve edges
            // gets one. It reuses the vertices of the flat faces, and its shading runs from one
            // normal to the other.
            if (corner & across) {
                quad(index(corner, u), index(corner ^ across, u), index(corner ^ across, v), index(corner, v));
            }
            if ((corner & acrossU) && (corner & acrossV)) {
                quad(index(corner, axis), index(corner ^ acrossU, axis), index(corner ^ acrossU ^ acrossV, axis),
                     index(corner ^ acrossV, axis));
            }
        }
    }
}

void MeshBuilder::Beam(const Vec3& from, const Vec3& to, const Vec2& section, bool capped) {
    const Vec3 forward = Normalize(to - from);
    const Vec3 right = RightOf(forward);
    // Box builds around the origin, and this frame carries its x, y and z to the beam's right, up
    // and forward. It must stay alive until Box returns.
    const auto placed = At((from + to) / 2.0f, glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
    Box(Vec3(0.0f), Vec3(section, Distance(from, to)),
        capped ? box_faces::kAll : box_faces::kAll & ~(box_faces::kBack | box_faces::kFront));
}

void MeshBuilder::Cylinder(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, int sides, bool capped) {
    const Vec3 forward = Normalize(to - from);
    // cross(u, v) is `forward`, so both circles face along the axis. A radius of 0 makes a cone,
    // whose collapsed triangles and cap are left out.
    const Vec3 u = RightOf(forward), v = Cross(forward, u);
    Loft({Circle(from, u * fromRadius, v * fromRadius, sides), Circle(to, u * toRadius, v * toRadius, sides)},
         {.capStart = capped, .capEnd = capped, .creaseAngle = kRoundCrease});
}

void MeshBuilder::Ellipsoid(const Vec3& center, const Vec3& radii, int sides, int rings) {
    Outline profile{{0.0f, -1.0f}};
    for (int i = 1; i < rings; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(rings);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    // Written out, since sin(pi) in floats is not quite 0 and would leave slivers instead of a
    // point.
    profile.emplace_back(0.0f, 1.0f);
    const auto placed = At(center, Quat(), radii);
    Lathe(profile, sides, 180.0f);
}

// A profile point is a radius in x and a height in y. A profile going upwards faces outwards and
// one going downwards inwards, as nothing is turned round here. No caps are added, so a solid body
// begins and ends at radius 0.
void MeshBuilder::Lathe(const Outline& profile, int sides, float creaseAngle) {
    std::vector<Points> sections;
    for (const Vec2& point : profile) sections.push_back(LevelCircle(Vec3(0.0f, point.y, 0.0f), point.x, sides));
    if (sections.size() >= 2) Skin(*this, sections, {.creaseAngle = creaseAngle}, false);
}

// The outline lies in x and z and may run either way round. `top` has to be above `bottom`, or the
// walls face inwards.
void MeshBuilder::Extrude(const Outline& outline, float bottom, float top, bool withTop, bool withBottom) {
    Points roof;
    for (const Vec2& point : outline) roof.emplace_back(point.x, top, point.y);
    if (AreaVector(roof).y < 0.0f) roof = Reversed(roof);
    Points floor = roof;
    for (Vec3& point : floor) point.y = bottom;

    for (std::size_t i = 0; i < roof.size(); ++i) {
        const std::size_t next = (i + 1) % roof.size();
        Quad(floor[next], roof[next], roof[i], floor[i]);
    }
    if (withTop) Polygon(roof);
    if (withBottom) Polygon(Reversed(floor));
}

void MeshBuilder::Loft(const std::vector<Points>& sections, const LoftOptions& options) {
    if (sections.size() < 2 || sections.front().size() < 2) return;
    float volume = 0.0f;
    for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
        if (sections[i + 1].size() != sections[i].size())
            throw std::invalid_argument("A loft's sections differ in size");
        const Vec3 step = Middle(sections[i + 1]) - Middle(sections[i]);
        // Only the sign matters. Unit squares facing up give (0, 2, 0) each, and a step of 3
        // upwards makes 4 * 3 = 12; listed the other way round they make -12, and the faces are
        // reversed.
        volume += Dot(AreaVector(sections[i]) + AreaVector(sections[i + 1]), step);
    }
    const bool reversed = volume < 0.0f;
    {
        // The inner block closes this scope before the caps are drawn, so that brush changes made
        // during Skin do not reach them.
        const Scope keepsTheBrushForTheCaps(*this, Mat4(1.0f));
        Skin(*this, sections, options, reversed);
    }
    if (!options.closed) return;
    // The start has to face away from the second section. In a reversed loft the sections already
    // face backwards, so there the end is turned instead.
    if (options.capStart) Polygon(reversed ? sections.front() : Reversed(sections.front()));
    if (options.capEnd) Polygon(reversed ? Reversed(sections.back()) : sections.back());
}

void MeshBuilder::Tube(const Points& path, float radius, int sides, bool capped) {
    if (path.size() < 2) return;
    std::vector<Points> sections;
    Vec3 u = RightOf(Normalize(path[1] - path[0]));
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 before = path[i == 0 ? 0 : i - 1], after = path[std::min(i + 1, path.size() - 1)];
        // The circle at a joint stands halfway between the two directions: coming along z and
        // leaving along x gives (0.71, 0, 0.71). At either end of the path one of the two steps
        // has no length.
        const Vec3 forward = Normalize(Normalize(path[i] - before) + Normalize(after - path[i]));
        u = Normalize(u - forward * Dot(u, forward));  // Carried along, so that the pipe does not twist.
        sections.push_back(Circle(path[i], u * radius, Cross(forward, u) * radius, sides));
    }
    Loft(sections, {.capStart = capped, .capEnd = capped, .creaseAngle = kRoundCrease});
}
