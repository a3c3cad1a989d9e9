/*
 * Makes the curved shell of a car and cuts panels out of it. Hull bends a rounded unit box into
 * shape, and Tessellate turns it into a Skin of convex facets whose points keep their place in the
 * unit box. Within and Cut both go through Take, which clips each facet by the edges of a stencil
 * as seen in a view, and remembers which edges the stencil made. Draw then writes the facets to a
 * mesh, and DrawWall raises a wall along those remembered edges.
 */
#include "art/cars/skin.hpp"

#include <algorithm>
#include <ranges>

namespace art::car {
namespace {

// How far from a stencil's edge a point still counts as on it, in the view's units.
constexpr float kTolerance = 1e-5f;
constexpr float kLeastArea = 1e-7f;

// Flattens a point into the view's plane. Only the profile reads the bent position in metres; the
// others read the unit box, so they ignore the car's real shape.
Vec2 Seen(View view, const SkinPoint& point) {
    switch (view) {
        case View::Front:
        case View::Rear: return {point.unit.x, point.unit.y};
        case View::Side: return {point.unit.z, point.unit.y};
        case View::Top: return {point.unit.x, point.unit.z};
        case View::Profile: break;
    }
    return {point.position.z, point.position.y};
}

float Wedge(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// A fan from the first corner: positive when the corners run counterclockwise, and 0 for fewer
// than three. The unit square gives (1 + 1) / 2 = 1.
float SignedArea(const Outline& outline) {
    float twice = 0.0f;
    for (size_t i = 2; i < outline.size(); ++i) twice += Wedge(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return twice / 2.0f;
}

bool Shows(View view, const Skin::Facet& facet) {
    if (facet.size() < 3) return false;
    // Front and rear flatten to the same plane, so the sign of z tells them apart. The first point
    // stands for the whole facet.
    if (view == View::Front && facet[0].unit.z < 0.0f) return false;
    if (view == View::Rear && facet[0].unit.z > 0.0f) return false;
    Outline seen;
    for (const SkinPoint& point : facet) seen.push_back(Seen(view, point));
    // A facet seen edge-on has no area in the view, and clipping it there would yield only
    // slivers.
    return std::abs(SignedArea(seen)) > kLeastArea;
}

/// One edge of a stencil.
struct Blade {
    View view;
    Vec2 from;
    // Of unit length and pointing into the stencil, which makes Depth a signed distance, positive
    // inside.
    Vec2 inwards;

    float Depth(const SkinPoint& point) const { return Dot(Seen(view, point) - from, inwards); }
    // Wider than the tolerance in Split, so that points it kept as lying on the edge are still
    // recognised after rounding.
    bool Touches(const SkinPoint& point) const { return std::abs(Depth(point)) <= 2.0f * kTolerance; }

    /// The inside and the outside.
    std::pair<Skin::Facet, Skin::Facet> Split(const Skin::Facet& facet) const {
        // Walks round the facet once, so both parts keep its winding. Points within the tolerance
        // go to both parts, and a new point is made only where an edge truly crosses, which avoids
        // near duplicates. An empty facet gives two empty parts.
        Skin::Facet inside, outside;
        for (size_t i = 0; i < facet.size(); ++i) {
            const SkinPoint& a = facet[i];
            const SkinPoint& b = facet[(i + 1) % facet.size()];
            const float depthA = Depth(a), depthB = Depth(b);
            if (depthA >= -kTolerance) inside.push_back(a);
            if (depthA <= kTolerance) outside.push_back(a);
            if (std::min(depthA, depthB) >= -kTolerance || std::max(depthA, depthB) <= kTolerance) continue;
            // The share of the way from a to b at which the depth is zero: depths 0.3 and -0.1
            // give 0.3 / 0.4 = 0.75.
            const float t = depthA / (depthA - depthB);
            inside.push_back({Lerp(a.position, b.position, t), Lerp(a.normal, b.normal, t), Lerp(a.unit, b.unit, t)});
            outside.push_back(inside.back());
        }
        return {inside, outside};
    }
};

std::vector<Blade> BladesOf(View view, const Outline& stencil) {
    // Lets a stencil wind either way: the sign flips each edge so that its left side is the
    // inside.
    const float turn = Sign(SignedArea(stencil));
    std::vector<Blade> blades;
    for (size_t i = 0; i < stencil.size(); ++i) {
        const Vec2 along = Normalize(stencil[(i + 1) % stencil.size()] - stencil[i]) * turn;
        // An edge between two equal corners has no direction and gives no blade.
        if (along != Vec2()) blades.push_back({view, stencil[i], {-along.y, along.x}});
    }
    return blades;
}

Vec3 Raised(const SkinPoint& point, float height) { return point.position + point.normal * height; }

/// Whole if it is flat enough, since every further facet multiplies what is cut from it.
void AddQuad(Skin& skin, Skin::Facet quad) {
    constexpr float kMostWarp = 0.003f;
    // Square to both diagonals, so it stands for the facing of a warped quad as well.
    const Vec3 facing = Normalize(
        Cross(Normalize(quad[2].position - quad[0].position), Normalize(quad[3].position - quad[1].position)));
    // The winding must agree with the surface normals. Tessellate passes its corners in one fixed
    // order, which comes out reversed on some sides.
    if (Dot(facing, quad[0].normal + quad[2].normal) < 0.0f) std::ranges::reverse(quad);
    // The gap between the two diagonals along the outward direction. The sign is taken anew
    // because the quad may just have been reversed. Above zero, the diagonal from 1 to 3 lies
    // further out, and the rotation below makes it the fold.
    const float warp = Dot(quad[1].position - quad[0].position, facing) * Sign(Dot(facing, quad[0].normal));
    if (std::abs(warp) <= kMostWarp) return skin.facets.push_back(std::move(quad));
    // Folded along its ridge, so that it stays convex.
    if (warp > 0.0f) std::rotate(quad.begin(), quad.begin() + 1, quad.end());
    skin.facets.push_back({quad[0], quad[1], quad[2]});
    skin.facets.push_back({quad[0], quad[2], quad[3]});
}

/// Carries rising lines on through the rounded edge at 1, at even angles.
std::vector<float> ThroughEdge(std::vector<float> lines, float radius, int steps) {
    for (int step = 0; step <= steps; ++step) {
        // At pulls points on the box towards the rounded edge's centre, so tangents give equal
        // angles. Radius 0.2 in two steps gives 0.8, 0.883 and 1. The last share is set to exactly
        // 1, so that neighbouring sides meet without a gap.
        const float share = step == steps ? 1.0f : std::tan(kPi / 4.0f * step / steps);
        lines.push_back(1.0f - radius * (1.0f - share));
    }
    return lines;
}

}  // namespace

Skin Skin::Take(View view, const Outline& stencil, std::vector<Facet>* rest) const {
    const std::vector<Blade> blades = BladesOf(view, stencil);
    Skin piece;
    for (const Facet& facet : facets) {
        // A stencil without blades covers nothing. Without this test no blade would cut the facet,
        // and all of it would be taken.
        Facet inside = !blades.empty() && Shows(view, facet) ? facet : Facet();
        std::vector<Facet> offcuts;
        for (const Blade& blade : blades) {
            auto [kept, offcut] = blade.Split(inside);
            inside = std::move(kept);
            // What a blade cuts off is finished with, and only the remainder meets the next blade,
            // so the offcuts never overlap.
            if (offcut.size() >= 3) offcuts.push_back(std::move(offcut));
        }
        if (!Shows(view, inside)) {
            // The stencil missed this facet, though single blades may have cut it. It goes back
            // whole and its offcuts are dropped, which keeps the number of facets down.
            if (rest) rest->push_back(facet);
            continue;
        }
        if (rest) rest->insert(rest->end(), offcuts.begin(), offcuts.end());
        for (size_t i = 0; i < inside.size(); ++i) {
            const SkinPoint& a = inside[i];
            const SkinPoint& b = inside[(i + 1) % inside.size()];
            // Both ends must lie on the same blade; ends on two different blades belong to an edge
            // that runs across the piece.
            const auto madeIt = [&](const Blade& blade) { return blade.Touches(a) && blade.Touches(b); };
            if (std::ranges::any_of(blades, madeIt)) piece.border.emplace_back(a, b);
        }
        piece.facets.push_back(std::move(inside));
    }
    return piece;
}

Skin Skin::Within(View view, const Outline& stencil) const { return Take(view, stencil, nullptr); }

Skin Skin::Cut(View view, const Outline& stencil) {
    std::vector<Facet> rest;
    Skin piece = Take(view, stencil, &rest);
    // Replaced only now, since Take reads the old facets to the end.
    facets = std::move(rest);
    return piece;
}

Skin Skin::Lifted(float height) const {
    Skin lifted;
    // The border is not copied, so DrawWall must be called on the piece before lifting, not on the
    // lifted copy.
    lifted.facets = facets;
    for (Facet& facet : lifted.facets) {
        for (SkinPoint& point : facet) point.position = Raised(point, height);
    }
    return lifted;
}

void Skin::Draw(MeshBuilder& mesh, const Finish& finish, float lift) const {
    finish.Dip(mesh);
    for (const Facet& facet : facets) {
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (const SkinPoint& point : facet) {
            // Slats are one endless hole across.
            const Vec2 uv = Vec2(point.position) * finish.holes + Vec2(0.5f, 0.0f);
            mesh.AddVertex(Raised(point, lift), point.normal, uv);
        }
        // A fan is enough because facets are convex: five points give the faces 0-1-2, 0-2-3 and
        // 0-3-4.
        for (uint32_t i = 2; i < facet.size(); ++i) mesh.AddFace(first, first + i - 1, first + i);
    }
}

void Skin::DrawWall(MeshBuilder& mesh, const Finish& finish, float height) const {
    finish.Dip(mesh);
    // Draws nothing unless the skin came from Within or Cut, as only those fill the border.
    for (const auto& [a, b] : border) mesh.Quad(a.position, b.position, Raised(b, height), Raised(a, height));
}

void Skin::Stroke(MeshBuilder& mesh, const Finish& finish, View view, const Outline& path, float width,
                  float lift) const {
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec2 from = path[i - 1], to = path[i];
        // Each stretch reaches half the width beyond both its ends, so that neighbouring stretches
        // overlap and fill the corner between them.
        const Vec2 along = Normalize(to - from) * (width / 2.0f);
        const Vec2 aside(-along.y, along.x);
        Within(view, {from - along - aside, from - along + aside, to + along + aside, to + along - aside})
            .Draw(mesh, finish, lift);
    }
}

SkinPoint Hull::At(const Vec3& onBox) const {
    // `onBox` must lie on the box's surface. With rounding 0.2, (1, 1, 0) has its core at (0.8,
    // 0.8, 0) and is pulled in to (0.941, 0.941, 0). Rounding divides, so it may not be 0 on any
    // axis.
    const Vec3 core = glm::clamp(onBox, rounding - 1.0f, 1.0f - rounding);
    const Vec3 outwards = Normalize((onBox - core) / rounding);
    const Vec3 unit = core + outwards * rounding;

    constexpr float kStep = 0.01f;
    const auto slope = [&](const Vec3& axis) {
        // This is twice the true slope, but the factor is the same on all axes and the final
        // Normalize removes it. The function is also asked for points 0.01 outside the box, so it
        // must be defined there.
        return (bend(unit + axis * kStep) - bend(unit - axis * kStep)) / kStep;
    };
    const Vec3 x = slope(kRight), y = slope(kUp), z = slope(kForward);
    const Vec3 normal = outwards / rounding;
    // The crossed slopes carry the normal through the bend; bending it like a position would tilt
    // it wherever the stretch is uneven.
    return {bend(unit), Normalize(Cross(y, z) * normal.x + Cross(z, x) * normal.y + Cross(x, y) * normal.z), unit};
}

SkinPoint Hull::Facing(int axis, float direction, Vec3 unit) const {
    unit[axis] = 0.0f;
    const Vec3 core = glm::clamp(unit, rounding - 1.0f, 1.0f - rounding);
    // How high the rounded edge stands there, from 1 on the flat to 0 at the outline. With
    // rounding 0.2 and a place at 0.9 it is 0.866, which puts the surface at 0.973. Beyond the
    // outline it stays 0.
    const float rise = std::sqrt(std::max(1.0f - LengthSquared((unit - core) / rounding), 0.0f));
    unit[axis] = direction * (1.0f - rounding[axis] * (1.0f - rise));
    return At(unit);
}

SkinPoint Hull::On(View view, Vec2 place) const {
    switch (view) {
        case View::Front: return Facing(2, 1.0f, {place, 0.0f});
        case View::Rear: return Facing(2, -1.0f, {place, 0.0f});
        case View::Side: return Facing(0, 1.0f, {0.0f, place.y, place.x});
        case View::Top: return Facing(1, 1.0f, {place.x, 0.0f, place.y});
        case View::Profile: break;
    }
    // Walks towards it in steps short enough for any vehicle's proportions.
    constexpr int kSteps = 12;
    constexpr Vec2 kUnitsPerMetre(0.4f, 1.0f);
    Vec2 guess(0.0f, 0.5f);
    for (int step = 0; step < kSteps; ++step) {
        // The error in metres is turned into a step in the unit box: half a metre along moves the
        // guess by 0.2. The clamp leaves places beyond the car at its edge.
        guess += (place - Seen(view, On(View::Side, guess))) * kUnitsPerMetre;
        guess = glm::clamp(guess, Vec2(-1.0f, 0.0f), Vec2(1.0f));
    }
    return On(View::Side, guess);
}

Skin Hull::Tessellate(const Lattice& lattice) const {
    // The rounded edge at the rear is the front one mirrored: 0.9 and 1 become -1 and -0.9, so the
    // lines still rise from end to end.
    std::vector<float> along = ThroughEdge({}, rounding.z, lattice.edgeSteps);
    std::ranges::reverse(along);
    for (float& line : along) line = -line;
    along.insert(along.end(), lattice.along.begin(), lattice.along.end());
    // Nothing is added at the low end of `across` and `up`, so their own first lines set where the
    // sheet begins.
    const std::array lines{ThroughEdge(lattice.across, rounding.x, lattice.edgeSteps),
                           ThroughEdge(lattice.up, rounding.y, lattice.edgeSteps),
                           ThroughEdge(along, rounding.z, lattice.edgeSteps)};

    Skin skin;
    // The right side, the top, the front and the rear. The floor and the middle plane are left
    // open.
    for (const auto& side : {std::pair(0, 1.0f), {1, 1.0f}, {2, 1.0f}, {2, -1.0f}}) {
        // Plain names: clang before 16 cannot capture a structured binding in the lambdas below.
        const int axis = side.first;
        const float end = side.second;
        const int first = (axis + 1) % 3, second = (axis + 2) % 3;
        const auto point = [&](size_t i, size_t j) {
            Vec3 onBox(end);
            onBox[first] = lines[first][i];
            onBox[second] = lines[second][j];
            return At(onBox);
        };
        for (size_t i = 1; i < lines[first].size(); ++i) {
            for (size_t j = 1; j < lines[second].size(); ++j) {
                AddQuad(skin, {point(i - 1, j - 1), point(i - 1, j), point(i, j), point(i, j - 1)});
            }
        }
    }
    return skin;
}

Outline Rectangle(Vec2 from, Vec2 to) { return {from, {from.x, to.y}, to, {to.x, from.y}}; }

// The corners lie on the oval, so the straight sides run slightly inside it. Twelve sides put them
// 30 degrees apart.
Outline Oval(Vec2 center, Vec2 radii, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2.0f * kPi * i / sides;
        outline.push_back(center + radii * Vec2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

Outline Rounded(const Outline& outline, Vec2 reach) {
    constexpr float kMostOfEdge = 0.4f;
    Outline rounded;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 corner = outline[i];
        const auto towards = [&](size_t other) {
            const Vec2 edge = outline[other % outline.size()] - corner;
            // At most 0.4 of an edge goes to each of its corners, so a fifth of it or more stays
            // straight. With a reach of 0.1, an edge of length 1 loses 0.1, and one of 0.2 loses
            // 0.08 instead of half.
            return edge * std::min(kMostOfEdge, 1.0f / Length(edge / reach));
        };
        const Vec2 back = towards(i + outline.size() - 1), ahead = towards(i + 1);
        // The middle point is that of a quadratic curve from `back` to `ahead` with the corner as
        // its control point.
        rounded.insert(rounded.end(), {corner + back, corner + (back + ahead) / 4.0f, corner + ahead});
    }
    return rounded;
}

}  // namespace art::car
