/*
 * Draws the two open blocks: a park with crossing avenues, a fountain, a bandstand and a loose
 * grove, and a paved square with a clock tower and stalls. Both place things by angle and distance
 * from the centre through Around. The structures put visible shapes in the mesh builders and enter
 * matching solids separately, so a change of size must be made in both. Trees and cloth colours
 * come from site.rng, in the order of the calls.
 */
#include "art/city/districts/districts.hpp"

namespace city {
namespace {

constexpr Color kGravel = Color::Hex(0xD9C39C);
constexpr float kHalfPath = 4.0f;
constexpr float kRoundabout = 17.0f;

// Turns kForward by yaw degrees, so yaw 0 lies along +z. The height of the centre is kept.
Vec3 Around(const Vec3& center, float yaw, float radius) { return center + FromYaw(yaw) * kForward * radius; }

void DrawBandstand(Site& site, const Vec3& foot) {
    constexpr int kSides = 8;
    constexpr float kRadius = 5.0f;
    MeshBuilder& mesh = site.buildings.At(foot);
    for (int i = 0; i < kSides; ++i) {
        // These columns are set out in world positions, so they must be drawn before mesh.At(foot)
        // below, which would move them by foot a second time. Each runs from 0.8 to 4.4: 0.1 into
        // the floor, and up to the underside of the roof.
        const Vec3 column = Around(foot, 360.0f * i / kSides, kRadius - 0.4f);
        Brush(mesh, Surface::Plain, kTrim, NightGlow(0.3f))
            .Box(column + kUp * 2.6f, {0.3f, 3.6f, 0.3f}, box_faces::kWalls);
        site.Halo(column + kUp * 4.2f, 1.1f, kWarmLight);
    }
    // Cutting 2.8 off the corners of a square 9.4 wide leaves sides of 3.8 between cuts of about
    // 3.96, close to the regular octagon of the floor.
    site.Occupy(OutlineOf(Grown({GroundPoint(foot), GroundPoint(foot)}, kRadius - 0.3f), 2.8f), 4.0f);
    site.light.AddPool(GroundPoint(foot), 15.0f, kWarmLight, 0.8f);
    const auto placed = mesh.At(foot);
    Brush(mesh, Surface::Plain, kStone).Lathe({{kRadius, 0}, {kRadius, 0.9f}, {0, 0.9f}}, kSides);
    Brush(mesh, Surface::Plain, kTrim, NightGlow(0.5f))
        .Lathe({{0, 4.4f}, {kRadius + 0.6f, 4.4f}, {kRadius + 0.6f, 4.8f}}, kSides);
    Brush(mesh, Surface::Plain, Color::Hex(0x4FA08F))
        .Lathe({{kRadius + 0.7f, 4.8f}, {2.0f, 6.2f}, {0.4f, 7.8f}, {0, 9.2f}}, kSides);
    // The columns hold the roof above the solid floor: the camera may look in between them, but not into the roof.
    const Outline eaves = Ring(GroundPoint(foot), kRadius + 0.7f, 16);
    // The tiers follow the heights of the roof profile drawn above, from the eaves at 4.4 to the
    // single point at 9.2.
    site.Furnish("Bandstand roof", foot)
        .hulls.Add(Tiers({{eaves, 4.4f},
                          {eaves, 4.8f},
                          {Ring(GroundPoint(foot), 2.0f, 16), 6.2f},
                          {Ring(GroundPoint(foot), 0.4f, 8), 7.8f},
                          {{GroundPoint(foot)}, 9.2f}}));
}

void DrawClockTower(Site& site, Vec2 center) {
    constexpr float kShaft = 22.0f, kClockRoom = 28.0f, kBelfry = 33.0f;
    const Rect base = Grown({center, center}, 4.0f);
    const Outline outline = OutlineOf(base);
    MeshBuilder& mesh = site.buildings.At(OnGround(center));
    Stand(Brush(mesh, Surface::Masonry, kStone, kAshlar), Grown(base, 0.5f), 0.0f, 4.0f);
    // Four storeys of 4.5 on a 4.0 plinth reach 22.0, which has to equal kShaft, where the clock
    // room starts.
    Storeys(Brush(mesh, Surface::Windows, Color::Hex(0xD9A877), {0.16f, 0.5f, 3.0f, 0.9f}), outline, 4.0f, 4, 4.5f,
            8.0f);
    Stand(Brush(mesh, Surface::Masonry, kStone, kAshlar + NightGlow(0.3f)), base, kShaft, kClockRoom);
    Storeys(Brush(mesh, Surface::Windows, kTrim, {0.5f, 0.7f, 9.0f, 0.8f}), Offset(outline, -0.6f), kClockRoom, 1,
            kBelfry - kClockRoom, 2.3f);
    for (const float height : {kShaft, kClockRoom, kBelfry})
        Ledge(Brush(mesh, Surface::Plain, kTrim, NightGlow(0.25f)), outline, height - 0.3f, 0.6f, 0.5f);
    // The spire's top is drawn in by 3.95 of the base's half width of 4, leaving a tip 0.1 wide
    // instead of an outline with no area.
    Taper(Brush(mesh, Surface::Plain, Color::Hex(0x4FA08F), NightGlow(0.15f)), outline, kBelfry,
          Offset(outline, -3.95f), kBelfry + 11.0f);
    for (size_t side = 0; side < outline.size(); ++side) {
        Front front(site, outline, side);
        // Tips the flat disc upright so that its up axis points out of the wall. In this frame x
        // and z run across the dial, and y is the distance in front of it.
        const auto dial =
            front.body.At({front.width / 2.0f, (kShaft + kClockRoom) / 2.0f, -0.1f}, FromEuler(-90.0f, 0.0f, 0.0f));
        Brush(front.body, Surface::Plain, Color::Hex(0xFFF1CF), {0.1f, 2.0f, 0.0f, 0.0f}).Disc({}, 2.1f, 14);
        Brush(front.body, Surface::Plain, kIronwork).Disc({}, 2.4f, 14, 2.1f);
        // The hands are about 1.25 and 1.79 long, inside the dial's radius of 2.1. They take the
        // ironwork brush set for the rim just before.
        for (const Vec3& hand : {Vec3(0.6f, 0.1f, -1.1f), Vec3(-0.8f, 0.1f, 1.6f)})
            front.body.Beam(kUp * 0.1f, hand, {0.22f, 0.05f}, false);
    }
    site.Occupy(Grown(base, 0.5f), kBelfry);
    site.light.AddGlow(base.min, base.max, 9.0f, kWarmLight, 0.5f);
}

void DrawStall(Site& site, const Vec3& foot, const Color& cloth) {
    MeshBuilder& mesh = site.details.At(foot);
    const Rect area = Grown({GroundPoint(foot), GroundPoint(foot)}, 1.3f);
    Stand(Brush(mesh, Surface::Plain, Color::Hex(0xA9764A), {0.0f, 0.0f, 4.0f, -0.2f}), area, 0.0f, 0.95f);
    Stand(Brush(mesh, Surface::Foliage, cloth), Grown(area, -0.2f), 0.95f, 1.15f);
    Brush(mesh, Surface::Plain, kTrim);
    for (const Vec2 corner : OutlineOf(area)) mesh.Box(OnGround(corner, 1.3f), {0.08f, 2.6f, 0.08f}, box_faces::kWalls);
    Ledge(Brush(mesh, Surface::Plain, cloth, {0.05f, 0.8f, 1.4f, 1.0f}), OutlineOf(area), 2.35f, 0.25f, 0.5f);
    // The half width of 1.3 less 1.25 leaves a ridge 0.1 wide. The same two outlines serve the
    // visible roof and its solid, which also takes in the hanging cloth from 2.35 to 2.6.
    const Outline eaves = OutlineOf(Grown(area, 0.5f)), ridge = OutlineOf(Grown(area, -1.25f));
    Taper(mesh, eaves, 2.6f, ridge, 3.6f);
    site.Occupy(area, 2.5f);
    site.Furnish("Stall roof", foot).hulls.Add(Tiers({{eaves, 2.35f}, {eaves, 2.6f}, {ridge, 3.6f}}));
    site.light.AddPool(GroundPoint(foot), 7.0f, kWarmLight, 0.4f);
}

}  // namespace

void DrawPark(Site& site, const Block& block) {
    const Rect lawn = Grown(block.bounds, -kBuildingLine);
    const Vec3 center = OnGround(lawn.Center());
    DrawLawn(site, lawn);

    // Two avenues cross at the fountain, in line with the streets that end at the park.
    MeshBuilder& paths = Brush(site.ground.At(center), Surface::Gravel, kGravel);
    // Raised 4 mm above the avenues, which run beneath it and cross at the centre, so that the
    // overlapping gravel does not flicker.
    paths.Disc(center + kUp * (kAsphaltLevel + 0.004f), kRoundabout, 28);
    const Vec2 half = lawn.Size() / 2.0f;
    for (const Vec2 reach : {Vec2(half.x, kHalfPath), Vec2(kHalfPath, half.y)}) {
        Cover(paths, {lawn.Center() - reach, lawn.Center() + reach}, kAsphaltLevel);
    }
    DrawFountain(site, center, 7.0f);
    for (float yaw = 0.0f; yaw < 360.0f; yaw += 90.0f) {
        const Vec3 aside = RightOf(FromYaw(yaw) * kForward) * (kHalfPath + 2.0f);
        // Trees stand at 23, 35, 47, 59 and so on from the centre, in pairs 6 m either side of the
        // avenue's middle. The lamps at 29 and 53 fall halfway between neighbouring trees.
        for (float out = kRoundabout + 6.0f; out < half.x - 6.0f; out += 12.0f) {
            for (const float side : {-1.0f, 1.0f})
                site.Plant(TreeKind::Blossom, Around(center, yaw, out) + aside * side);
        }
        for (const float out : {29.0f, 53.0f}) DrawGlobeLamp(site, Around(center, yaw, out) + aside * 0.8f);
        DrawGlobeLamp(site, Around(center, yaw + 45.0f, kRoundabout + 1.0f));
    }

    const Vec3 bandstand = center + Vec3(-30.0f, 0.0f, -42.0f);
    DrawBandstand(site, bandstand);
    constexpr float kGrove = 15.0f;
    constexpr float kShrubClearance = 1.6f;  ///< Metres from a tree to the middle of the shrub beside it.
    for (float x = -half.x + 10.0f; x < half.x - 8.0f; x += kGrove) {
        for (float z = -half.y + 10.0f; z < half.y - 8.0f; z += kGrove) {
            // The grid point is shifted by up to 4 m first, and the tests below use the shifted
            // place, so no tree strays into the space kept open.
            const Vec3 offset = Vec3(x, 0.0f, z) + OnGround(site.rng.InsideUnitCircle() * 4.0f);
            // Open ground is within 11 m of either avenue's middle line or 25 m of the centre. The
            // avenue trees stand 6 m out, so the grove keeps at least 5 m from their line.
            const bool open =
                std::min(std::abs(offset.x), std::abs(offset.z)) < 11.0f || Length(offset) < kRoundabout + 8.0f;
            if (open || Distance(center + offset, bandstand) < 16.0f) continue;
            site.Plant(site.rng.Chance(0.25f) ? TreeKind::Cypress : TreeKind::Plane, center + offset,
                       site.rng.Range(1.1f, 1.7f));
            // Clear of the trunk, which would stand in the leaves unseen.
            Vec2 aside = site.rng.InsideUnitCircle() * 4.0f;
            // Too short an offset is lengthened in its own direction: (0.3, 0.4) has length 0.5
            // and becomes (0.96, 1.28). A zero offset has no direction to normalise, so it is sent
            // along x.
            if (Length(aside) < kShrubClearance)
                aside = (Length(aside) > 0.0f ? Normalize(aside) : Vec2(1.0f, 0.0f)) * kShrubClearance;
            site.Plant(TreeKind::Bush, center + offset + OnGround(aside), 1.2f);
        }
    }
}

void DrawSquare(Site& site, const Block& block) {
    const Vec3 center = OnGround(block.bounds.Center());
    MeshBuilder& floor =
        Brush(site.ground.At(center), Surface::Masonry, Color::Hex(0xC4987A), {0.0f, 0.0f, 0.7f, 0.45f});
    floor.Extrude(OutlineOf(block.Plot(), kCornerCut), kPavingLevel, kAsphaltLevel);
    DrawClockTower(site, block.bounds.Center());
    for (float yaw = 0.0f; yaw < 360.0f; yaw += 90.0f) {
        // Trees and lamps take the diagonals, which leaves the four axes to the stalls. At 14
        // degrees and 23 m, a stall is about 5.6 m to the side of its axis, so each pair leaves a
        // way of some 8.5 m to the tower.
        site.Plant(TreeKind::Plane, Around(center, yaw + 45.0f, 29.0f), 1.3f);
        DrawGlobeLamp(site, Around(center, yaw + 45.0f, 16.0f));
        for (const float aside : {-14.0f, 14.0f})
            DrawStall(site, Around(center, yaw + aside, 23.0f), site.Pick(kCloths));
    }
}

}  // namespace city
