/*
 * Builds the hill and the road tunnel through it. A Bore gives the tunnel's frame and measures,
 * which the slopes, portals, lining, solids and light all share, so that they line up. The ground
 * is a grid of heights that stays above the tunnel and ends in a wall around the foot. The lining
 * is drawn as one half stretch, mirrored across the road and repeated from rib to rib. The layout
 * must have its tunnel ends, which DrawCity checks before it calls DrawHill.
 */
#include "art/city/districts/districts.hpp"

namespace city {
namespace {

using namespace box_faces;

constexpr float kTerrace = 3.2f;  // The height of the wall at the hill's foot.
constexpr float kPortalTop = 9.0f;
constexpr float kSummit = 24.0f;
constexpr float kRib = 10.0f;  // Metres between the tunnel's ribs.
constexpr Color kSodium = Color::Hex(0xFFC070);

/// The tunnel in its own frame, which runs along z from the first mouth.
struct Bore {
    explicit Bore(const CityLayout& layout)
        : mouth(layout.tunnelEnds.First()),
          length(Distance(mouth.position, layout.tunnelEnds.Last().position)),
          half(layout.tunnelSection.x / 2.0f),
          height(layout.tunnelSection.y) {}

    Vec3 At(float across, float up, float along) const {
        return mouth.position + FromYaw(mouth.yaw) * Vec3(across, up, along);
    }
    // A box in the world's axes around two opposite corners, sorted so that either may come first.
    // It fits the tunnel exactly only when that runs along an axis. A negative margin shortens it:
    // -4 on a length of 60 covers 4 to 56.
    Rect Area(float fromAcross, float toAcross, float margin = 0.0f) const {
        const Vec2 one = GroundPoint(At(fromAcross, 0.0f, -margin));
        const Vec2 other = GroundPoint(At(toAcross, 0.0f, length + margin));
        return {glm::min(one, other), glm::max(one, other)};
    }

    // Must stay declared before `length`, whose initialiser reads it.
    CityPlace mouth;
    float length, half, height;
};

/// The right half of the lining between two ribs. It glows by day too, since the light map is off then.
void DrawLining(MeshBuilder& mesh, const Bore& bore) {
    const float shoulder = bore.height - 1.6f;
    const auto strip = [&](Vec2 low, Vec2 high) {
        // In two halves, so that it can be brightest level with the lamp.
        constexpr float kMiddle = kRib / 2.0f;
        const size_t first = mesh.vertices.size();
        for (const float start : {0.0f, kMiddle}) {
            mesh.Quad({low, start + kMiddle}, {high, start + kMiddle}, {high, start}, {low, start},
                      {-start - kMiddle, low.y}, {-start, high.y});
        }
        // Each quad adds four vertices in the order given, so 2 to 5 are those at the ribs, the
        // near end of the first quad and the far end of the second. They are darkened and the four
        // in the middle stay bright. Neighbouring stretches meet in the same dark shade, without a
        // step.
        for (const size_t byRib : {2, 3, 4, 5}) mesh.vertices[first + byRib].color = mesh.color.Scaled(0.62f);
    };
    Brush(mesh, Surface::Masonry, Color::Hex(0x1F7F80), {0.5f, 0.0f, 0.8f, 0.4f});
    strip({bore.half, kPavingLevel}, {bore.half, 1.2f});
    Brush(mesh, Surface::Masonry, Color::Hex(0xFFD08E), {0.8f, 0.0f, 0.6f, 0.3f});
    strip({bore.half, 1.2f}, {bore.half, shoulder});
    Brush(mesh, Surface::Plain, Color::Hex(0xB88E5C), {0.6f, 0.0f, 0.0f, 0.0f});
    strip({bore.half, shoulder}, {bore.half - 2.2f, bore.height});
    strip({kHalfRoad + 0.3f, 0.11f}, {bore.half, 0.11f});
    // Only the colour changes; the glow of the last brush stays. `strip` reads mesh.color, so it
    // has to be set first.
    mesh.color = Color::Hex(0x3E352E);
    strip({bore.half - 2.2f, bore.height}, {0.0f, bore.height});

    mesh.color = Color::Hex(0x6A5C4E);
    // Centred on z = 0, so half of each rib reaches into the stretch before it.
    mesh.Box({bore.half, shoulder / 2.0f, 0.0f}, {0.2f, shoulder, 0.6f}, kLeft | kBack | kFront);
    mesh.Beam({bore.half, shoulder - 0.1f, 0.0f}, {bore.half - 2.3f, bore.height, 0.0f}, {0.6f, 0.4f}, false);
    mesh.Box({bore.half / 2.0f, bore.height, 0.0f}, {bore.half, 0.4f, 0.6f}, kBottom | kBack | kFront);
    const Vec3 lamp(bore.half - 2.8f, bore.height - 0.12f, kRib / 2.0f);
    Brush(mesh, Surface::Plain, kSodium, {7.0f, 0.0f, 0.0f, 0.0f}).Box(lamp, {0.3f, 0.2f, 3.6f});
    // Covers the seam at 1.2 m between the two kinds of tile.
    Brush(mesh, Surface::Plain, kNeons[1], {3.0f, 0.0f, 0.0f, 0.0f})
        .Box({bore.half - 0.03f, 1.22f, kRib / 2.0f}, {0.0f, 0.06f, kRib}, kLeft);
}

void DrawPortal(Site& site, const CityPlace& end, const Bore& bore) {
    const Vec2 across = GroundPoint(RightOf(FromYaw(end.yaw) * kForward)) * kSetBack;
    Front front(site, GroundPoint(end.position) - across, GroundPoint(end.position) + across);
    // This and the 2.2 below repeat the numbers in DrawLining. If they differ, the opening no
    // longer meets the lining.
    const float shoulder = bore.height - 1.6f;
    for (const float side : {-1.0f, 1.0f}) {
        MeshBuilder& mesh = front.body;
        // x counts from the middle of the portal, which is kSetBack along a front twice that wide.
        const auto mirrored = mesh.At({kSetBack, 0.0f, 0.0f}, {}, {side, 1.0f, 1.0f});
        Brush(mesh, Surface::Masonry, kStone, kAshlar);
        mesh.Polygon({{0, bore.height, 0},
                      {0, kPortalTop, 0},
                      {kSetBack, kPortalTop, 0},
                      {kSetBack, 0, 0},
                      {bore.half, 0, 0},
                      {bore.half, shoulder, 0},
                      {bore.half - 2.2f, bore.height, 0}});
        Brush(mesh, Surface::Plain, kTrim)
            .Box({bore.half + 0.9f, kPortalTop / 2.0f, -0.1f}, {1.6f, kPortalTop, 0.4f}, kWalls);
        mesh.Box({kSetBack / 2.0f, kPortalTop + 0.3f, 0.2f}, {kSetBack, 0.7f, 1.4f});
    }
    for (const float side : {-1.0f, 1.0f}) DrawWallLamp(front, kSetBack + side * (bore.half + 3.5f), 5.5f);
    Brush(front.detail, Surface::Plain, Color::Hex(0x14484C)).Box({kSetBack, 7.5f, -0.1f}, {12.5f, 1.6f, 0.2f});
    front.Sign("LANTERN HILL TUNNEL", {kSetBack, 7.5f, -0.2f}, 0.8f, 11.5f, kTrim, 2.5f);
}

/// All the hill's blocks together.
Rect HillArea(const CityLayout& layout) {
    // Starts inside out, so that the first hill block replaces both corners.
    Rect area{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Block& block : layout.blocks) {
        if (block.district == District::Hill)
            area = {glm::min(area.min, block.Plot().min), glm::max(area.max, block.Plot().max)};
    }
    return area;
}

float HeightAt(const Rect& hill, const Bore& bore, Vec2 point) {
    // For each axis 0 at the hill's edge and 1 at its centre. The sines are multiplied below, so
    // the rise is zero along the whole edge.
    const Vec2 fromEdge = 1.0f - glm::abs(point - hill.Center()) / (hill.Size() / 2.0f);
    const Vec2 rise = glm::sin(glm::clamp(fromEdge, 0.0f, 1.0f) * (kPi / 2.0f));
    const float lumps = 1.0f + 0.12f * std::sin(point.x * 0.11f) * std::cos(point.y * 0.09f);
    const float aside =
        std::abs(Dot(OnGround(point) - bore.mouth.position, RightOf(FromYaw(bore.mouth.yaw) * kForward)));
    // The least height of the ground: the portal's top near the tunnel, easing down to the terrace
    // wall's height farther off. This keeps the bore buried.
    const float cover = Lerp(kPortalTop, kTerrace, SmoothStep(kSetBack, kSetBack * 2.5f, aside));
    // Halfway in on both axes the sines give 0.707 * 0.707 = 0.5, so the ground is at 3.2 + 20.8 *
    // 0.5 = 13.6 m away from the tunnel and 16.5 m above it, before the lumps add or take up to
    // 12% of the rise.
    return cover + (kSummit - cover) * rise.x * rise.y * lumps;
}

/// The wall at the hill's foot between two points of its edge, unless a portal stands there.
void DrawTerraceWall(Site& site, const Bore& bore, const Vec3& left, const Vec3& right) {
    if (bore.Area(-kSetBack, kSetBack, 1.0f).Contains(GroundPoint(left + right) / 2.0f)) return;
    MeshBuilder& mesh = site.buildings.At(left);
    Brush(mesh, Surface::Masonry, kStone, kAshlar).Polygon({Flatten(left), left, right, Flatten(right)});
    Brush(mesh, Surface::Plain, kTrim).Beam(left, right, {0.7f, 0.4f}, false);
    // A pier at the left end only, as the next stretch brings the other. It stands on the ground
    // and rises 0.6 m above the wall.
    mesh.Box({left.x, left.y / 2.0f + 0.3f, left.z}, {0.9f, left.y + 0.6f, 0.9f}, kNoBottom);
}

void DrawSlopes(Site& site, const Bore& bore) {
    constexpr int kSteps = 13;
    const Rect hill = HillArea(site.layout);
    const auto at = [&](float x, float z) {
        const Vec2 point = hill.min + hill.Size() * Vec2(x, z) / float{kSteps};
        return OnGround(point, HeightAt(hill, bore, point));
    };
    // A builder of its own, because Smooth must round only the slopes and not whatever else the
    // shared mesh holds.
    MeshBuilder slopes;
    Brush(slopes, Surface::Lawn, kGrass);
    for (float x = 0; x < kSteps; ++x) {
        for (float z = 0; z < kSteps; ++z) {
            slopes.Quad(at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x + 1, z), {}, {});
            // Sunk by half a metre, so that no trunk hangs free on the downhill side.
            const Vec3 spot = at(x + site.rng.Range(0.3f, 0.7f), z + site.rng.Range(0.3f, 0.7f)) - kUp * 0.5f;
            // Leaves the top clear for the lighthouse, and thins out the rest.
            if (spot.y > kSummit - 3.0f || site.rng.Chance(0.4f)) continue;
            site.Plant(site.rng.Chance(0.5f) ? TreeKind::Cypress : TreeKind::Plane, spot, site.rng.Range(0.9f, 1.4f));
        }
        // `x` serves as the step along all four edges. The points go round the hill in one
        // direction, so the walls all face outwards.
        DrawTerraceWall(site, bore, at(x, 0), at(x + 1, 0));
        DrawTerraceWall(site, bore, at(kSteps, x), at(kSteps, x + 1));
        DrawTerraceWall(site, bore, at(x + 1, kSteps), at(x, kSteps));
        DrawTerraceWall(site, bore, at(0, x + 1), at(0, x));
    }
    slopes.Smooth(180.0f);
    site.buildings.At(OnGround(hill.Center())).Append(slopes);
    // Set 2 m below kSummit, since the lumps can leave the ground here lower than that.
    DrawLighthouse(site, OnGround(hill.Center(), kSummit - 2.0f));
}

}  // namespace

void DrawHill(Site& site) {
    const Bore bore(site.layout);
    DrawSlopes(site, bore);
    for (const Block& block : site.layout.blocks) {
        if (block.district == District::Hill) site.Occupy(block.Plot(), kPortalTop);
    }
    for (const CityPlace& end : site.layout.tunnelEnds) DrawPortal(site, end, bore);

    // The 1 m of slack keeps a rounding error from adding a stretch: a length of 60 gives six,
    // starting at 0 to 50. Each is a full kRib long, so the length should be close to a multiple
    // of it.
    for (float along = 0.0f; along < bore.length - 1.0f; along += kRib) {
        MeshBuilder& mesh = site.buildings.At(bore.At(0.0f, 0.0f, along));
        for (const float side : {-1.0f, 1.0f}) {
            const auto placed = mesh.At(bore.At(0.0f, 0.0f, along), FromYaw(bore.mouth.yaw), {side, 1.0f, 1.0f});
            DrawLining(mesh, bore);
        }
        site.light.AddPool(GroundPoint(bore.At(0.0f, 0.0f, along + kRib / 2.0f)), 10.0f, kSodium, 0.22f);
    }
    // The mass above the road starts at the bore's ceiling, so cars pass beneath it; the loop
    // below fills in the sides.
    site.solids.boxes.Add({OnGround(bore.Area(-kSetBack, kSetBack).min, bore.height),
                           OnGround(bore.Area(-kSetBack, kSetBack).max, kPortalTop)});
    for (const float side : {-1.0f, 1.0f}) site.Occupy(bore.Area(side * bore.half, side * kSetBack), kPortalTop);
    // Starts 4 m inside each mouth, which leaves the ends to the light from outside.
    const Rect inside = bore.Area(-bore.half, bore.half, -4.0f);
    site.light.Darken(inside.min, inside.max, 6.0f, 0.85f);
}

}  // namespace city
