/*
 * Holds the smaller pieces that several districts place: containers, a fountain, lamps, a
 * lighthouse, lawns, hedges and the walls around an area. Those that stop a car add their solids
 * in the same function that draws them, from the same measures, so a change of shape has to be
 * made in both. Lamps likewise add their pool to the light map beside their mesh.
 */
#include "art/city/districts/districts.hpp"

namespace city {
namespace {

constexpr Color kContainerPaints[] = {Color::Hex(0xC4503A), Color::Hex(0x2F6FA8), Color::Hex(0xE0A030),
                                      Color::Hex(0x2E8B7E), Color::Hex(0xD9D6CC), Color::Hex(0x8C3F36),
                                      Color::Hex(0x27456E)};

}  // namespace

ContainerLook PickContainer(Site& site, bool named) {
    ContainerLook look{site.Pick(kContainerPaints)};
    // Points into the layout's own list of names, so a look must not outlive the layout. The name
    // is drawn only when asked for, which changes how much of the random stream is used.
    if (named) look.name = &site.Pick(site.layout.plan.firmNames);
    return look;
}

void DrawContainer(Site& site, MeshBuilder& mesh, const Vec3& foot, const ContainerLook& look, int faces) {
    const Vec3 center = foot + kUp * kContainerSize.y / 2.0f;
    // The box is 6 cm lower than the nominal size, so containers stacked 2.6 m apart show a thin
    // gap between them.
    Brush(mesh, Surface::Plain, look.paint, {0.0f, 0.0f, 2.6f, -0.3f}).Box(center, kContainerSize - kUp * 0.06f, faces);
    if (!look.name) return;
    // Green serves as the measure of brightness: the pale 0xD9D6CC gets dark letters, the blue
    // 0x2F6FA8 light ones.
    Brush(mesh, Surface::Letters, look.paint.g > 0.6f ? Color::Hex(0x27354E) : kTrim);
    for (const float yaw : {0.0f, 180.0f}) {
        const auto side = mesh.At(center, yaw);
        // 3 cm outside the face, so that the letters do not flicker against the paint. The half
        // turn puts the name on the other long side.
        site.lettering.Write(mesh, *look.name, {0.0f, 0.1f, -kContainerSize.z / 2.0f - 0.03f}, 0.9f);
    }
}

void DrawContainer(Site& site, MeshBuilder& mesh, const Vec3& foot, bool named) {
    DrawContainer(site, mesh, foot, PickContainer(site, named));
}

void DrawFountain(Site& site, const Vec3& foot, float radius) {
    constexpr int kSides = 14;
    constexpr Color kWater = Color::Hex(0x6FD0E0);
    MeshBuilder& mesh = site.details.At(foot);
    {
        // The shapes below are measured for a basin of radius 5 and scaled to fit. The frame ends
        // with this block, since what follows is in the world's space.
        const auto placed = mesh.At(foot, {}, Vec3(radius / 5.0f));
        Brush(mesh, Surface::Plain, kTrim, NightGlow(0.1f));
        mesh.Lathe({{5.0f, -0.1f}, {5.0f, 0.7f}, {4.5f, 0.7f}, {4.5f, 0.5f}}, kSides);
        mesh.Lathe({{0.9f, 0.5f}, {0.4f, 1.8f}, {2.2f, 2.4f}, {0.3f, 2.4f}, {0.25f, 3.5f}, {1.1f, 3.9f}, {0, 3.9f}}, 8);
        // The disc is wider than the basin's inner wall at 4.5, so its rim ends inside the stone
        // and leaves no crack.
        Brush(mesh, Surface::Plain, kWater, {0.15f, 0.8f, 0.0f, 0.0f}).Disc({0, 0.55f, 0}, 4.6f, kSides);
        Brush(mesh, Surface::Spray, Color::Hex(0xDDF6FF));
        mesh.Lathe({{2.9f, 0.55f}, {2.65f, 1.8f}, {2.15f, 2.45f}}, kSides, 90.0f);
        mesh.Lathe({{1.6f, 2.4f}, {1.3f, 3.8f}, {0.7f, 5.2f}, {0.1f, 5.5f}}, kSides, 90.0f);
    }
    Outline rim;
    for (int i = 0; i < kSides; ++i)
        rim.push_back(GroundPoint(foot + FromYaw(-360.0f * i / kSides) * kForward * radius));
    site.Occupy(rim, 1.5f);
    // The bowls and their spray, on their column.
    const float scale = radius / 5.0f;
    // Solids do not pass through the mesh's frame, so the scale is applied by hand. A radius of
    // 2.5 halves everything: 1.1 m wide up to 1.2 m, then narrowing to 0.55 m at 1.95 m.
    site.Furnish("Fountain bowls", foot)
        .hulls.Add(Tiers({{Ring(GroundPoint(foot), 2.2f * scale, 16), 0.0f},
                          {Ring(GroundPoint(foot), 2.2f * scale, 16), 2.4f * scale},
                          {Ring(GroundPoint(foot), 1.1f * scale, 16), 3.9f * scale}}));
    site.light.AddPool(GroundPoint(foot), radius * 2.6f, kWater, 0.6f);
}

void DrawFloodlight(Site& site, const Vec3& foot, Vec2 target, float radius, const Color& color) {
    constexpr float kHeight = 14.0f;
    MeshBuilder& mesh = site.buildings.At(foot);
    {
        // Turns z towards the target, so the lamps go on the head's front face and the tilt tips
        // them down at it. The tilted frame lies within this one and starts from the mast's foot.
        const auto placed = mesh.At(foot, YawOf(OnGround(target) - foot));
        Brush(mesh, Surface::Plain, Color::Hex(0x77828E)).Lathe({{0.26f, 0}, {0.12f, kHeight}}, 5, 80.0f);
        const auto tilted = mesh.At(kUp * kHeight, FromEuler(25.0f, 0.0f, 0.0f));
        Brush(mesh, Surface::Plain, kIronwork).Box({}, {2.6f, 0.9f, 0.35f});
        Brush(mesh, Surface::Plain, color, {0.0f, 7.0f, 1.25f, -0.8f})
            .Box({0, 0, 0.19f}, {2.4f, 0.7f, 0.0f}, box_faces::kFront);
    }
    site.Halo(foot + kUp * kHeight, 5.0f, color);
    site.Gleam(foot, 4.0f, color, 0.8f);
    site.solids.posts.Add({foot, 0.26f});
    // The pool lies around the target, not around the foot as with the other lamps.
    site.light.AddPool(target, radius, color, 0.6f);
}

void DrawGlobeLamp(Site& site, const Vec3& foot) {
    const Vec3 globe = foot + kUp * 3.2f;
    MeshBuilder& mesh = site.details.At(foot);
    Brush(mesh, Surface::Plain, kIronwork).Cylinder(foot, globe, 0.09f, 0.05f, 4, false);
    Brush(mesh, Surface::Plain, Color::Hex(0xFFEED2), NightGlow(5.0f)).Ellipsoid(globe, Vec3(0.26f), 6, 4);
    site.Halo(globe, 1.7f, kWarmLight);
    site.Gleam(foot, 1.2f, kWarmLight, 0.7f);
    site.solids.posts.Add({foot, 0.1f});
    site.light.AddPool(GroundPoint(foot), 11.0f, kWarmLight, 0.55f);
}

void DrawLighthouse(Site& site, const Vec3& foot) {
    constexpr int kSides = 10, kBands = 5;
    constexpr float kBand = 4.0f, kGallery = kBand * kBands;
    constexpr Color kRed = Color::Hex(0xCF4436), kBeam = Color::Hex(0xFFF0C8);
    site.Halo(foot + kUp * (kGallery + 2.0f), 16.0f, kBeam);
    MeshBuilder& mesh = site.buildings.At(foot);
    const auto placed = mesh.At(foot);
    // The tower's radius and height where a band starts. Neighbouring bands share a ring, so they
    // meet exactly; the last ring, 1.95 m wide at 20 m, is where the gallery flares out.
    const auto ring = [](int band) { return Vec2(3.2f - 0.25f * band, kBand * band); };
    for (int band = 0; band < kBands; ++band) {
        Brush(mesh, Surface::Plain, band % 2 == 0 ? kTrim : kRed, NightGlow(0.2f))
            .Lathe({ring(band), ring(band + 1)}, kSides);
    }
    Brush(mesh, Surface::Plain, kIronwork)
        .Lathe({ring(kBands), {3.0f, kGallery + 0.5f}, {3.0f, kGallery + 1.1f}}, kSides);
    Brush(mesh, Surface::Plain, kBeam, NightGlow(8.0f)).Lathe({{1.4f, kGallery}, {1.4f, kGallery + 3.2f}}, kSides);
    Brush(mesh, Surface::Plain, kRed)
        .Lathe({{0, kGallery + 3.2f}, {2.0f, kGallery + 3.2f}, {0, kGallery + 5.2f}}, kSides);
}

void DrawLawn(Site& site, const Rect& area) {
    Cover(Brush(site.ground.At(OnGround(area.Center())), Surface::Lawn, kGrass), area, kLawnLevel);
}

void DrawHedge(Site& site, const Rect& area) {
    // A car meets the stone, as high as its bumper, which shows that the hedge on it is solid.
    constexpr float kBase = 0.55f, kHeight = 1.2f;
    MeshBuilder& mesh = site.buildings.At(OnGround(area.Center()));
    Stand(Brush(mesh, Surface::Masonry, kTrim, kAshlar), area, kPavingLevel, kBase);
    // The foliage is set back from the stone and leans inwards: on an area 2 m wide it measures
    // 1.84 m at the foot and 1.6 m at the top.
    Taper(Brush(mesh, Surface::Foliage, Color::Hex(0x46793B)), OutlineOf(Grown(area, -0.08f)), kBase,
          OutlineOf(Grown(area, -0.2f)), kHeight);
    site.Occupy(area, kHeight);
}

List<Rect> WallsAround(const CityLayout& layout, const Rect& area, float thickness) {
    const auto [low, high] = area;
    // The first two walls take the corners and the other two fit between them, so no two overlap.
    List<Rect> walls{{low, {high.x, low.y + thickness}},
                     {{low.x, high.y - thickness}, high},
                     {{low.x, low.y + thickness}, {low.x + thickness, high.y - thickness}},
                     {{high.x - thickness, low.y + thickness}, {high.x, high.y - thickness}}};
    for (const Rect& gate : layout.gates) {
        // Counts down because Add puts the remainder at the end, where this gate does not visit it
        // again; later gates see both parts.
        for (int i = walls.Count() - 1; i >= 0; --i) {
            Rect& wall = walls[i];
            const Vec2 nearest = glm::clamp(gate.Center(), wall.min, wall.max);
            if (!Grown(gate, thickness).Contains(nearest)) continue;
            const int axis = wall.Size().x > wall.Size().y ? 0 : 1;
            // Copied before the cut, as it keeps the far end. A wall from 0 to 40 with a gate from
            // 15 to 21 becomes 0 to 15 and 21 to 40. `wall` must not be used after Add, which may
            // move the list's items.
            Rect rest = wall;
            wall.max[axis] = gate.min[axis];
            rest.min[axis] = gate.max[axis];
            walls.Add(rest);
        }
    }
    return walls;
}

}  // namespace city
