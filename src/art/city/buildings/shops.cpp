/*
 * Dresses the ground floor of a Front and hangs signs and lamps on its wall. DrawShops splits the
 * front into equal shops, lets DrawShop paint each with its name, light and perhaps an awning,
 * then covers the joints with piers and a band. Solid parts go to the front's builders, while
 * glows and pools go to the site in world space through ToWorld. The functions leave their own
 * brush on those builders, so a caller must set its brush again before it draws more.
 */
#include "art/city/buildings/shops.hpp"

namespace city {
namespace {

using namespace box_faces;

constexpr float kShopWidth = 9.5f;
constexpr float kShopBay = 2.9f;
constexpr float kGlassTop = 0.72f;  // Of the ground floor.
constexpr float kPier = 0.35f;
constexpr Color kShopPaints[] = {Color::Hex(0x1F5A55), Color::Hex(0x243B66), Color::Hex(0x7D2B32), Color::Hex(0x30343C),
                                 Color::Hex(0x2F6B8A), Color::Hex(0x5A3A58), Color::Hex(0x8A5A2B)};
/// Warm at 0, cold at 1 and pink at -1.
constexpr float kShopLights[] = {0.0f, 0.0f, 0.0f, 0.15f, 0.3f, 0.6f, 1.0f, -0.8f};
constexpr std::string_view kBladeWords[] = {"BAR", "CAFE", "CLUB", "INN", "EAT", "JAZZ", "OPEN", "GYM", "DINER"};

void DrawAwning(Front& front, float from, float to) {
    constexpr float kTop = 3.25f, kEdge = 2.75f, kHem = 2.52f, kOut = -1.5f;
    Rng& rng = front.site.rng;
    const Vec4 stripes(0.04f, 0.35f, 1.3f, rng.Chance(0.65f) ? 1.0f : 0.0f);
    MeshBuilder& mesh = Brush(front.detail, Surface::Plain, front.site.Pick(kCloths), stripes);
    mesh.Quad({from, kEdge, kOut}, {from, kTop, 0}, {to, kTop, 0}, {to, kEdge, kOut});
    mesh.Quad({from, kHem, kOut}, {from, kEdge, kOut}, {to, kEdge, kOut}, {to, kHem, kOut});
    // The underside, from the wall down to the hem, wound the other way round from the slope so
    // that it shows from below.
    mesh.Quad({from, kTop, 0}, {from, kHem, kOut}, {to, kHem, kOut}, {to, kTop, 0});
    // Clears the value that was set by chance above, so the two end triangles look alike under
    // either kind of cloth.
    mesh.data.w = 0.0f;
    mesh.Polygon({{from, kTop, 0}, {from, kEdge, kOut}, {from, kHem, kOut}});
    mesh.Polygon({{to, kTop, 0}, {to, kHem, kOut}, {to, kEdge, kOut}});
}

void DrawShop(Front& front, float from, float to, float awningChance) {
    Site& site = front.site;
    const Color paint = site.Pick(kShopPaints);
    const float hue = site.Pick(kShopLights);
    const float bays = std::max(std::round((to - from) / kShopBay), 1.0f);
    Brush(front.body, Surface::Shop, paint, {kGlassTop, bays, site.rng.Range(0, 200), hue});
    front.body.Quad({from, 0, 0}, {from, kGroundFloor, 0}, {to, kGroundFloor, 0}, {to, 0, 0}, {}, {bays, 1.0f});

    const float middle = (from + to) / 2.0f;
    const bool neon = site.rng.Chance(0.55f);
    const Color ink = neon ? site.Pick(kNeons) : Color::Hex(0xFFEFCF);
    front.Sign(site.Pick(site.layout.plan.shopNames), {middle, 3.7f, 0.0f}, 0.52f, to - from - 1.4f, ink,
               neon ? 3.5f : 1.6f);
    front.Spill(middle - 2.0f, middle + 2.0f, neon ? Lerp(ink, kWarmLight, 0.35f) : kWarmLight, 0.15f);
    if (neon) site.Gleam(front.ToWorld({middle, 0.0f, -1.0f}), 3.5f, ink, 0.6f);
    // The inset of 0.45 m clears the end piers, which take up 0.35 m of their shop, by 0.1 m.
    if (site.rng.Chance(awningChance)) DrawAwning(front, from + kPier + 0.1f, to - kPier - 0.1f);
}

}  // namespace

// The shops share the width evenly: a 24 m front is 2.53 times kShopWidth, so it gets three shops
// of 8 m. A short front still gets one.
void DrawShops(Front& front, float awningChance) {
    const int shops = front.Bays(kShopWidth);
    const float width = front.width / static_cast<float>(shops);
    for (int i = 0; i < shops; ++i) DrawShop(front, width * i, width * (i + 1), awningChance);

    MeshBuilder& mesh = Brush(front.detail, Surface::Plain, kTrim.Scaled(0.92f));
    for (int i = 0; i <= shops; ++i) {
        // Piers stand centred on the joints, but the first and last are pulled in by half their
        // width so that they do not overhang the front.
        const float along = Clamp(width * static_cast<float>(i), kPier / 2.0f, front.width - kPier / 2.0f);
        mesh.Box({along, kGroundFloor / 2.0f, -0.06f}, {kPier, kGroundFloor, 0.12f}, kProjecting);
    }
    mesh.Box({front.width / 2.0f, kGroundFloor, -0.14f}, {front.width, 0.26f, 0.28f}, kProjecting | kBottom);
}

void DrawBladeSign(Front& front, float along, float bottom) {
    constexpr float kLetterPitch = 0.95f, kDepth = 1.15f, kThickness = 0.22f, kGap = 0.3f;
    Site& site = front.site;
    const std::string_view word = site.Pick(kBladeWords);
    const Color neon = site.Pick(kNeons);
    // "CAFE" gives 4 * 0.95 + 0.4 = 4.2 m. The sign grows upwards from `bottom`, so a longer word
    // does not hang lower.
    const float height = kLetterPitch * static_cast<float>(word.size()) + 0.4f;
    const Vec3 center(along, bottom + height / 2.0f, -kGap - kDepth / 2.0f);

    MeshBuilder& mesh = front.detail;
    Brush(mesh, Surface::Plain, Color::Hex(0x1B2030)).Box(center, {kThickness, height, kDepth}, kFlanks);
    // Thinner than the dark panel but 0.07 m larger all round, so the neon shows as a rim and the
    // panel's flanks stay 0.02 m in front of it.
    Brush(mesh, Surface::Plain, neon, NightGlow(3.0f))
        .Box(center, {kThickness - 0.04f, height + 0.14f, kDepth + 0.14f});
    Brush(mesh, Surface::Letters, neon, {0.3f, 4.0f, 0.0f, 0.0f});
    for (const float yaw : {90.0f, -90.0f}) {
        // Turns the frame to one flank until the end of this pass, so the word reads properly from
        // both directions along the street.
        const auto side = mesh.At(center, yaw);
        for (size_t i = 0; i < word.size(); ++i) {
            // Centres the column with the first letter on top: four letters sit at 1.425, 0.475,
            // -0.475 and -1.425 m.
            const float up = kLetterPitch * (static_cast<float>(word.size() - 1) / 2.0f - static_cast<float>(i));
            site.lettering.Write(mesh, word.substr(i, 1), {0.0f, up, -kThickness / 2.0f - 0.02f}, 0.68f);
        }
    }
    // Goes into `body`, so the glow still shows from where the sign itself, in `detail`, is no
    // longer drawn.
    Brush(front.body, Surface::Halo, neon.WithAlpha(0.4f), NightGlow(1.0f)).Billboard(center, height * 1.1f);
    site.Gleam(Flatten(front.ToWorld(center)), 2.6f, neon, 1.2f);
    site.light.AddPool(GroundPoint(front.ToWorld(center)), 9.0f, neon, 0.45f);
}

void DrawWallLamp(Front& front, float along, float height, const Color& color) {
    const Vec3 bulb(along, height, -0.25f);
    Brush(front.detail, Surface::Plain, color, NightGlow(6.0f)).Box(bulb, {0.5f, 0.16f, 0.4f});
    Brush(front.body, Surface::Halo, color, NightGlow(1.0f)).Billboard(bulb, 1.5f);
    // The pool is centred 1.75 m out from the wall: 0.25 m for the bulb and 1.5 m more.
    front.site.light.AddPool(GroundPoint(front.ToWorld(bulb - kForward * 1.5f)), 9.0f, color, 0.5f);
}

}  // namespace city
