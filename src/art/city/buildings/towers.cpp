/*
 * Fills a block with a podium and one or two glass towers on top. DrawTowers gets the podium's
 * roof height from DrawPodium and starts the towers there; DrawTower stacks shafts and passes the
 * last outline to DrawCrown. Heights are handed upwards as plain numbers, so a change to a ledge's
 * thickness must also go into the height that is returned or carried on. Code that writes in world
 * space runs while no Front holds a frame on the builder.
 */
#include "art/city/buildings/buildings.hpp"
#include "art/city/buildings/shops.hpp"

namespace city {
namespace {

constexpr float kStorey = 3.8f;
constexpr Color kBeacon = Color::Hex(0xFF3B30);

struct Glazing {
    Color tint;
    Vec2 glass;  ///< The share of a pane and a storey.
    float frameShade = 0.1f;
    float pane = 2.0f;
};

constexpr Glazing kGlazings[] = {
    {Color::Hex(0x7FB4D8), {0.93f, 0.9f}, 0.05f},        {Color::Hex(0x74C2BE), {0.95f, 0.68f}, 0.62f},
    {Color::Hex(0x6C8FC4), {0.72f, 0.94f}, 0.55f, 2.4f}, {Color::Hex(0xC9AE8A), {0.88f, 0.8f}, 0.04f},
    {Color::Hex(0x5F7F9E), {0.92f, 0.76f}, 0.02f, 1.7f},
};
constexpr Color kPodiums[] = {Color::Hex(0xD9D4C8), Color::Hex(0x8793A1), Color::Hex(0xC4B49C), Color::Hex(0x4A5563)};

// Returns the builder so that the call can sit inside Storeys. Each call draws a new random value,
// so the shafts of one tower differ in it.
MeshBuilder& Glaze(Site& site, MeshBuilder& mesh, const Glazing& glazing) {
    return Brush(mesh, Surface::Curtain, glazing.tint, Vec4(glazing.glass, site.rng.Range(0, 200), glazing.frameShade));
}

void DrawCrown(Site& site, MeshBuilder& mesh, const Outline& outline, float roof, const Glazing& glazing) {
    const Vec3 middle = OnGround(Middle(outline), roof);
    const float kind = site.rng.Value();
    if (kind < 0.4f) {
        Brush(mesh, Surface::Plain, Color::Hex(0x39424F)).Extrude(outline, roof, roof + 6.0f);
        const Color neon = site.Pick(kNeons);
        const std::string& name = site.Pick(site.layout.plan.firmNames);
        // Visits four sides whatever the outline: all of them on a rectangle, and sides 0, 2, 4
        // and 6, the straight ones, when the corners are cut.
        for (size_t side = 0; side < outline.size(); side += outline.size() / 4) {
            Front front(site, outline, side);
            Brush(front.body, Surface::Letters, neon, {0.6f, 4.0f, 0.0f, 0.0f});
            site.lettering.Write(front.body, name, {front.width / 2.0f, roof + 3.0f, -0.4f}, 3.2f, front.width - 1.0f);
        }
        return;
    }
    Outline tip = outline;
    // Moves the corners 92% of the way to the middle for a spire 16 m high, or 35% for a low cap
    // of 5 m. The middle comes from the untouched outline, as that of `tip` would shift during the
    // loop.
    for (Vec2& corner : tip) corner = Lerp(corner, Middle(outline), kind < 0.7f ? 0.92f : 0.35f);
    const float rise = kind < 0.7f ? 16.0f : 5.0f;
    Taper(Brush(mesh, Surface::Plain, glazing.tint.Scaled(0.85f), {0.0f, 0.5f, 0.5f, -0.4f}), outline, roof, tip,
          roof + rise);
    const Vec3 top = middle + kUp * (rise + 15.0f);
    Brush(mesh, Surface::Plain, kTrim).Cylinder(middle + kUp * rise, top, 0.6f, 0.15f, 4, false);
    site.Halo(top, 5.0f, kBeacon);
}

/// One to three shafts, each narrower than the one below, with a band of light at each step.
void DrawTower(Site& site, const Rect& area, float bottom, int storeys) {
    const Glazing& glazing = site.Pick(kGlazings);
    const Color band = site.rng.Chance(0.5f) ? site.Pick(kNeons) : Color::Hex(0xDDEBFF);
    MeshBuilder& mesh = site.buildings.At(OnGround(area.Center()));
    Outline outline = OutlineOf(area, site.rng.Chance(0.6f) ? site.rng.Range(4.0f, 6.5f) : 0.0f);
    for (int steps = site.rng.Range(1, 4); steps > 0; --steps) {
        // Each shaft but the last takes three fifths of what is left, rounded down, and the last
        // takes the rest. With 30 storeys and three shafts that makes 18, 7 and 5.
        const int count = steps == 1 ? storeys : storeys * 3 / 5;
        Storeys(Glaze(site, mesh, glazing), outline, bottom, count, kStorey, glazing.pane);
        bottom += kStorey * static_cast<float>(count);
        storeys -= count;
        Ledge(Brush(mesh, Surface::Plain, Lerp(band, kWhite, 0.25f), NightGlow(2.2f)), outline, bottom, 0.7f, 0.25f);
        // The next shaft, or the crown, stands on top of the band of light.
        bottom += 0.7f;
        // The smallest cut of 4 m makes a corner side 5.66 m long, which loses about 1.66 m with
        // each inset. It survives the two insets that three shafts need; many more would turn it
        // inside out.
        if (steps > 1) outline = Offset(outline, -2.0f);
    }
    DrawCrown(site, mesh, outline, bottom, glazing);
}

void DrawLobby(Front& front, const std::string& firm) {
    constexpr float kBareRoom = 1.0f;  // A seed that leaves the walls nearly empty.
    const int bays = front.Bays(4.4f);
    Brush(front.body, Surface::Shop, Color::Hex(0x232A35), {0.78f, bays, kBareRoom, front.site.rng.Range(0.2f, 0.9f)});
    // Reaches 0.1 m above the ground floor, where the podium's stone canopy begins.
    front.Face(0.0f, kGroundFloor + 0.1f, {bays, 1.0f});
    front.Sign(firm, {front.width / 2.0f, 3.9f, 0.0f}, 0.55f, front.width, kWhite, 2.5f);
    front.Spill(front.width * 0.3f, front.width * 0.7f, Color::Hex(0xCFE6FF), 0.16f);
    // A cut corner is only about 1.41 times kCornerCut wide, so this keeps blade signs on the long
    // sides.
    if (front.width > 2.0f * kCornerCut)
        DrawBladeSign(front, front.width * front.site.rng.Range(0.1f, 0.9f), kGroundFloor + 1.2f);
}

float DrawPodium(Site& site, const Outline& outline) {
    const Color stone = site.Pick(kPodiums);
    const Glazing& glazing = site.Pick(kGlazings);
    const std::string& firm = site.Pick(site.layout.plan.firmNames);
    const int storeys = site.rng.Range(1, 3);
    // Two storeys give 4.3 + 0.6 + 7.6 = 12.5 m, and the function returns 13.7 m, the top of the
    // upper ledge.
    const float roof = kGroundFloor + 0.6f + kStorey * static_cast<float>(storeys);
    for (size_t side = 0; side < outline.size(); ++side) {
        Front front(site, outline, side);
        // Odd sides are the cut corners, which therefore get a lobby and never shops.
        if (side % 2 == 0 && site.rng.Chance(0.4f)) {
            DrawShops(front, 0.0f);
        } else {
            DrawLobby(front, firm);
        }
        const int fins = front.Bays(4.8f);
        // Has to follow the shops or the lobby, since both leave another brush on `detail`.
        Brush(front.detail, Surface::Plain, stone);
        for (int i = 0; i <= fins; ++i) {
            front.detail.Box({front.width * i / fins, (roof + kGroundFloor) / 2.0f, -0.2f},
                             {0.4f, roof - kGroundFloor, 0.5f}, kProjecting);
        }
    }
    MeshBuilder& mesh = site.buildings.At(OnGround(Middle(outline)));
    Storeys(Glaze(site, mesh, glazing), outline, kGroundFloor + 0.6f, storeys, kStorey, 2.4f);
    Ledge(Brush(mesh, Surface::Plain, stone), outline, kGroundFloor + 0.1f, 0.5f, 1.2f);
    Ledge(mesh, outline, roof, 1.2f, 0.6f);
    // Stands 0.03 m out from the canopy's edge, and its height lies within the canopy's, so it
    // shows as a thin line of light along the stone.
    Brush(mesh, Surface::Plain, site.Pick(kNeons), NightGlow(3.0f))
        .Extrude(Offset(outline, 1.23f), kGroundFloor + 0.28f, kGroundFloor + 0.4f, false);
    return roof + 1.2f;
}

/// 1 on the district's edge and 2 deep within it, so that the skyline rises to a peak.
float Prominence(const CityLayout& layout, const Block& block) {
    float prominence = 0.0f;
    for (const Vec3& step : {kForward, -kForward, kRight, -kRight}) {
        const Block* next = layout.BlockAt(OnGround(block.bounds.Center()) + step * kJunctionSpacing);
        // Four neighbours of the same district give 2 and three give 1.5; two or fewer all end up
        // at 1 through the minimum below.
        if (next && next->district == District::Towers) prominence += 0.5f;
    }
    return std::max(prominence, 1.0f);
}

}  // namespace

void DrawTowers(Site& site, const Block& block) {
    const Outline outline = OutlineOf(block.Plot(), kCornerCut);
    const float roof = DrawPodium(site, outline);
    site.Occupy(outline, roof);

    const Vec2 center = block.bounds.Center();
    const int storeys = RoundToInt(Prominence(site.layout, block) * site.rng.Range(13.0f, 21.0f));
    if (site.rng.Chance(0.5f)) {
        const Vec2 half(site.rng.Range(16.0f, 22.0f), site.rng.Range(16.0f, 22.0f));
        return DrawTower(site, {center - half, center + half}, roof, storeys);
    }
    // Two towers on opposite corners of the podium, with the sign of y choosing the diagonal. They
    // are centred 12.5 m off the middle both ways and grown by 12 m, so they stop short of each
    // other.
    const Vec2 apart(12.5f, site.rng.Chance(0.5f) ? 12.5f : -12.5f);
    DrawTower(site, Grown({center + apart, center + apart}, 12.0f), roof, storeys);
    DrawTower(site, Grown({center - apart, center - apart}, 12.0f), roof, storeys * 3 / 5);
}

}  // namespace city
