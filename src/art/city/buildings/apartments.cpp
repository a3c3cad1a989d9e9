/*
 * Builds an apartment house from a lot: window walls up to a flat roof, shops at street level and
 * trim that depends on a randomly picked style. DrawApartments goes round the outline and opens a
 * Front for each side, so the helpers work in metres along that wall. DrawRoof works in world
 * space and may get the same builder, so it has to wait until the last Front has gone and released
 * its frame. All chance comes from the shared site.rng, so adding or moving a draw changes the
 * later ones.
 */
#include "art/city/buildings/buildings.hpp"
#include "art/city/buildings/shops.hpp"

namespace city {
namespace {

using namespace box_faces;

constexpr float kStorey = 3.2f;
constexpr float kParapet = 0.9f;

// The bay is a nominal width that gets stretched to fit a whole number along a wall. At exactly
// 2.8 m, glass of {0.44, 0.56} gives a window about 1.23 m wide and 1.79 m high.
struct Style {
    Color wall;
    Vec2 glass;  ///< The share of a bay and a storey.
    float bay = 2.8f;
    bool balconies = false;
};

constexpr Style kStyles[] = {
    {Color::Hex(0xAE5A45), {0.44f, 0.56f}},
    {Color::Hex(0x8C4A3E), {0.56f, 0.56f}, 3.1f},
    {Color::Hex(0xC98A5E), {0.42f, 0.6f}, 2.5f},
    {Color::Hex(0xDCC7A2), {0.46f, 0.58f}},
    {Color::Hex(0xE6E1D6), {0.78f, 0.56f}, 3.6f, true},
    {Color::Hex(0x6E8F9C), {0.7f, 0.52f}, 3.4f, true},
    {Color::Hex(0x66707F), {0.86f, 0.5f}, 2.4f},
};
constexpr Color kBalconyPanels[] = {Color::Hex(0xE08A4A), Color::Hex(0x3E8F94), Color::Hex(0xF0EBE0)};

// Counts from zero above the ground floor: FloorOf(0) is 4.3 m, and FloorOf(4) is 17.1 m, the roof
// of a house with four upper storeys.
float FloorOf(int storey) { return kGroundFloor + kStorey * static_cast<float>(storey); }

// Leaves one bay bare at either end, so it needs more than two bays, which the caller checks. A 20
// m front with 3.6 m bays holds six of 3.33 m, and its balconies are 13.33 m long. The lowest
// upper storey gets none.
void DrawBalconies(Front& front, const Style& style, int storeys) {
    const int bays = front.Bays(style.bay);
    const float bay = front.width / static_cast<float>(bays);
    MeshBuilder& mesh = Brush(front.detail, Surface::Plain, front.site.Pick(kBalconyPanels));
    for (int storey = 1; storey < storeys; ++storey) {
        mesh.Box({front.width / 2.0f, FloorOf(storey) + 0.4f, -0.5f}, {bay * (bays - 2), 1.0f, 1.0f},
                 kProjecting | kBottom);
    }
}

void DrawPilasters(Front& front, const Style& style, int storeys) {
    const float height = FloorOf(storeys) - kGroundFloor;
    MeshBuilder& mesh = Brush(front.detail, Surface::Plain, Lerp(style.wall, kTrim, 0.25f));
    for (const float along : {0.25f, front.width - 0.25f}) {
        mesh.Box({along, kGroundFloor + height / 2.0f, -0.09f}, {0.5f, height, 0.18f}, kProjecting);
    }
    mesh.color = kTrim;
    // At 0.24 m deep the band stands out beyond the 0.18 m pilasters, so it crosses in front of
    // them.
    mesh.Box({front.width / 2.0f, FloorOf(storeys - 1), -0.12f}, {front.width, 0.25f, 0.24f}, kBack | kBottom);
}

void DrawRoofSign(Front& front, float roof) {
    Site& site = front.site;
    const Vec3 center(front.width / 2.0f, roof + 2.2f, 0.6f);
    MeshBuilder& mesh = Brush(front.body, Surface::Plain, Color::Hex(0x1B2030));
    mesh.Box(center, {front.width - 1.0f, 2.6f, 0.3f});
    // Takes the board's colour for the legs, so it must run before mesh is brushed again for the
    // letters.
    Brush(front.trim, Surface::Plain, mesh.color);
    for (const float side : {-3.0f, 3.0f})
        front.trim.Box({center.x + side, roof + 0.5f, 0.6f}, {0.2f, 1.0f, 0.2f}, kWalls);
    Brush(mesh, Surface::Letters, site.Pick(kNeons), {0.4f, 4.0f, 0.0f, 0.0f});
    site.lettering.Write(mesh, site.Pick(site.layout.plan.firmNames), center - kForward * 0.25f, 1.5f,
                         front.width - 2.2f);
}

void DrawRoof(Site& site, const Lot& lot, const Style& style, float roof) {
    const Vec3 middle = OnGround(Middle(lot.outline), roof);
    MeshBuilder& mesh = site.buildings.At(middle);
    const Color coping = style.balconies ? style.wall.Scaled(0.8f) : Lerp(style.wall, kTrim, 0.75f);
    Ledge(Brush(mesh, Surface::Plain, coping), lot.outline, roof, kParapet, style.balconies ? 0.15f : 0.5f);
    if (site.rng.Chance(0.25f)) {
        // A water tank. From afar, four sides that are shaded as round as the near one's six.
        for (const auto& [tank, sides, crease] :
             {std::tuple(&site.buildings.Near(middle), 6, 70.0f), std::tuple(&site.buildings.Far(middle), 4, 100.0f)}) {
            const auto placed = tank->At(middle);
            Brush(*tank, Surface::Plain, Color::Hex(0x7A5B48));
            // The crease angle lies above the turn between neighbouring sides, 60 degrees with six
            // and 90 with four, which keeps both shapes smooth.
            tank->Lathe({{0.9f, 0}, {0.9f, 2.5f}, {1.7f, 2.6f}, {1.7f, 5.6f}, {0, 6.8f}}, sides, crease);
        }
    } else {
        Brush(mesh, Surface::Plain, style.wall.Scaled(0.85f));
        // Starts 0.5 m above the roof line, inside the 0.9 m coping slab, so the open bottom stays
        // hidden.
        mesh.Box(middle + kUp * 2.0f, {site.rng.Range(4.0f, 7.0f), 3.0f, site.rng.Range(4.0f, 7.0f)}, kNoBottom);
    }
}

}  // namespace

void DrawApartments(Site& site, const Lot& lot) {
    const Style& style = site.Pick(kStyles);
    const int storeys = site.rng.Range(2, 6) + (site.rng.Chance(0.15f) ? 3 : 0);
    const float roof = FloorOf(storeys);
    for (size_t side = 0; side < lot.outline.size(); ++side) {
        Front front(site, lot.outline, side);
        const int bays = front.Bays(style.bay);
        Brush(front.body, Surface::Windows, style.wall, Vec4(style.glass, site.rng.Range(0, 200), 0.0f));
        front.Face(kGroundFloor, roof, {bays, storeys});
        if (side >= lot.fronts) continue;

        // Too narrow for shops: the ground floor becomes one more row of windows, in grey but
        // otherwise with the same brush.
        if (front.width < kCornerCut) {
            front.body.color = Color::Hex(0x8F8A84);
            front.Face(0.0f, kGroundFloor, {bays, 1.0f});
            continue;
        }
        DrawShops(front, 0.3f);
        if (!style.balconies) {
            DrawPilasters(front, style, storeys);
        } else if (bays > 2) {
            DrawBalconies(front, style, storeys);
        }
        if (!lot.IsCorner() && site.rng.Chance(0.4f)) DrawBladeSign(front, 0.3f, kGroundFloor + 0.8f);
        if (lot.IsCorner() && site.rng.Chance(0.2f)) DrawRoofSign(front, roof + kParapet);
    }
    DrawRoof(site, lot, style, roof);
}

}  // namespace city
