/*
 * Draws one town house on a lot. The random look is settled first, in a House that the sides then
 * share, so that walls, eaves and roof agree. Street sides get windows, shops and balconies, and
 * the other sides a plain wall. A gabled house gets its roof together with its front; otherwise
 * the fronts add dormers and chimneys, and one roof over the whole outline follows after the last
 * side. In a front's frame x runs along the wall, y up, and negative z towards the street.
 */
#include "art/city/buildings/buildings.hpp"
#include "art/city/buildings/shops.hpp"

namespace city {
namespace {

using namespace box_faces;

constexpr float kStorey = 3.1f;
constexpr float kBay = 3.0f;
constexpr Vec4 kTiles{0.0f, 0.0f, 0.45f, 0.5f};
constexpr Color kStuccos[] = {Color::Hex(0xEBC178), Color::Hex(0xDE8B68), Color::Hex(0xF0E2C4), Color::Hex(0x9CC4B8),
                              Color::Hex(0xE5A99B), Color::Hex(0x94B4D2), Color::Hex(0xC9674F), Color::Hex(0xF2D6A2)};
constexpr Color kRoofs[] = {Color::Hex(0xB85A3C), Color::Hex(0xA34B36), Color::Hex(0xC66F47), Color::Hex(0x56637A)};
constexpr Color kBlossoms[] = {Color::Hex(0xE0456B), Color::Hex(0xF2A33C), Color::Hex(0x4E8A3A)};

struct House {
    Color wall;
    Color roof;
    int storeys = 2;
    // Zero on about one house in five, otherwise 0.05 to 1. The stucco brush takes it as the last
    // of its four numbers.
    float shutters = 0.0f;

    float Eaves() const { return kGroundFloor + kStorey * static_cast<float>(storeys); }
};

// The slab's top and the railing's foot both come to floor + 0.38 (0.3 + 0.08 and 0.72 - 0.34), so
// moving one means moving the other.
void DrawBalcony(Front& front, float along, float floor) {
    MeshBuilder& mesh = front.detail;
    Brush(mesh, Surface::Plain, kTrim).Box({along, floor + 0.3f, -0.35f}, {2.2f, 0.16f, 0.7f}, kWalls | kBottom);
    Brush(mesh, Surface::Plain, kIronwork, {0.0f, 0.0f, 5.0f, 0.16f})
        .Box({along, floor + 0.72f, -0.33f}, {2.1f, 0.68f, 0.66f}, kProjecting);
    Brush(mesh, Surface::Foliage, front.site.Pick(kBlossoms))
        .Box({along, floor + 1.1f, -0.68f}, {1.7f, 0.26f, 0.26f}, kWalls | kBottom);
}

void DrawHouseFront(Front& front, const House& house) {
    Rng& rng = front.site.rng;
    const int bays = front.Bays(kBay);
    const Vec4 windows(0.0f, 0.0f, rng.Range(0, 200), house.shutters);
    Brush(front.body, Surface::Stucco, house.wall, windows);
    front.Face(kGroundFloor, house.Eaves(), {bays, house.storeys});
    if (bays > 2 && rng.Chance(0.85f)) {
        DrawShops(front, 0.7f);
    } else {
        // Only the colour changes: the ground floor keeps the surface and the window data of the
        // brush set above.
        front.body.color = Lerp(house.wall, Color::Hex(0x9A9080), 0.55f);
        front.Face(0.0f, kGroundFloor, {bays, 1.0f});
    }
    if (bays > 2 && rng.Chance(0.6f)) {
        const int middleBay = bays / 2;
        // The centre of a bay, not of the wall: 5 bays give 2.5 / 5, the exact middle, but 4 bays
        // give 2.5 / 4.
        const float along = front.width * (static_cast<float>(middleBay) + 0.5f) / static_cast<float>(bays);
        DrawBalcony(front, along, kGroundFloor + kStorey * static_cast<float>(rng.Range(0, 2)));
    }
    if (bays > 2 && rng.Chance(0.12f)) DrawBladeSign(front, 0.4f, kGroundFloor + 0.5f);
}

void DrawChimney(Front& front, const Vec3& top) {
    // `top` is the upper end. The box reaches 3 m down from there, so that its foot is buried in
    // the slope of the roof.
    Brush(front.trim, Surface::Plain, Color::Hex(0xA8674E)).Box(top - kUp * 1.5f, {0.8f, 3.0f, 1.3f}, kWalls);
}

/// The ridge runs back from the street.
void DrawGable(Front& front, const House& house, float depth) {
    constexpr float kOverhang = 0.45f;
    const float eaves = house.Eaves();
    const float half = front.width / 2.0f;
    // On a 9 m front the rise is about 3.4 to 4.7 m, which leaves room for the window panel, whose
    // top is 2.3 m above the eaves.
    const float ridge = eaves + half * front.site.rng.Range(0.75f, 1.05f);
    MeshBuilder& mesh = Brush(front.body, Surface::Plain, house.wall);
    mesh.Triangle({0, eaves, 0}, {half, ridge, 0}, {front.width, eaves, 0});
    // The same triangle in reverse order, so that it faces backwards.
    mesh.Triangle({front.width, eaves, depth}, {half, ridge, depth}, {0, eaves, depth});
    Brush(mesh, Surface::Stucco, house.wall, {0.0f, 0.0f, front.site.rng.Range(0, 200), 0.0f});
    mesh.Panel({half, eaves + 1.25f, -0.02f}, {2.2f, 2.1f});
    for (const float side : {-1.0f, 1.0f}) {
        // Here x counts outwards from the ridge, mirrored for one half, so one set of points makes
        // both slopes.
        const auto slope = mesh.At({half, 0, 0}, {}, {side, 1.0f, 1.0f});
        Brush(mesh, Surface::Masonry, house.roof, kTiles);
        mesh.Quad({half, eaves + 0.2f, -kOverhang}, {0, ridge + 0.2f, -kOverhang}, {0, ridge + 0.2f, depth},
                  {half, eaves + 0.2f, depth});
        Brush(mesh, Surface::Plain, kTrim);
        mesh.Quad({0, ridge - 0.25f, -kOverhang}, {0, ridge + 0.2f, -kOverhang}, {half, eaves + 0.2f, -kOverhang},
                  {half, eaves - 0.25f, -kOverhang});
        mesh.Quad({0, ridge - 0.25f, 0}, {0, ridge - 0.25f, -kOverhang}, {half, eaves - 0.25f, -kOverhang},
                  {half, eaves - 0.25f, 0});
    }
    DrawChimney(front, {half * 0.5f, ridge + 0.3f, 4.0f});
}

void DrawDormers(Front& front, const House& house) {
    const int count = front.Bays(kBay * 1.5f);
    for (int i = 0; i < count; ++i) {
        MeshBuilder& mesh = front.detail;
        const auto placed = mesh.At({front.width * (i + 0.5f) / count, house.Eaves() + 0.5f, 0.3f});
        Brush(mesh, Surface::Stucco, kTrim, {0.0f, 0.0f, front.site.rng.Range(0, 200), 0.0f});
        mesh.Quad({-0.7f, 0, 0}, {-0.7f, 1.5f, 0}, {0.7f, 1.5f, 0}, {0.7f, 0, 0}, {0.22f, 0.15f}, {0.78f, 0.88f});
        Brush(mesh, Surface::Plain, kTrim).Box({0, 0.75f, 1.0f}, {1.4f, 1.5f, 2.0f}, kFlanks);
        mesh.Triangle({-0.85f, 1.5f, 0}, {0, 2.15f, 0}, {0.85f, 1.5f, 0});
        mesh.color = house.roof;
        // The dormer's ridge is 2.65 m above the eaves, a height the main roof reaches about 1.6 m
        // behind the wall. The far point, 2.9 m back, is therefore inside that roof, and the
        // dormer needs no back.
        mesh.Triangle({-0.85f, 1.5f, 0}, {0, 2.15f, 2.6f}, {0, 2.15f, 0});
        mesh.Triangle({0.85f, 1.5f, 0}, {0, 2.15f, 0}, {0, 2.15f, 2.6f});
    }
}

}  // namespace

void DrawTownHouse(Site& site, const Lot& lot) {
    // Braces evaluate from left to right, so the draws have a fixed order. Adding or moving one
    // changes what the block's random stream gives to everything drawn later.
    const House house{site.Pick(kStuccos), site.Pick(kRoofs), site.rng.Range(lot.IsCorner() ? 2 : 1, 4),
                      site.rng.Chance(0.8f) ? site.rng.Range(0.05f, 1.0f) : 0.0f};
    const bool gabled = !lot.IsCorner() && site.rng.Chance(0.6f);
    for (size_t side = 0; side < lot.outline.size(); ++side) {
        Front front(site, lot.outline, side);
        if (side >= lot.fronts) {
            Brush(front.body, Surface::Plain, house.wall.Scaled(0.94f));
            front.Face(0.0f, house.Eaves(), {});
            continue;
        }
        DrawHouseFront(front, house);
        if (gabled) {
            DrawGable(front, house, Distance(lot.outline[1], lot.outline[2]));
        } else if (front.Bays(kBay) > 2) {
            DrawDormers(front, house);
            DrawChimney(front, {1.5f, house.Eaves() + 4.6f, 3.5f});
        }
    }
    if (gabled) return;

    MeshBuilder& mesh = site.buildings.At(OnGround(Middle(lot.outline)));
    Ledge(Brush(mesh, Surface::Plain, kTrim), lot.outline, house.Eaves() - 0.1f, 0.35f, 0.4f);
    Taper(Brush(mesh, Surface::Masonry, house.roof, kTiles), Offset(lot.outline, 0.45f), house.Eaves() + 0.25f,
          Offset(lot.outline, -2.6f), house.Eaves() + 3.8f);
}

}  // namespace city
