/*
 * Draws a warehouse: a ribbed shed with a gable roof in the middle of a row, or a brick store of
 * several storeys on a corner. Both raise their walls from the lot's outline into the shared
 * building mesh, then open a Front on one edge for the roller door and its lamp. The shed also
 * carries a firm's name there.
 */
#include "art/city/buildings/buildings.hpp"
#include "art/city/buildings/shops.hpp"

namespace city {
namespace {

using namespace box_faces;

constexpr Color kSheets[] = {Color::Hex(0x4F7F96), Color::Hex(0xB8BDBF), Color::Hex(0xA8523E), Color::Hex(0x5D8572)};
constexpr Color kBricks[] = {Color::Hex(0x9A5140), Color::Hex(0xB07354), Color::Hex(0x7F4A42)};
constexpr Color kDoors[] = {Color::Hex(0xE0A52E), Color::Hex(0x39597F), Color::Hex(0xD8D4CA)};
constexpr Color kWorkLight = Color::Hex(0xD6ECFF);
constexpr Vec4 kRibs{0.0f, 0.0f, 2.0f, -0.28f};
constexpr Vec4 kBrickwork{0.0f, 0.0f, 0.6f, 0.22f};

void DrawRollerDoor(Front& front) {
    constexpr Vec2 kSize{4.6f, 3.8f};
    const Vec3 center(front.width / 2.0f, kSize.y / 2.0f, 0.0f);
    MeshBuilder& mesh = front.detail;
    // The frame is 0.5 m larger than the door both ways and shares its centre, so 0.25 m shows at
    // the sides and top, and as much is sunk in the ground.
    Brush(mesh, Surface::Plain, kIronwork).Box(center, {kSize + 0.5f, 0.16f}, kProjecting);
    // Rolled a quarter turn, so that its ribs lie level.
    const auto rolled = mesh.At(center - kForward * 0.1f, FromEuler(0.0f, 0.0f, 90.0f));
    // Width and height change places because the frame is rolled. The sheet lies at z = -0.1, just
    // in front of the door frame's face at -0.08.
    Brush(mesh, Surface::Plain, front.site.Pick(kDoors), {0.0f, 0.0f, 3.0f, -0.25f})
        .Box({}, {kSize.y, kSize.x, 0.0f}, kBack);
}

void DrawShed(Site& site, const Lot& lot) {
    constexpr float kPlinth = 1.2f, kRise = 2.6f;
    const Color sheet = site.Pick(kSheets);
    const float eaves = site.rng.Range(7.0f, 8.5f);
    Brush(site.buildings.At(OnGround(Middle(lot.outline))), Surface::Plain, sheet, kRibs)
        .Extrude(lot.outline, 0.0f, eaves, false);

    Front front(site, lot.outline, 0);
    const float half = front.width / 2.0f;
    const float depth = Distance(lot.outline[1], lot.outline[2]);
    MeshBuilder& mesh = front.body;
    for (const float side : {-1.0f, 1.0f}) {
        // The origin is under the ridge at eaves height, and x runs outwards; the mirrored pass
        // makes the other half of both gables and the roof.
        const auto slope = mesh.At({half, eaves, 0}, {}, {side, 1.0f, 1.0f});
        Brush(mesh, Surface::Plain, sheet, kRibs).Triangle({0, 0, 0}, {0, kRise, 0}, {half, 0, 0});
        mesh.Triangle({0, 0, depth}, {half, 0, depth}, {0, kRise, depth});
        mesh.color = Color::Hex(0x8E959C);
        mesh.Quad({half, 0, 0}, {0, kRise, 0}, {0, kRise, depth}, {half, 0, depth});
        Brush(mesh, Surface::Plain, kTrim).Beam({0, kRise, -0.1f}, {half, 0, -0.1f}, Vec2(0.4f), false);
    }
    // Its face stands only 0.05 m out, behind the roller door and its frame, so it can run across
    // the whole front without a gap for them.
    Brush(front.detail, Surface::Masonry, Color::Hex(0x9C9890), {0.0f, 0.0f, 1.2f, 0.6f})
        .Box({half, kPlinth / 2.0f, 0.0f}, {front.width, kPlinth, 0.1f}, kBack);
    DrawRollerDoor(front);
    DrawWallLamp(front, half, 4.7f, kWorkLight);
    // Eaves of 7 m put the sign at 6 m, clear of the lamp at 4.7 m.
    front.Sign(site.Pick(site.layout.plan.firmNames), {half, eaves - 1.0f, 0.0f}, 1.2f, front.width - 3.0f, kTrim,
               0.5f);
}

void DrawStore(Site& site, const Lot& lot) {
    constexpr float kStorey = 3.6f;
    const Color brick = site.Pick(kBricks);
    const int storeys = site.rng.Range(1, 3);
    const float roof = kGroundFloor + kStorey * static_cast<float>(storeys);
    MeshBuilder& mesh = site.buildings.At(OnGround(Middle(lot.outline)));
    Brush(mesh, Surface::Masonry, brick.Scaled(0.9f), kBrickwork).Extrude(lot.outline, 0.0f, kGroundFloor, false);
    Storeys(Brush(mesh, Surface::Windows, brick, {0.6f, 0.55f, site.rng.Range(0, 200), 0.0f}), lot.outline,
            kGroundFloor, storeys, kStorey, 3.6f);
    Ledge(Brush(mesh, Surface::Plain, Lerp(brick, kTrim, 0.5f)), lot.outline, roof, 0.7f, 0.3f);

    // The door goes on the outline's second edge, where the shed uses the first.
    Front front(site, lot.outline, 1);
    DrawRollerDoor(front);
    DrawWallLamp(front, 2.0f, 3.6f);
}

}  // namespace

void DrawWarehouse(Site& site, const Lot& lot) { lot.IsCorner() ? DrawStore(site, lot) : DrawShed(site, lot); }

}  // namespace city
