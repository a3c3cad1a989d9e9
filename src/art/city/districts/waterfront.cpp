/*
 * Draws the city's seaward edge: the water, the quay railing, the marinas, the deep-water berth
 * with its cranes and ship, and the mole. DrawWaterfront is the entry point and hands each helper
 * the places it needs, nearly all from site.layout. Helpers pick a mesh builder by position, then
 * usually move its origin, so most shapes are given in local metres. Random choices come from the
 * shared site.rng, so the order of the calls matters to the result.
 */
#include "art/city/districts/districts.hpp"

namespace city {
namespace {

using namespace box_faces;

// How far the water runs beyond the city's limits, in metres.
constexpr float kSeaReach = 1300.0f;
constexpr Color kWhitePaint = Color::Hex(0xF1EFE8);
// White stands twice, so an even pick gives it two times in five.
constexpr Color kHulls[] = {kWhitePaint, kWhitePaint, Color::Hex(0x27456E), Color::Hex(0xC4503A), Color::Hex(0x2E8B7E)};

/// From left to right as seen from the land.
void DrawRailing(Site& site, Vec2 left, Vec2 right) {
    constexpr float kStretch = 20.0f, kPostSpacing = 2.5f;
    // Rounds up so that no stretch is longer than 20 m: 50 m gives three of 16.7 m. Two equal ends
    // give none, and then nothing divides by zero.
    const int stretches = CeilToInt(Distance(left, right) / kStretch);
    for (int i = 0; i < stretches; ++i) {
        Front front(site, Lerp(left, right, static_cast<float>(i) / stretches),
                    Lerp(left, right, (i + 1.0f) / stretches));
        const float half = front.width / 2.0f;
        // The quay wall, from sea level up to 0.3. Its ends are left out because the neighbouring
        // stretches butt against them.
        Brush(front.body, Surface::Masonry, kStone, kAshlar)
            .Box({half, (kSeaLevel + 0.3f) / 2.0f, 0.3f}, {front.width, 0.3f - kSeaLevel, 0.6f}, kBack | kTop | kFront);
        MeshBuilder& mesh = Brush(front.detail, Surface::Plain, kWhitePaint);
        for (const float height : {0.68f, 1.1f})
            mesh.Box({half, height, 0.15f}, {front.width, 0.06f, 0.06f}, kBack | kTop);
        // Posts keep clear of the stone pillars, which stand at the start of each stretch. A 20 m
        // stretch has posts from 2.5 to 17.5 m, and the next stretch's pillar closes it.
        for (float along = kPostSpacing; along < front.width - 1.0f; along += kPostSpacing) {
            mesh.Box({along, 0.7f, 0.15f}, {0.07f, 0.8f, 0.07f}, kProjecting);
        }
        Brush(mesh, Surface::Plain, kStone).Box({0.0f, 0.65f, 0.3f}, {0.6f, 1.4f, 0.66f}, kNoBottom);
        // The pillar's top is at 0.65 + 0.7 = 1.35, just where the underside of this 0.3 m lamp
        // comes.
        const Vec3 lamp(0.0f, 1.5f, 0.3f);
        Brush(mesh, Surface::Plain, Color::Hex(0xFFEED2), NightGlow(4.0f)).Box(lamp, Vec3(0.3f), kNoBottom);
        Brush(front.body, Surface::Halo, kWarmLight, NightGlow(1.0f)).Billboard(lamp, 1.2f);
        // Light pools lie in world coordinates, while the shapes above are in the front's own,
        // hence ToWorld.
        site.light.AddPool(GroundPoint(front.ToWorld(lamp)), 7.0f, kWarmLight, 0.4f);
    }
}

/// Its bow points along +z, and its waterline is at height 0.
void DrawHull(MeshBuilder& mesh, const Vec3& size, const Color& side, const Color& deck) {
    // Size is beam, height and length, so this holds half the beam and half the length.
    const Vec2 half = GroundPoint(size) / 2.0f;
    // The stern is cut to 0.8 of the beam, and the bow starts to narrow 1.1 beams from its tip.
    // The length must therefore stay above about one and a half beams, or the shoulders would fall
    // behind the aft corners and the outline would fold over.
    const Outline gunwale{{-half.x * 0.8f, -half.y},        {half.x * 0.8f, -half.y}, {half.x, -half.y * 0.5f},
                          {half.x, half.y - size.x * 1.1f}, {0.0f, half.y},           {-half.x, half.y - size.x * 1.1f},
                          {-half.x, -half.y * 0.5f}};
    // A scaled copy keeps the same points in the same order, so the sides can rise from each to
    // its counterpart and flare outwards.
    Outline waterline = gunwale;
    for (Vec2& point : waterline) point *= Vec2(0.8f, 0.9f);
    Taper(Brush(mesh, Surface::Plain, side), waterline, 0.0f, gunwale, size.y * 0.9f);
    Brush(mesh, Surface::Plain, deck).Extrude(gunwale, size.y * 0.9f, size.y);
}

void DrawYacht(Site& site, Vec2 place, float yaw, bool underSail) {
    site.Gleam(OnGround(place, kSeaLevel), 2.5f, kWarmLight);
    MeshBuilder& mesh = site.buildings.At(OnGround(place));
    // The origin is now on the water amidships. The transform lasts as long as this object, so it
    // has to be held in a variable.
    const auto placed = mesh.At(OnGround(place, kSeaLevel), FromYaw(yaw), Vec3(site.rng.Range(0.9f, 1.3f)));
    DrawHull(mesh, {3.2f, 1.3f, 10.5f}, site.Pick(kHulls), Color::Hex(0xE3D2B0));
    Brush(mesh, Surface::Windows, kWhitePaint, {0.75f, 0.4f, site.rng.Range(0, 200), 0.0f});
    const Outline cabin = OutlineOf({{-1.0f, -2.2f}, {1.0f, 1.4f}});
    // The single storey stands on the 1.3 m high hull and ends at 2.2, where the roof slab begins.
    Storeys(mesh, cabin, 1.3f, 1, 0.9f, 1.2f);
    Brush(mesh, Surface::Plain, kWhitePaint, NightGlow(0.08f)).Extrude(cabin, 2.2f, 2.3f);
    mesh.Box({0, 7.0f, 1.2f}, {0.14f, 12.0f, 0.14f}, kWalls);
    if (underSail) {
        // Both sails lie in the plane x = 0, so the mirrored pass covers the same triangles again
        // for the opposite side.
        for (const float side : {-1.0f, 1.0f}) {
            const auto face = mesh.At({}, {}, {side, 1.0f, 1.0f});
            mesh.Triangle({0, 2.8f, -4.2f}, {0, 12.8f, 1.1f}, {0, 2.8f, 1.1f});
            mesh.Triangle({0, 2.0f, 1.5f}, {0, 11.5f, 1.4f}, {0, 1.6f, 5.2f});
        }
    } else {
        // The furled sail reaches from z = -3.6 to 1.2, where the mast stands.
        Brush(mesh, Surface::Plain, Color::Hex(0x2F5FA5)).Box({0, 2.9f, -1.2f}, {0.3f, 0.35f, 4.8f});
    }
    Brush(mesh, Surface::Halo, kWarmLight, NightGlow(1.0f)).Billboard({0, 13.0f, 1.2f}, 0.9f);
}

/// Pontoons and yachts moored along them, and now and then one under sail further out.
void DrawMarina(Site& site, const List<Pontoon>& pontoons) {
    for (const Pontoon& pontoon : pontoons) {
        // Across the pontoon, at right angles to the way it runs out.
        const Vec2 along(pontoon.out.y, -pontoon.out.x);
        Brush(site.buildings.At(OnGround(pontoon.root)), Surface::Plain, Color::Hex(0xA98258))
            .Beam(OnGround(pontoon.root + pontoon.out, kSeaLevel + 0.4f),
                  OnGround(pontoon.root + pontoon.out * Pontoon::kLength, kSeaLevel + 0.4f), {Pontoon::kWidth, 0.5f});
        for (float berth = 9.0f; berth < Pontoon::kLength; berth += 8.0f) {
            for (const float side : {-1.0f, 1.0f}) {
                if (site.rng.Chance(0.6f)) {
                    // The bow points away from the pontoon. The largest yacht is 10.5 * 1.3 = 13.7
                    // m long, so with its middle 8.5 m out its stern still stays 1.7 m from the
                    // pontoon's centre line.
                    DrawYacht(site, pontoon.root + pontoon.out * berth + along * (side * 8.5f),
                              YawOf(OnGround(along * side)), false);
                }
            }
        }
        if (site.rng.Chance(0.6f)) {
            DrawYacht(site, pontoon.root + pontoon.out * site.rng.Range(70.0f, 220.0f), site.rng.Range(0.0f, 360.0f),
                      true);
        }
    }
}

/// Its boom reaches out along -z.
void DrawCrane(Site& site, const Vec3& foot, bool raised) {
    constexpr float kHalfSpan = 8.0f, kDeck = 30.0f, kApex = 48.0f;
    constexpr Color kCranePaint = Color::Hex(0xE2572F);
    MeshBuilder& mesh = site.buildings.At(foot);
    const auto placed = mesh.At(foot);
    const Vec3 hinge(0.0f, kDeck, -kHalfSpan);
    // Lowered, the tip is at height 30 and z = -44. Raised by 62 degrees, it is about 31.8 m
    // higher and only 16.9 m out from the hinge.
    const Vec3 tip = hinge + FromEuler(raised ? 62.0f : 0.0f, 0.0f, 0.0f) * Vec3(0.0f, 0.0f, -36.0f);
    const Vec3 apex(0.0f, kApex, -kHalfSpan * 0.6f);
    const Vec3 tail(0.0f, kDeck, 19.0f);
    for (const float side : {-1.0f, 1.0f}) {
        // Only the half at positive x is written out, and the scale of -1 mirrors it.
        const auto half = mesh.At({}, {}, {side, 1.0f, 1.0f});
        Brush(mesh, Surface::Plain, kCranePaint, NightGlow(0.22f));
        for (const float z : {-kHalfSpan, kHalfSpan}) {
            mesh.Box({kHalfSpan, kDeck / 2.0f, z}, {1.3f, kDeck, 1.3f}, kWalls);
            // Each crossbeam runs from x = -0.7 to 8.7, so the two halves overlap in the middle
            // and leave no gap.
            for (const float y : {2.0f, kDeck}) mesh.Box({kHalfSpan / 2.0f, y, z}, {kHalfSpan + 1.4f, 1.5f, 1.2f});
        }
        mesh.Beam({kHalfSpan, 13.0f, -kHalfSpan}, {kHalfSpan, 13.0f, kHalfSpan}, {1.0f, 1.4f}, false);
        mesh.Beam({kHalfSpan, 13.0f, kHalfSpan}, {kHalfSpan, kDeck, -kHalfSpan}, Vec2(0.7f), false);
        mesh.Beam({kHalfSpan * 0.8f, kDeck, -kHalfSpan}, apex, Vec2(0.8f), false);
        mesh.Beam({kHalfSpan * 0.4f, kDeck, kHalfSpan}, apex, Vec2(0.6f), false);
    }
    Brush(mesh, Surface::Plain, kCranePaint, {0.0f, 0.3f, 0.08f, 1.0f}).Beam(hinge, tip, {3.0f, 1.8f});
    Brush(mesh, Surface::Plain, kWhitePaint, NightGlow(0.2f)).Beam(hinge, tail, {3.0f, 1.8f});
    // The underside is at 30.9, which is the top of the 1.8 m deep beam below it.
    mesh.Box({0.0f, kDeck + 3.0f, 11.0f}, {7.0f, 4.2f, 10.0f});
    // The stays are found from the tip, so they follow the boom when it is raised.
    for (const Vec3& end : {Lerp(hinge, tip, 0.5f), Lerp(hinge, tip, 0.92f), tail})
        mesh.Beam(apex, end, Vec2(0.3f), false);
    Brush(mesh, Surface::Halo, Color::Hex(0xFF3B30), NightGlow(1.0f));
    for (const Vec3& beacon : {apex, tip}) mesh.Billboard(beacon + kUp, 3.5f);
    // Changes the colour alone and keeps the halo brush. The light pool below reuses it, so lamps
    // and ground match.
    mesh.color = Color::Hex(0xD6ECFF);
    for (const float z : {-kHalfSpan, kHalfSpan}) mesh.Billboard({0.0f, kDeck - 1.5f, z}, 5.0f);
    site.light.AddPool(GroundPoint(foot), 20.0f, mesh.color, 0.5f);
}

void DrawShip(Site& site, Vec2 place, float yaw) {
    constexpr Vec3 kSize{20.0f, 9.0f, 150.0f};
    MeshBuilder& mesh = site.buildings.At(OnGround(place));
    const auto placed = mesh.At(OnGround(place, kSeaLevel), yaw);
    DrawHull(mesh, kSize, Color::Hex(0x223A5E), kWhitePaint);
    const Outline bridge = OutlineOf({{-8.0f, -64.0f}, {8.0f, -52.0f}});
    // Five storeys of 3 m end 15 m above the deck, which is the height the ledge below relies on.
    Storeys(Brush(mesh, Surface::Windows, kWhitePaint, {0.6f, 0.35f, 4.0f, 0.4f}), bridge, kSize.y, 5, 3.0f, 2.4f);
    Ledge(Brush(mesh, Surface::Plain, kWhitePaint), bridge, kSize.y + 15.0f, 0.6f, 1.5f);
    Brush(mesh, Surface::Plain, Color::Hex(0xC4503A))
        .Box({0.0f, kSize.y + 9.0f, -68.0f}, {4.0f, 18.0f, 5.0f}, kNoBottom);
    for (float z = -42.0f; z < 48.0f; z += kContainerSize.x + 0.8f) {
        for (const float x : {-6.0f, 0.0f, 6.0f}) {
            // Turned so that its length runs fore and aft, each container is stretched 2.3 times
            // across the ship to fill more of the 6 m between columns.
            const auto bay = mesh.At({x, kSize.y, z}, FromYaw(90.0f), {1.0f, 1.0f, 2.3f});
            for (int level = site.rng.Range(1, 4); level >= 0; --level)
                DrawContainer(site, mesh, kUp * (kContainerSize.y * level), false);
        }
        Brush(mesh, Surface::Halo, kWarmLight, NightGlow(1.0f));
        for (const float x : {-10.0f, 10.0f}) mesh.Billboard({x, kSize.y + 0.5f, z}, 2.2f);
    }
}

/// The deep-water berth, off the stretch of the south quay along the docks.
void DrawBerth(Site& site) {
    const Rect& limits = site.layout.limits;
    const Rect& pier = site.layout.waterfront.berth;
    const float west = pier.min.x;
    Stand(Brush(site.ground.At(OnGround(pier.Center())), Surface::Masonry, Color::Hex(0x9E9C98),
                {0.0f, 0.0f, 5.0f, 5.0f}),
          pier, kSeaLevel, 0.0f);
    int crane = 0;
    for (float x = west + 45.0f; x < limits.max.x; x += 56.0f) {
        // The first crane and every third one after it have their booms up.
        DrawCrane(site, {x, 0.0f, pier.Center().y - 2.0f}, ++crane % 3 == 1);
        const Vec3 foot(x + 27.0f, 0.0f, pier.max.y - 4.0f);
        for (int level = site.rng.Range(0, 2); level >= 0; --level)
            DrawContainer(site, site.buildings.At(foot), foot + kUp * (kContainerSize.y * level), true);
    }
    // With half a beam of 10 m, a centre 12 m off the pier leaves 2 m of water between hull and
    // quay.
    DrawShip(site, {west + 135.0f, pier.min.y - 12.0f}, 270.0f);
}

void DrawMole(Site& site, Vec2 root, Vec2 head) {
    // Runs 6 m on past the lighthouse, so that it doesn't stand on the very end. Root and head
    // must differ, or there is no direction to normalize.
    Brush(site.buildings.At(OnGround(head)), Surface::Masonry, kStone.Scaled(0.85f), kAshlar)
        .Beam(OnGround(root, kSeaLevel + 0.7f), OnGround(head + Normalize(head - root) * 6.0f, kSeaLevel + 0.7f),
              {9.0f, 1.6f});
    DrawLighthouse(site, OnGround(head, -0.2f));
}

}  // namespace

void DrawWaterfront(Site& site) {
    const CityLayout& layout = site.layout;
    const auto [low, high] = layout.limits;
    MeshBuilder& sea = Brush(site.backdrop.At({}), Surface::Water, Color::Hex(0x17708A));
    // The southern sheet takes in both far corners and the western one starts at its edge, so they
    // meet without overlapping.
    Cover(sea, {low - kSeaReach, {high.x + kSeaReach, low.y}}, kSeaLevel);
    Cover(sea, {{low.x - kSeaReach, low.y}, {low.x, high.y + kSeaReach}}, kSeaLevel);
    // Seen from the land, the south side's left end is the east one. Swapping the ends would turn
    // the railing's sea side inland.
    DrawRailing(site, {high.x, low.y}, low);
    DrawRailing(site, low, {low.x, high.y});

    const WaterfrontLayout& waterfront = layout.waterfront;
    DrawBerth(site);
    DrawPromenade(site, {waterfront.berth.min.x, low.y}, low);
    DrawPromenade(site, low, {low.x, high.y});
    DrawPleasurePier(site, waterfront);
    for (const List<Pontoon>& marina : waterfront.marinas) DrawMarina(site, marina);
    DrawMole(site, waterfront.moleRoot, waterfront.lighthouse);
    DrawShip(site, low + Vec2(-330.0f, 380.0f), 160.0f);
}

}  // namespace city
