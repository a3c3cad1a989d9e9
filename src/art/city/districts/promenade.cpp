/*
 * Furnishes the waterfront: DrawPromenade repeats a stretch of boardwalk, a kiosk and café tables
 * between junctions, and DrawPleasurePier builds the pier with its lamps, reflections and big
 * wheel. DrawWheel works in the builder's local space, so its caller must place the builder first.
 * The kiosk and table helpers take a world position and add their own light and solids beside the
 * mesh. Site.rng is shared by all the stretches, so one more draw alters those that follow.
 */
#include "art/city/districts/districts.hpp"

namespace city {
namespace {

using namespace box_faces;

constexpr float kWheelRadius = 23.0f;
// With a radius of 23 the rim comes down to 4.0. A cabin there is centred 1.5 lower and is 2 high,
// so its floor clears the deck by 1.5.
constexpr float kAxleHeight = 27.0f;
constexpr int kSpokes = 16;

/// It stands across the builder's z axis.
void DrawWheel(MeshBuilder& mesh) {
    const Vec3 axle(0.0f, kAxleHeight, 0.0f);
    // The point on a spoke at a share of the radius. Spokes are 360 / 16 = 22.5 degrees apart, and
    // spoke 16 falls on spoke 0 again, so i + 1 closes the ring without a wrap.
    const auto onRim = [&](int spoke, float share) {
        return axle + AngleAxis(360.0f * spoke / kSpokes, kForward) * kUp * (kWheelRadius * share);
    };
    for (int i = 0; i < kSpokes; ++i) {
        Brush(mesh, Surface::Plain, kNeons[0], NightGlow(4.0f))
            .Beam(onRim(i, 1.0f), onRim(i + 1, 1.0f), {1.2f, 0.5f}, false);
        Brush(mesh, Surface::Plain, kNeons[1], NightGlow(3.0f))
            .Beam(onRim(i, 0.62f), onRim(i + 1, 0.62f), Vec2(0.4f), false);
        Brush(mesh, Surface::Plain, kTrim, NightGlow(1.0f)).Beam(axle, onRim(i, 1.0f), Vec2(0.3f), false);
        // The offset is straight down and not along the spoke, so the cabins hang upright all the
        // way round.
        const Vec3 cabin = onRim(i, 1.0f) - kUp * 1.5f;
        Brush(mesh, Surface::Plain, kCloths[i % std::size(kCloths)], NightGlow(0.5f)).Box(cabin, {2.0f, 2.0f, 2.2f});
        // Slightly larger than the cabin in width and depth, so the lit band shows in front of its
        // walls.
        Brush(mesh, Surface::Plain, Color::Hex(0xFFE9C0), NightGlow(3.0f))
            .Box(cabin + kUp * 0.3f, {2.06f, 0.7f, 2.26f}, kWalls);
    }
    Brush(mesh, Surface::Plain, kTrim, NightGlow(0.3f))
        .Cylinder(axle - kForward * 2.5f, axle + kForward * 2.5f, 1.4f, 1.4f, 8);
    // The feet are at z = -5 and 5. Scaling by 0.4 brings the tops to -2 and 2, within the axle's
    // half length of 2.5.
    for (const Vec2 leg : OutlineOf({{-9.0f, -5.0f}, {9.0f, 5.0f}})) {
        mesh.Beam(OnGround(leg), axle + kForward * (leg.y * 0.4f), Vec2(0.9f), false);
    }
    Brush(mesh, Surface::Halo, kNeons[0].WithAlpha(0.22f), NightGlow(1.0f)).Billboard(axle, kWheelRadius * 1.7f);
}

/// A table between two chairs under a parasol, whose rim a car's roof clears.
void DrawCafeTable(Site& site, const Vec3& foot, const Color& cloth) {
    constexpr float kRim = 1.6f, kRimLow = 2.15f, kRimHigh = 2.3f, kCrown = 2.95f;
    // Wide enough for the chair backs, whose outer faces are at 1.05 + 0.025 = 1.075, and as deep
    // as the table's radius of 0.55.
    constexpr Vec2 kSeats{1.08f, 0.55f};  ///< Half the size of the table and its chairs, across and along them.
    constexpr float kSeatsHeight = 0.9f;
    MeshBuilder& mesh = site.details.At(foot);
    site.light.AddPool(GroundPoint(foot), 5.0f, kWarmLight, 0.35f);
    const float yaw = site.rng.Range(0.0f, 90.0f);
    const auto placed = mesh.At(foot, yaw);
    Brush(mesh, Surface::Plain, kTrim).Box({0, 1.3f, 0}, {0.06f, 2.6f, 0.06f}, kWalls);
    mesh.Lathe({{0.05f, 0.6f}, {0.55f, 0.72f}, {0, 0.74f}}, 6);
    mesh.color = Color::Hex(0x8A6240);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Box({side * 0.85f, 0.22f, 0}, {0.36f, 0.46f, 0.4f}, kNoBottom);
        mesh.Box({side * 1.05f, kSeatsHeight / 2.0f, 0}, {0.05f, kSeatsHeight, 0.4f}, kWalls);
    }
    Brush(mesh, Surface::Plain, cloth, {0.08f, 0.7f, 0.0f, 0.0f})
        .Lathe({{0, 2.5f}, {kRim, kRimLow}, {kRim, kRimHigh}, {0, kCrown}}, 8);

    Solids::Piece& piece = site.Furnish("Cafe table", foot);
    Outline seats;
    // The solids take world positions, so the corners are turned by the same yaw that the builder
    // applies to the mesh.
    for (const Vec2 corner : OutlineOf({-kSeats, kSeats}))
        seats.push_back(GroundPoint(foot + FromYaw(yaw) * OnGround(corner)));
    piece.hulls.Add(Tiers({{seats, 0.0f}, {seats, kSeatsHeight}}));
    const Outline rim = Ring(GroundPoint(foot), kRim, 16);
    // A second hull in the same piece. The space between the seats at 0.9 and the rim at 2.15
    // stays empty.
    piece.hulls.Add(Tiers({{rim, kRimLow}, {rim, kRimHigh}, {{GroundPoint(foot)}, kCrown}}));
}

void DrawKiosk(Site& site, const Vec3& foot) {
    const Rect area = Grown({GroundPoint(foot), GroundPoint(foot)}, 1.7f);
    const Outline outline = OutlineOf(area);
    const Color cloth = site.Pick(kCloths);
    // Picked once, before the loop, so that all four signs bear the same name.
    const std::string& name = site.Pick(site.layout.plan.shopNames);
    for (size_t side = 0; side < outline.size(); ++side) {
        Front front(site, outline, side);
        Brush(front.body, Surface::Shop, cloth.Scaled(0.7f), {0.76f, 1.0f, 3.0f, 0.0f});
        front.Face(0.0f, 3.0f, Vec2(1.0f));
        front.Sign(name, {front.width / 2.0f, 2.62f, 0.0f}, 0.36f, 3.0f, kTrim, 2.5f);
    }
    MeshBuilder& mesh = Brush(site.buildings.At(foot), Surface::Plain, cloth, {0.0f, 0.3f, 1.4f, 1.0f});
    Ledge(mesh, outline, 3.0f, 0.22f, 0.6f);
    // The roof starts at the edge of the ledge, 0.6 out and 0.22 up, and closes to a tip 0.1 wide.
    // The solid below repeats these outlines and must change with them.
    Taper(mesh, Offset(outline, 0.6f), 3.22f, Offset(outline, -1.65f), 4.5f);
    site.Occupy(area, 3.0f);
    site.Furnish("Kiosk roof", foot)
        .hulls.Add(
            Tiers({{Offset(outline, 0.6f), 3.0f}, {Offset(outline, 0.6f), 3.22f}, {Offset(outline, -1.65f), 4.5f}}));
    site.light.AddPool(GroundPoint(foot), 8.0f, kWarmLight, 0.5f);
}

}  // namespace

void DrawPromenade(Site& site, Vec2 left, Vec2 right) {
    constexpr float kBoardwalk = 6.5f;
    const Vec2 along = Normalize(right - left);
    // A quarter turn from the line of the railing. Swapping left and right would put the boardwalk
    // on the other side.
    const Vec2 inland(along.y, -along.x);
    const Rect& grid = site.layout.grid;
    // Between the junctions only, whose surroundings must stay clear.
    const Vec2 first = glm::round(glm::clamp(left, grid.min, grid.max) / kJunctionSpacing) * kJunctionSpacing;
    // Distance along the railing to the first junction, so that each stretch runs from one
    // junction to the next.
    const float start = Dot(first - left, along);
    // A stretch is drawn if more than half of it fits. With a start of 0.2 spacings and a length
    // of 3.6, stretches begin at 0.2, 1.2 and 2.2; one at 3.2 would need 3.7.
    for (float passed = start; passed + kJunctionSpacing / 2.0f < Distance(left, right); passed += kJunctionSpacing) {
        const auto at = [&](float metres, float fromRailing) {
            return OnGround(left + along * (passed + metres) + inland * fromRailing);
        };
        const Vec2 one = GroundPoint(at(0.0f, 0.0f)), other = GroundPoint(at(kJunctionSpacing, kBoardwalk));
        MeshBuilder& boards = site.ground.At(at(kJunctionSpacing / 2.0f, 0.0f));
        Cover(Brush(boards, Surface::Masonry, Color::Hex(0xA67C56), {0.0f, 0.0f, 2.4f, 0.3f}),
              {glm::min(one, other), glm::max(one, other)}, kLawnLevel);

        const Color cloth = site.Pick(kCloths);
        // Metres past the junction. The last table is at most 30 + 17 = 47 along. Tables stand 5 m
        // apart, so parasols 3.2 wide leave 1.8 between them.
        const float kiosk = site.rng.Range(22.0f, 30.0f);
        DrawKiosk(site, at(kiosk, 2.6f));
        for (const float metres : {7.0f, 12.0f, 17.0f})
            DrawCafeTable(site, at(kiosk + metres, site.rng.Range(2.2f, 4.0f)), cloth);
    }
}

void DrawPleasurePier(Site& site, const WaterfrontLayout& waterfront) {
    const Vec2 root = waterfront.pierRoot;
    const Vec2 head = waterfront.pierHead.Center();
    MeshBuilder& mesh = site.buildings.At(OnGround(head));
    Brush(mesh, Surface::Masonry, Color::Hex(0x8C6A4C), {0.0f, 0.1f, 0.5f, 3.0f});
    Stand(mesh, waterfront.pierWalk, kSeaLevel, 0.0f);
    // The head rises 0.05 above the walk, so where the two overlap their tops do not share a
    // plane.
    mesh.Extrude(OutlineOf(waterfront.pierHead, 8.0f), kSeaLevel, 0.05f);
    for (float out = 6.0f; out < 38.0f; out += 10.0f) {
        for (const float side : {-3.6f, 3.6f}) DrawGlobeLamp(site, OnGround(root + Vec2(side, -out)));
    }
    // Reflections on the water, set diagonally from the head. A step of 0.7 on both axes is close
    // to 1 m along the diagonal. The outer two take the colour of the wheel's rim, the inner three
    // that of its inner ring.
    for (const float aside : {-18.0f, -9.0f, 0.0f, 9.0f, 18.0f}) {
        site.Gleam(OnGround(head + Vec2(aside * 0.7f - 12.0f, aside * 0.7f + 12.0f), kSeaLevel), 12.0f,
                   kNeons[std::abs(aside) > 10.0f ? 0 : 1]);
    }
    // DrawWheel builds around the origin, so this placement must stay in force during the call.
    const auto placed = mesh.At(OnGround(head), 125.0f);
    DrawWheel(mesh);
}

}  // namespace city
