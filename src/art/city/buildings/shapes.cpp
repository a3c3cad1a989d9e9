/*
 * Supplies the geometry that the building makers share: footprints, the solids raised from them,
 * and Front, which turns one side of a footprint into a local drawing frame. The outline functions
 * rely on corners running anticlockwise, since that order decides which way is outwards and which
 * way a wall faces. Footprints are flat Vec2 points, and OnGround lifts them to a height when they
 * are drawn.
 */
#include "art/city/buildings/shapes.hpp"

#include <numeric>

namespace city {

// With a cut, the even sides are the straight ones and the odd sides the cut corners, an order
// that the towers rely on. The cut must stay below half the shorter side, or the straight sides
// vanish or turn round.
Outline OutlineOf(const Rect& area, float cut) {
    const auto [low, high] = area;
    // Eight points would coincide in pairs here and leave sides of no length, which have no
    // direction for Offset to normalise.
    if (cut == 0.0f) return {low, {high.x, low.y}, high, {low.x, high.y}};
    return {{low.x + cut, low.y},   {high.x - cut, low.y}, {high.x, low.y + cut}, {high.x, high.y - cut},
            {high.x - cut, high.y}, {low.x + cut, high.y}, {low.x, high.y - cut}, {low.x, low.y + cut}};
}

Outline Offset(const Outline& outline, float distance) {
    const auto outwards = [&](size_t side) {
        const Vec2 along = Normalize(outline[(side + 1) % outline.size()] - outline[side]);
        return Vec2(along.y, -along.x);
    };
    Outline moved;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = outwards((i + outline.size() - 1) % outline.size());
        const Vec2 after = outwards(i);
        // Moves the corner to where the two shifted sides meet. At a right angle the dot product
        // is 0, so a distance of 2 shifts it by 2 along both normals. A negative distance shrinks
        // the outline.
        moved.push_back(outline[i] + (before + after) * (distance / (1.0f + Dot(before, after))));
    }
    return moved;
}

Vec2 Middle(const Outline& outline) {
    return std::accumulate(outline.begin(), outline.end(), Vec2(0.0f)) / static_cast<float>(outline.size());
}

void Ledge(MeshBuilder& mesh, const Outline& outline, float bottom, float thickness, float overhang) {
    mesh.Extrude(Offset(outline, overhang), bottom, bottom + thickness, true, true);
}

void Taper(MeshBuilder& mesh, const Outline& lower, float bottom, const Outline& upper, float top) {
    MeshBuilder::Points roof;
    for (size_t i = 0; i < lower.size(); ++i) {
        const size_t next = (i + 1) % lower.size();
        mesh.Polygon({OnGround(lower[i], bottom), OnGround(upper[i], top), OnGround(upper[next], top),
                      OnGround(lower[next], bottom)});
        // Inserting at the front reverses the corners, so that the top faces up under the same
        // winding as the walls.
        roof.insert(roof.begin(), OnGround(upper[i], top));
    }
    mesh.Polygon(roof);
}

void Storeys(MeshBuilder& mesh, const Outline& outline, float bottom, int count, float storey, float bay) {
    const float top = bottom + storey * static_cast<float>(count);
    float passed = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 left = outline[i];
        const Vec2 right = outline[(i + 1) % outline.size()];
        // Whole bays on each side keep a pane from being split at a corner, and `passed` carries
        // the count onwards. With 2 m bays, sides of 20 m and 12.4 m run from 0 to 10 and from 10
        // to 16.
        const float bays = std::max(std::round(Distance(left, right) / bay), 1.0f);
        mesh.Quad(OnGround(left, bottom), OnGround(left, top), OnGround(right, top), OnGround(right, bottom),
                  {passed, 0.0f}, {passed + bays, count});
        passed += bays;
    }
}

void Stand(MeshBuilder& mesh, const Rect& area, float bottom, float top, int faces) {
    mesh.Box(OnGround(area.Center(), (bottom + top) / 2.0f), OnGround(area.Size(), top - bottom), faces);
}

// The quarter turn points the frame's x, not its z, along the side. The scopes are declared last
// in the class, so they are built after the builders and the frame that they use, and are released
// first.
Front::Front(Site& citySite, Vec2 left, Vec2 right)
    : site(citySite),
      width(Distance(left, right)),
      body(site.buildings.At(OnGround((left + right) / 2.0f))),
      trim(site.buildings.Near(OnGround((left + right) / 2.0f))),
      detail(site.details.At(OnGround((left + right) / 2.0f))),
      frame(Compose(OnGround(left), FromYaw(YawOf(OnGround(right - left)) - 90.0f))),
      bodyScope(body, frame),
      trimScope(trim, frame),
      detailScope(detail, frame) {}

Front::Front(Site& citySite, const Outline& outline, size_t side)
    : Front(citySite, outline[side], outline[(side + 1) % outline.size()]) {}

void Front::Face(float bottom, float top, Vec2 count) {
    body.Quad({0, bottom, 0}, {0, top, 0}, {width, top, 0}, {width, bottom, 0}, {}, count);
}

void Front::Sign(std::string_view text, const Vec3& center, float height, float maxWidth, const Color& color,
                 float glow) {
    constexpr float kProud = 0.03f;
    Brush(detail, Surface::Letters, color, NightGlow(glow));
    site.lettering.Write(detail, text, center - kForward * kProud, height, maxWidth);
}

void Front::Spill(float from, float to, const Color& color, float strength) {
    constexpr float kReach = 6.5f;
    const Vec2 one = GroundPoint(ToWorld({from, 0.0f, -1.0f}));
    const Vec2 other = GroundPoint(ToWorld({to, 0.0f, -1.0f}));
    // The frame may be turned, so `from` can have the larger world coordinate; sorting each axis
    // gives a proper rectangle.
    site.light.AddGlow(glm::min(one, other), glm::max(one, other), kReach, color, strength);
}

}  // namespace city
