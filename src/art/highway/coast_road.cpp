/*
 * Builds the meshes of a coastal motorway: Coast::Draw turns a roadside kind and a seed into one
 * segment's ground, scenery, solid boxes and tree placements, and Coast::DrawDistance makes the
 * sea, far land and mountains around them. HeightAt gives the shape of a segment's land; DrawLand
 * samples it for the mesh and Draw samples it again to stand trees and houses on it, so both need
 * the same kind and phase. The helpers append to a MeshBuilder, and Brush sets the surface and
 * colour of what follows, so the order of those calls matters.
 */
#include "art/highway/coast_road.hpp"

#include "art/city/lettering.hpp"
#include "art/city/site.hpp"
#include "art/city/streets.hpp"
#include "art/city/surfaces.hpp"
#include "engine/core/random.hpp"

namespace highway {
namespace {

using city::Brush;
using city::Surface;

constexpr Color kRock = Color::Hex(0x8C7F70);
constexpr Color kDarkRock = Color::Hex(0x76695F);
constexpr Color kTurf = Color::Hex(0x6F9446);
constexpr Color kScrub = Color::Hex(0x8E9A58);
constexpr Color kSand = Color::Hex(0xE3CF9E);
constexpr Color kConcrete = Color::Hex(0xBDB8AE);
constexpr Color kSteel = Color::Hex(0x9AA2AB);
constexpr Color kSignGreen = Color::Hex(0x1D6B4A);
constexpr Color kSea = Color::Hex(0x16718C);
constexpr Color kRoof = Color::Hex(0xB4553B);

// The flat layers are stacked by millimetres so that they don't flicker through one another: land
// at -0.03 beside the road, verge at -0.02, asphalt at -0.01, the median strip at -0.005 and paint
// on top at -0.002. A new layer needs a height of its own between these.
constexpr float kAsphaltLevel = -0.01f;
constexpr float kPaintLevel = -0.002f;
constexpr float kOverlap = 0.1f;    ///< Metres by which a segment's road reaches into its neighbours', hiding the seam.
constexpr float kBlend = 22.0f;     ///< Metres at each end over which the roadside turns into the shared profile.
constexpr float kLandEdge = 80.0f;  ///< How far the segment's own land reaches; the distant land lies beyond.
constexpr float kDashPeriod = 10.0f;  ///< A whole number of them fits a segment, so the dashes run on across seams.
constexpr float kDashLength = 3.0f;
constexpr float kFarRoadDrop = 0.15f;  ///< The distant road lies this far below the segments' road.

/// Columns of the land, in metres beyond the rail, and its rows along the segment.
constexpr float kColumns[] = {0.2f, 2.0f, 5.0f, 9.0f, 14.0f, 20.0f, 28.0f, 38.0f, 50.0f, kLandEdge - kRailOffset};
constexpr int kRows = 20;

// Eases from 0 at edge0 to 1 at edge1 and stays flat outside them. The edges may be given in
// falling order, which HeightAt uses for the far end of a segment: there x = edge0 - 11 with edges
// 22 apart gives t = 0.5 and a result of 0.5. The two edges must differ, or this divides by zero.
float Smooth(float edge0, float edge1, float x) {
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

/// The land across the road at both ends of every segment, by the signed distance from the road's middle.
float SharedHeight(float x) {
    // Negative on the road itself, so the whole road and the first 1.5 m behind the rail share the
    // flat level below. The result depends on x alone; that is what lets two segments of different
    // kinds meet at the same height.
    const float beyond = std::abs(x) - kRailOffset;
    if (beyond <= 1.5f) return -0.03f;
    // Negative x is the sea side: the bed sinks to 3 m below the water at 50 m beyond the rail and
    // stays there. The other side climbs steadily by 9 cm a metre, so 21.5 m beyond the rail it is
    // 1.8 m up.
    if (x < 0.0f) return Lerp(-0.03f, kSeaLevel - 3.0f, Smooth(1.5f, 50.0f, beyond));
    return (beyond - 1.5f) * 0.09f;
}

/// A smooth pseudo-random wave, the same for the same seed.
float Wave(float z, float x, float seed) {
    // The weights add up to 1, so the result stays within -1 and 1, and the amplitudes in
    // OwnHeight can be read as metres. Callers in a segment pass z from its own start, so waves
    // don't match across a seam; the blend in HeightAt hides that.
    return std::sin(z * 0.071f + seed) * 0.6f + std::sin(z * 0.173f + x * 0.11f + seed * 1.7f) * 0.4f;
}

/// What a kind of roadside makes of the land in the middle of its segment.
float OwnHeight(Roadside kind, float x, float z, float seed) {
    const float beyond = std::abs(x) - kRailOffset;
    const bool sea = x < 0.0f;
    const float wave = Wave(z, x, seed);
    // With a calm wave of 0, the cliffs inland rise to 17 m at 12 m beyond the rail, hold that to
    // 30 m and drop to 11 m by 60 m. These heights may disagree with the neighbouring segment's,
    // since HeightAt fades them out before the ends.
    switch (kind) {
        case Roadside::Cliffs:
            if (sea) return Lerp(-0.5f, -14.0f, Smooth(2.0f, 10.0f, beyond)) + wave * 0.8f;
            return Lerp(0.0f, 17.0f + 3.0f * wave, Smooth(3.0f, 12.0f, beyond)) - Smooth(30.0f, 60.0f, beyond) * 6.0f;
        case Roadside::Beach:
            if (sea) return Lerp(-0.4f, kSeaLevel - 1.0f, Smooth(2.0f, 56.0f, beyond)) + 0.2f * wave;
            return SharedHeight(x) * 0.6f + 0.3f * wave;
        case Roadside::Harbour:
            // The quay is level at -1, and DrawContainers and DrawCrane set their feet at that
            // same height. Change all three together.
            if (sea) return beyond < 50.0f ? -1.0f : kSeaLevel - 4.0f;
            return 0.0f;
        case Roadside::Village:
            if (sea) return Lerp(-0.3f, kSeaLevel - 3.0f, Smooth(3.0f, 30.0f, beyond));
            return Smooth(2.0f, 50.0f, beyond) * (9.0f + 2.0f * wave);
        case Roadside::Bridge: return Lerp(-0.5f, kSeaLevel - 9.0f, Smooth(0.5f, 6.0f, beyond));
        case Roadside::Pines:
            if (sea) return Lerp(-0.5f, kSeaLevel - 4.0f, Smooth(2.0f, 14.0f, beyond)) + wave;
            return Smooth(2.0f, 40.0f, beyond) * (12.0f + 4.0f * wave);
        case Roadside::Dunes:
            if (sea) return Lerp(0.4f + 1.6f * std::abs(wave), kSeaLevel - 2.0f, Smooth(24.0f, 55.0f, beyond));
            return SharedHeight(x) + 2.5f * Smooth(5.0f, 20.0f, beyond) * (0.5f + 0.5f * wave);
    }
    // Reached for a value outside the kinds above, which then gets the plain shared profile.
    return SharedHeight(x);
}

// The one height to use for anything that stands on a segment's land. The kind's own shape counts
// fully from kBlend inside both ends and up to 58 m from the road's middle; it fades to the shared
// profile at z = 0, at kSegmentLength and from 78 m outwards. At z = 11, near the road, the two
// are mixed half and half.
float HeightAt(Roadside kind, float x, float z, float seed) {
    const float ends = Smooth(0.0f, kBlend, z) * Smooth(kSegmentLength, kSegmentLength - kBlend, z);
    const float sides = 1.0f - Smooth(kLandEdge - 22.0f, kLandEdge - 2.0f, std::abs(x));
    return Lerp(SharedHeight(x), OwnHeight(kind, x, z, seed), ends * sides);
}

/// The colour of the land by its height and steepness.
Color LandColour(Roadside kind, float height, float slope, bool sea) {
    // The tests run from the strongest to the weakest: the shore and sea bed are wet sand however
    // steep they are, then steep land is bare rock, and what is left takes the colour of its kind.
    // Slope is metres of rise per metre, so 0.9 is about 42 degrees and 1.6 about 58.
    if (height < kSeaLevel + 0.6f) return kSand.Scaled(0.8f);
    if (slope > 0.9f) return slope > 1.6f ? kDarkRock : kRock;
    switch (kind) {
        case Roadside::Beach:
        case Roadside::Dunes: return sea ? kSand : kScrub;
        case Roadside::Harbour: return kConcrete.Scaled(0.85f);
        case Roadside::Cliffs: return height > 8.0f ? kScrub : kTurf;
        default: return sea && height < -1.0f ? kScrub : kTurf;
    }
}

// Changes only the colour of the brush, so the caller must have chosen the surface already.
// Neighbouring cells ask HeightAt for the same corners and therefore join without cracks.
void DrawLand(MeshBuilder& mesh, Roadside kind, float seed) {
    // Remembered so that the smoothing at the end starts with the land's own faces and leaves the
    // road, drawn before into the same mesh, with its flat shading.
    const std::size_t first = mesh.faces.size();
    for (const float side : {-1.0f, 1.0f}) {
        for (int row = 0; row < kRows; ++row) {
            const float z0 = kSegmentLength * static_cast<float>(row) / kRows;
            const float z1 = kSegmentLength * static_cast<float>(row + 1) / kRows;
            for (size_t column = 0; column + 1 < std::size(kColumns); ++column) {
                const float x0 = side * (kRailOffset + kColumns[column]);
                const float x1 = side * (kRailOffset + kColumns[column + 1]);
                const auto at = [&](float x, float z) { return Vec3(x, HeightAt(kind, x, z, seed), z); };
                const Vec3 a = at(x0, z0), b = at(x0, z1), c = at(x1, z1), d = at(x1, z0);
                // The steepness across the road, from the mean height of the two outer corners
                // against the two inner ones; a slope along z doesn't count. In the cell from 9 to
                // 14 m, outer corners 6 m higher give 6 / 5 = 1.2, which LandColour paints as
                // rock.
                const float rise = std::abs((c.y + d.y) - (a.y + b.y)) * 0.5f / std::abs(x1 - x0);
                mesh.color = LandColour(kind, (a.y + b.y + c.y + d.y) * 0.25f, rise, side < 0.0f);
                // Both ways round it faces up: x grows away from the road on the right and towards it on the left.
                if (side > 0.0f) {
                    mesh.Quad(a, b, c, d);
                } else {
                    mesh.Quad(d, c, b, a);
                }
            }
        }
    }
    mesh.Smooth(50.0f, first);
}

void DrawRoad(MeshBuilder& mesh) {
    for (const float side : {-1.0f, 1.0f}) {
        const float inner = side * kMedianHalfWidth, outer = side * kCarriagewayEdge;
        // The quad faces up only if its corners begin at the smaller x. On the left side the inner
        // edge is the larger one, so the two are sorted here instead of being used as inner and
        // outer.
        const float left = std::min(inner, outer), right = std::max(inner, outer);
        Brush(mesh, Surface::Asphalt, city::kAsphalt);
        // The texture coordinates are given as the position in metres, so the asphalt's grain has
        // the same scale on every carriageway whatever its width.
        mesh.Quad({left, kAsphaltLevel, -kOverlap}, {left, kAsphaltLevel, kSegmentLength + kOverlap},
                  {right, kAsphaltLevel, kSegmentLength + kOverlap}, {right, kAsphaltLevel, -kOverlap},
                  {left, -kOverlap}, {right, kSegmentLength + kOverlap});
        // The verge behind the rail.
        Brush(mesh, Surface::Gravel, kConcrete.Scaled(0.7f));
        // The verge ends 0.2 m beyond the rail, exactly where the first entry of kColumns starts
        // the land. Moving one without the other opens a gap or an overlap.
        const float verge0 = side * kCarriagewayEdge, verge1 = side * (kRailOffset + 0.2f);
        mesh.Plane({(verge0 + verge1) / 2.0f, -0.02f, kSegmentLength / 2.0f},
                   {std::abs(verge1 - verge0), kSegmentLength + 2.0f * kOverlap});

        Brush(mesh, Surface::Paint, city::kRoadPaint);
        const auto line = [&](float x, float width, float z0, float z1) {
            mesh.Plane({x, kPaintLevel, (z0 + z1) / 2.0f}, {width, z1 - z0});
        };
        // The two solid edge lines run into the neighbours like the asphalt does. The dashes below
        // start at z = 0 and leave the last 7 m of their period empty, so they need no overlap.
        line(side * (kMedianHalfWidth + 0.3f), 0.2f, -kOverlap, kSegmentLength + kOverlap);
        line(side * (kMedianHalfWidth + kLanesPerSide * kLaneWidth), 0.2f, -kOverlap, kSegmentLength + kOverlap);
        // Lines between lanes number one fewer than the lanes, hence the start at 1; the outermost
        // boundary is the solid line above.
        for (int lane = 1; lane < kLanesPerSide; ++lane) {
            const float x = side * (kMedianHalfWidth + static_cast<float>(lane) * kLaneWidth);
            for (float z = 0.0f; z < kSegmentLength; z += kDashPeriod) line(x, 0.15f, z, z + kDashLength);
        }
    }
    Brush(mesh, Surface::Plain, Color::Hex(0x8D8A84));
    mesh.Plane({0.0f, -0.005f, kSegmentLength / 2.0f}, {2.0f * kMedianHalfWidth, kSegmentLength + 2.0f * kOverlap});
}

void DrawBarriers(MeshBuilder& mesh, std::vector<Bounds>& solids) {
    // The middle barrier, in the sloped profile that turns a wheel back.
    Brush(mesh, Surface::Plain, Color::Hex(0xA39E95), {0.0f, 0.0f, 0.5f, -0.06f});
    const auto section = [](float z) {
        return MeshBuilder::Points{{-0.4f, -0.01f, z}, {-0.28f, 0.28f, z}, {-0.12f, 0.86f, z},
                                   {0.12f, 0.86f, z},  {0.28f, 0.28f, z},  {0.4f, -0.01f, z}};
    };
    // The profile is left open at the bottom and at both ends, where the road and the next
    // segment's barrier cover it. The 2 cm of extra length at each end closes the seam.
    mesh.Loft({section(-0.02f), section(kSegmentLength + 0.02f)},
              {.closed = false, .capStart = false, .capEnd = false, .creaseAngle = 30.0f});
    // A plain box replaces the sloped shape. It is taller than the 0.86 m that is drawn and
    // reaches half a metre below the road, but it has the segment's exact length, so that boxes of
    // neighbours touch without overlapping.
    solids.push_back({{-0.4f, -0.5f, 0.0f}, {0.4f, 1.1f, kSegmentLength}});

    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * kRailOffset;
        Brush(mesh, Surface::Plain, kSteel, {0.0f, 0.0f, 0.0f, 0.0f});
        mesh.Beam({x, 0.62f, -0.02f}, {x, 0.62f, kSegmentLength + 0.02f}, {0.06f, 0.32f}, false);
        Brush(mesh, Surface::Plain, kSteel.Scaled(0.7f));
        for (float z = 2.0f; z < kSegmentLength; z += 4.0f) {
            // The posts stand 0.12 m behind the rail, on the side away from the road.
            mesh.Box({x + side * 0.12f, 0.38f, z}, {0.12f, 0.78f, 0.12f}, box_faces::kNoBottom);
        }
        solids.push_back({{x - 0.2f, -0.5f, 0.0f}, {x + 0.2f, 1.3f, kSegmentLength}});
    }

    // Lamps over the middle.
    for (const float z : {25.0f, 75.0f}) {
        Brush(mesh, Surface::Plain, kSteel.Scaled(0.8f));
        mesh.Cylinder({0.0f, 0.8f, z}, {0.0f, 11.0f, z}, 0.13f, 0.08f, 8, false);
        for (const float side : {-1.0f, 1.0f}) {
            mesh.Beam({0.0f, 10.8f, z}, {side * 2.6f, 11.2f, z}, {0.1f, 0.1f});
            Brush(mesh, Surface::Plain, Color::Hex(0x3A3F47));
            mesh.Box({side * 2.9f, 11.1f, z}, {0.8f, 0.16f, 0.34f}, box_faces::kAll);
            // Back to steel for the arm on the other side, which would otherwise come out in the
            // dark colour of the lamp's housing.
            Brush(mesh, Surface::Plain, kSteel.Scaled(0.8f));
        }
    }
}

void DrawGantry(MeshBuilder& mesh, const city::Lettering& lettering, std::string_view place, std::string_view next,
                float z) {
    Brush(mesh, Surface::Plain, kSteel);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (kRailOffset + 1.0f);
        mesh.Box({x, 4.0f, z}, {0.5f, 8.0f, 0.5f}, box_faces::kNoBottom);
    }
    for (const float y : {7.2f, 8.6f}) {
        mesh.Beam({-kRailOffset - 1.0f, y, z}, {kRailOffset + 1.0f, y, z}, {0.25f, 0.25f});
    }
    mesh.Beam({-kRailOffset - 1.0f, 7.9f, z + 0.4f}, {kRailOffset + 1.0f, 7.9f, z + 0.4f}, {0.12f, 0.12f});
    // Signs for the player's side, facing the traffic that comes from -z, and plain backs for the other.
    for (const auto& [x, text] : {std::pair{6.0f, place}, std::pair{14.0f, next}}) {
        // Each sign is built in layers towards the reader: the board's front lies at z - 0.33, the
        // white sheet at z - 0.345, the smaller green one at z - 0.355 and the letters at z -
        // 0.37. The green sheet is 0.2 m smaller than the white in both directions, which leaves a
        // white border 0.1 m wide. Keep this order of depths when changing a thickness.
        Brush(mesh, Surface::Plain, kSignGreen);
        mesh.Box({x, 7.9f, z - 0.25f}, {7.4f, 2.4f, 0.16f});
        Brush(mesh, Surface::Plain, kWhite, {0.0f, 0.0f, 0.0f, 0.0f});
        mesh.Box({x, 7.9f, z - 0.34f}, {7.2f, 2.2f, 0.01f}, box_faces::kBack);
        Brush(mesh, Surface::Plain, kSignGreen);
        mesh.Box({x, 7.9f, z - 0.35f}, {7.0f, 2.0f, 0.01f}, box_faces::kBack);
        Brush(mesh, Surface::Letters, kWhite);
        lettering.Write(mesh, text, {x, 7.9f, z - 0.37f}, 0.9f, 6.4f);
    }
    Brush(mesh, Surface::Plain, kSteel.Scaled(0.8f));
    mesh.Box({-9.5f, 7.9f, z + 0.25f}, {9.0f, 2.4f, 0.16f});
}

void DrawBoulders(MeshBuilder& mesh, Rng& rng, float xFrom, float xTo, float y, int count) {
    Brush(mesh, Surface::Plain, kRock);
    for (int i = 0; i < count; ++i) {
        const float size = rng.Range(1.5f, 4.0f);
        // The boulder is modelled around the origin, and `placed` carries its position and turn
        // for as long as it is in scope. It is centred on `y`, so its lower half sinks into the
        // ground or the water.
        const auto placed = mesh.At({rng.Range(xFrom, xTo), y, rng.Range(25.0f, 75.0f)}, rng.Range(0.0f, 90.0f));
        mesh.BevelBox({}, {size * 1.3f, size, size}, size * 0.3f);
    }
}

void DrawContainers(MeshBuilder& mesh, Rng& rng) {
    constexpr Color kBoxes[] = {Color::Hex(0xC0392B), Color::Hex(0x2E6DA4), Color::Hex(0xE0A526),
                                Color::Hex(0x3C8D5A), Color::Hex(0xD5D8DC), Color::Hex(0x7D4E9E)};
    for (int row = 0; row < 3; ++row) {
        for (int bay = 0; bay < 5; ++bay) {
            // The integer Range is relied on to leave out its upper bound, here and wherever it
            // picks from an array, so a stack is 1 to 3 boxes high.
            const int height = rng.Range(1, 4);
            for (int level = 0; level < height; ++level) {
                Brush(mesh, Surface::Plain, kBoxes[rng.Range(0, 6)], {0.0f, 0.0f, 3.0f, -0.18f});
                // Level 0 has its centre at 0.3 and is 2.59 m high, which puts its floor on the
                // quay at -1. The steps of 2.6 m upwards, 2.8 m across and 13 m along are each a
                // little more than the box's size, so faces of neighbours don't coincide.
                mesh.Box({-kRailOffset - 14.0f - row * 2.8f, -1.0f + 1.3f + level * 2.6f, 22.0f + bay * 13.0f},
                         {2.44f, 2.59f, 12.2f}, box_faces::kNoBottom);
            }
        }
    }
}

void DrawCrane(MeshBuilder& mesh, float z) {
    const float x = -kRailOffset - 44.0f;
    Brush(mesh, Surface::Plain, Color::Hex(0xE8772E));
    for (const float dz : {-6.0f, 6.0f}) {
        for (const float dx : {-6.0f, 6.0f}) mesh.Beam({x + dx, -1.0f, z + dz}, {x + dx, 26.0f, z + dz}, {0.8f, 0.8f});
        mesh.Beam({x - 6.0f, 24.0f, z + dz}, {x + 6.0f, 24.0f, z + dz}, {0.7f, 0.7f});
    }
    Brush(mesh, Surface::Plain, Color::Hex(0x2E4E73));
    // The jib reaches 40 m out over the sea from the crane's middle and 12 m back towards the
    // road.
    mesh.Beam({x + 12.0f, 27.0f, z}, {x - 40.0f, 27.0f, z}, {2.0f, 1.6f});
    mesh.Box({x + 6.0f, 25.5f, z}, {4.0f, 3.0f, 4.0f});
    Brush(mesh, Surface::Plain, kSteel.Scaled(0.6f));
    mesh.Beam({x - 20.0f, 26.0f, z}, {x - 20.0f, 8.0f, z}, {0.1f, 0.1f});
}

void DrawShed(MeshBuilder& mesh, const Vec3& foot, const Vec3& size, const Color& color) {
    Brush(mesh, Surface::Plain, color, {0.0f, 0.0f, 1.5f, -0.12f});
    mesh.Box(foot + kUp * (size.y / 2.0f), size, box_faces::kNoBottom);
    Brush(mesh, Surface::Plain, kSteel.Scaled(0.75f));
    mesh.Box(foot + kUp * (size.y + 0.3f), {size.x + 0.6f, 0.6f, size.z + 0.6f}, box_faces::kNoBottom);
}

void DrawHouse(MeshBuilder& mesh, Rng& rng, const Vec3& foot) {
    constexpr Color kWalls[] = {Color::Hex(0xF2E6CE), Color::Hex(0xE9C79E), Color::Hex(0xF4F1EA), Color::Hex(0xD9B8A0)};
    // One or two storeys, since the upper bound is left out.
    const float width = rng.Range(7.0f, 10.0f), depth = rng.Range(8.0f, 11.0f),
                storeys = static_cast<float>(rng.Range(1, 3));
    const float height = storeys * 3.1f;
    Brush(mesh, Surface::Stucco, kWalls[rng.Range(0, 4)], {0.0f, 0.0f, rng.Range(0.0f, 100.0f), rng.Value()});
    const auto placed = mesh.At(foot, rng.Range(-8.0f, 8.0f));
    // Walls with uv counting bays and storeys.
    const float bays = std::round(depth / 3.0f);
    const Vec3 half(width / 2.0f, 0.0f, depth / 2.0f);
    mesh.Quad({-half.x, -2.0f, -half.z}, {-half.x, height, -half.z}, {-half.x, height, half.z},
              {-half.x, -2.0f, half.z}, {0.0f, -0.6f}, {bays, storeys});
    mesh.Quad({half.x, -2.0f, half.z}, {half.x, height, half.z}, {half.x, height, -half.z}, {half.x, -2.0f, -half.z},
              {0.0f, -0.6f}, {bays, storeys});
    mesh.Quad({half.x, -2.0f, -half.z}, {half.x, height, -half.z}, {-half.x, height, -half.z},
              {-half.x, -2.0f, -half.z}, {0.0f, -0.6f}, {2.0f, storeys});
    mesh.Quad({-half.x, -2.0f, half.z}, {-half.x, height, half.z}, {half.x, height, half.z}, {half.x, -2.0f, half.z},
              {0.0f, -0.6f}, {2.0f, storeys});
    // A pitched roof, its ridge along z.
    Brush(mesh, Surface::Plain, kRoof, {0.0f, 0.0f, 3.0f, -0.2f});
    // The eaves hang 0.5 m out and 0.2 m below the top of the walls, yet the roof clears them. For
    // a house 10 m wide the ridge is 3.2 m up, the slope rises 3.4 m over 5.5 m, and above the
    // wall it has already gained 0.31 m, which is 0.11 m over the wall's top.
    const float ridge = height + width * 0.32f, eave = 0.5f;
    const Vec3 l0{-half.x - eave, height - 0.2f, -half.z - eave}, l1{-half.x - eave, height - 0.2f, half.z + eave};
    const Vec3 r0{half.x + eave, height - 0.2f, -half.z - eave}, r1{half.x + eave, height - 0.2f, half.z + eave};
    const Vec3 t0{0.0f, ridge, -half.z - eave}, t1{0.0f, ridge, half.z + eave};
    mesh.Quad(l1, t1, t0, l0);
    mesh.Quad(r0, t0, t1, r1);
    Brush(mesh, Surface::Plain, kWalls[0]);
    mesh.Triangle({-half.x, height, -half.z}, {0.0f, ridge - 0.3f, -half.z}, {half.x, height, -half.z});
    mesh.Triangle({half.x, height, half.z}, {0.0f, ridge - 0.3f, half.z}, {-half.x, height, half.z});
}

void DrawLighthouse(MeshBuilder& mesh, const Vec3& foot) {
    for (int band = 0; band < 5; ++band) {
        Brush(mesh, Surface::Plain, band % 2 == 0 ? kWhite : Color::Hex(0xC8352E));
        const float y0 = band * 4.0f, y1 = y0 + 4.0f;
        // A band's upper radius is the next one's lower radius, so the tower tapers without steps
        // from 2.6 m to 1.35 m at 20 m, where the gallery begins.
        mesh.Cylinder(foot + kUp * y0, foot + kUp * y1, 2.6f - band * 0.25f, 2.6f - (band + 1) * 0.25f, 16, false);
    }
    Brush(mesh, Surface::Plain, Color::Hex(0x2B3440));
    mesh.Cylinder(foot + kUp * 20.0f, foot + kUp * 20.4f, 2.4f, 2.4f, 16);
    Brush(mesh, Surface::Plain, Color::Hex(0xFFE6A0), {0.8f, 0.0f, 0.0f, 0.0f});
    mesh.Cylinder(foot + kUp * 20.4f, foot + kUp * 22.4f, 1.1f, 1.1f, 12, false);
    Brush(mesh, Surface::Plain, Color::Hex(0xC8352E));
    mesh.Cylinder(foot + kUp * 22.4f, foot + kUp * 24.4f, 1.6f, 0.1f, 12);
}

void DrawTurbine(MeshBuilder& mesh, const Vec3& foot, float angle) {
    Brush(mesh, Surface::Plain, Color::Hex(0xEEF1F4));
    mesh.Cylinder(foot, foot + kUp * 46.0f, 1.5f, 0.9f, 10, false);
    const Vec3 hub = foot + Vec3(0.0f, 46.5f, -1.6f);
    mesh.Box(hub + Vec3(0.0f, 0.0f, 1.4f), {2.0f, 2.0f, 4.6f});
    for (int blade = 0; blade < 3; ++blade) {
        // Measured in degrees from straight up, turning towards +x. With an angle of 0 the first
        // blade points up, and the second ends about 18.2 m to the side and 10.5 m below the hub.
        const float a = (angle + blade * 120.0f) * kDegToRad;
        mesh.Beam(hub, hub + Vec3(std::sin(a), std::cos(a), 0.0f) * 21.0f, {1.2f, 0.3f});
    }
}

void DrawParasol(MeshBuilder& mesh, const Vec3& foot, const Color& color) {
    Brush(mesh, Surface::Plain, kWhite);
    mesh.Cylinder(foot, foot + kUp * 2.4f, 0.05f, 0.05f, 6, false);
    Brush(mesh, Surface::Plain, color);
    mesh.Cylinder(foot + kUp * 2.0f, foot + kUp * 2.7f, 1.6f, 0.05f, 10, false);
}

// Gives 23 different phases for seeds from 0 up, so seeds 7 and 30 both yield 6.09 and the same
// land for the same kind. Their scenery still differs, because Draw seeds its random numbers with
// the full value.
float PhaseOf(int seed) { return static_cast<float>(seed % 23) * 0.87f; }

// Indexed by roadside kind in Draw, so there must be at least kRoadsideKinds names.
const char* const kPlaces[] = {"NORTH CAPE",  "GULL BAY", "OLD HARBOUR", "SALTHAVEN",
                               "LONG BRIDGE", "PINEWOOD", "DUNE HEAD"};

}  // namespace

Coast::Coast() {
    // Made once, shared by every Coast and deliberately kept until the program ends, so the field
    // handed to the materials outlives them.
    static const city::Lettering* lettering = new city::Lettering();
    materials = city::MakeSurfaces(lettering->Field());
    // The fixed seed grows the same trees in every run. The outer index is the numeric value of
    // the TreeKind, which Draw relies on when it looks up a model.
    Rng rng(7);
    trees.resize(city::kTreeKinds);
    for (int kind = 0; kind < city::kTreeKinds; ++kind) {
        for (int i = 0; i < 3; ++i) trees[kind].push_back(city::GrowTree(static_cast<city::TreeKind>(kind), rng));
    }
}

MeshBuilder Coast::DrawGround(Roadside kind, int seed) {
    MeshBuilder ground;
    DrawRoad(ground);
    // Must come before DrawLand, which sets colours but no surface and would otherwise go on with
    // the one the road ended with.
    Brush(ground, Surface::Lawn, kTurf);
    DrawLand(ground, kind, PhaseOf(seed));
    return ground;
}

const MaterialPtr& Coast::Foliage() const { return materials[static_cast<size_t>(Surface::Foliage)]; }

SegmentArt Coast::Draw(Roadside kind, int seed) const {
    static const city::Lettering lettering;
    // Every random choice of a segment comes from this one sequence, so a kind and seed give the
    // same scenery again. An added or removed call shifts all later choices in that segment. The
    // product is unsigned and simply wraps for large seeds.
    Rng rng(static_cast<uint32_t>(seed) * 7919u + 17u);
    const float phase = PhaseOf(seed);
    MeshBuilder scenery;
    SegmentArt art;
    DrawBarriers(scenery, art.solids);

    const auto plant = [&](city::TreeKind tree, float x, float z, float scale) {
        const auto& models = trees[static_cast<size_t>(tree)];
        // The entry takes the address of a model inside `trees`, so this Coast must outlive the
        // art and its tree lists must not change meanwhile. The tree is sunk by 0.2 m so that its
        // trunk doesn't hover on a slope.
        art.trees.push_back({&models[static_cast<size_t>(rng.Range(0, static_cast<int>(models.size())))],
                             {x, HeightAt(kind, x, z, phase) - 0.2f, z},
                             scale});
    };
    const int index = static_cast<int>(kind);
    const auto sign = [&](float z) {
        // A sign names the places one and three kinds further on, wrapping round at the end. With
        // seven kinds, index 5 shows DUNE HEAD and GULL BAY.
        DrawGantry(scenery, lettering, kPlaces[(index + 1) % kRoadsideKinds], kPlaces[(index + 3) % kRoadsideKinds], z);
    };

    switch (kind) {
        case Roadside::Cliffs:
            DrawBoulders(scenery, rng, -kRailOffset - 14.0f, -kRailOffset - 6.0f, kSeaLevel + 0.5f, 6);
            sign(62.0f);
            break;
        case Roadside::Beach:
            for (int i = 0; i < 6; ++i)
                plant(city::TreeKind::Palm, -kRailOffset - rng.Range(5.0f, 22.0f), 12.0f + i * 14.0f, 1.1f);
            for (int i = 0; i < 5; ++i) {
                const float x = -kRailOffset - rng.Range(26.0f, 40.0f), z = 18.0f + i * 15.0f;
                DrawParasol(scenery, {x, HeightAt(kind, x, z, phase), z},
                            i % 2 == 0 ? Color::Hex(0xE24B4B) : Color::Hex(0xF4C430));
            }
            for (int i = 0; i < 3; ++i)
                plant(city::TreeKind::Bush, kRailOffset + rng.Range(4.0f, 14.0f), 20.0f + i * 28.0f, 1.0f);
            break;
        case Roadside::Harbour:
            DrawContainers(scenery, rng);
            DrawCrane(scenery, 50.0f);
            DrawShed(scenery, {kRailOffset + 24.0f, 0.0f, 35.0f}, {26.0f, 11.0f, 40.0f}, Color::Hex(0x6F8FA8));
            DrawShed(scenery, {kRailOffset + 22.0f, 0.0f, 82.0f}, {22.0f, 8.0f, 24.0f}, Color::Hex(0xB9A184));
            sign(12.0f);
            break;
        case Roadside::Village:
            for (int i = 0; i < 6; ++i) {
                const float x = kRailOffset + rng.Range(12.0f, 46.0f), z = 14.0f + i * 13.0f;
                DrawHouse(scenery, rng, {x, HeightAt(kind, x, z, phase), z});
            }
            for (int i = 0; i < 4; ++i)
                plant(city::TreeKind::Cypress, -kRailOffset - rng.Range(4.0f, 10.0f), 15.0f + i * 22.0f, 1.0f);
            break;
        case Roadside::Bridge: {
            Brush(scenery, Surface::Plain, kConcrete.Scaled(0.9f));
            // The deck spans from -1.75 to -0.05, just under the asphalt. Its top is left out
            // because the road covers it, and its ends because the next segment adjoins there.
            scenery.Box({0.0f, -0.9f, kSegmentLength / 2.0f}, {2.0f * kRailOffset + 0.8f, 1.7f, kSegmentLength + 0.04f},
                        box_faces::kLeft | box_faces::kRight | box_faces::kBottom);
            for (const float x : {-12.0f, -4.0f, 4.0f, 12.0f}) {
                scenery.Cylinder({x, kSeaLevel - 6.0f, 50.0f}, {x, -1.7f, 50.0f}, 1.3f, 1.1f, 12, false);
            }
            scenery.Box({0.0f, -2.2f, 50.0f}, {30.0f, 1.2f, 3.0f});
            break;
        }
        case Roadside::Pines:
            for (int i = 0; i < 9; ++i) {
                plant(i % 3 == 0 ? city::TreeKind::Plane : city::TreeKind::Cypress,
                      kRailOffset + rng.Range(6.0f, 40.0f), 8.0f + i * 10.0f, rng.Range(1.0f, 1.4f));
            }
            DrawBoulders(scenery, rng, -kRailOffset - 12.0f, -kRailOffset - 4.0f, kSeaLevel + 1.0f, 4);
            sign(70.0f);
            break;
        case Roadside::Dunes:
            DrawLighthouse(scenery, {-kRailOffset - 48.0f, HeightAt(kind, -kRailOffset - 48.0f, 50.0f, phase), 50.0f});
            DrawTurbine(scenery, {kRailOffset + 40.0f, HeightAt(kind, kRailOffset + 40.0f, 30.0f, phase), 30.0f},
                        phase * 20.0f);
            DrawTurbine(scenery, {kRailOffset + 52.0f, HeightAt(kind, kRailOffset + 52.0f, 80.0f, phase), 80.0f},
                        phase * 35.0f);
            for (int i = 0; i < 5; ++i)
                plant(city::TreeKind::Bush, -kRailOffset - rng.Range(4.0f, 20.0f), 10.0f + i * 19.0f, 0.8f);
            break;
    }

    // Takes the same kind and seed as the placements above; with another seed the trees and houses
    // would float or sink.
    art.ground = DrawGround(kind, seed).Build();
    art.scenery = scenery.Build();
    return art;
}

MeshPtr Coast::DrawDistance() const {
    constexpr float kReach = 3200.0f;  ///< Metres ahead and behind.
    constexpr float kClear = 250.0f;   ///< Metres around the car that the segments cover.
    MeshBuilder mesh;
    Brush(mesh, Surface::Water, kSea);
    // The segments draw no water themselves. This one sheet lies under all of them and shows
    // wherever their land dips below kSeaLevel.
    mesh.Plane({0.0f, kSeaLevel, 0.0f}, {2.0f * kReach, 2.0f * kReach});

    // The land beyond the segments' own, all along.
    Brush(mesh, Surface::Lawn, kTurf);
    const float columns[] = {kLandEdge - 2.0f, 120.0f, 200.0f, 320.0f, 480.0f, 700.0f};
    // 32 rows of 200 m run from -3200 to 3200, which is kReach written out, so the two must change
    // together.
    for (int row = -16; row < 16; ++row) {
        const float z0 = static_cast<float>(row) * 200.0f, z1 = z0 + 200.0f;
        for (size_t column = 0; column + 1 < std::size(columns); ++column) {
            const auto at = [&](float x, float z) {
                const float base = SharedHeight(x);
                return Vec3(
                    x, base + (x > 150.0f ? (x - 150.0f) * 0.08f * (0.8f + 0.2f * Wave(z * 0.1f, x, 3.0f)) : 0.0f), z);
            };
            const float x0 = columns[column], x1 = columns[column + 1];
            mesh.color = x0 > 300.0f ? kScrub : kTurf;
            mesh.Quad(at(x0, z0), at(x0, z1), at(x1, z1), at(x1, z0));
        }
    }
    // The road and its roadside beyond the segments, a little lower, so that the segments hide it where they lie.
    for (const float side : {-1.0f, 1.0f}) {
        // One strip ahead and one behind, leaving the stretch within kClear of the middle empty.
        // If the segments covered less than that, a hole would show between them and this road.
        const float z0 = side > 0.0f ? kClear : -kReach, z1 = side > 0.0f ? kReach : -kClear;
        Brush(mesh, Surface::Plain, city::kAsphalt.Scaled(0.92f));
        mesh.Quad({-kRailOffset, -kFarRoadDrop, z0}, {-kRailOffset, -kFarRoadDrop, z1},
                  {kRailOffset, -kFarRoadDrop, z1}, {kRailOffset, -kFarRoadDrop, z0});
        for (size_t column = 0; column + 1 < std::size(kColumns); ++column) {
            for (const float across : {-1.0f, 1.0f}) {
                const float x0 = across * (kRailOffset + kColumns[column]);
                const float x1 = across * (kRailOffset + kColumns[column + 1]);
                // The shared profile doesn't vary along z, so a single quad per column is exact
                // over the whole length of nearly 3 km.
                const auto at = [&](float x, float z) { return Vec3(x, SharedHeight(x) - kFarRoadDrop, z); };
                mesh.color = LandColour(Roadside::Pines, SharedHeight(x0), 0.0f, across < 0.0f);
                Brush(mesh, Surface::Lawn, mesh.color);
                if (across > 0.0f) {
                    mesh.Quad(at(x0, z0), at(x0, z1), at(x1, z1), at(x1, z0));
                } else {
                    mesh.Quad(at(x1, z0), at(x1, z1), at(x0, z1), at(x0, z0));
                }
            }
        }
    }
    // Mountains far inland.
    Brush(mesh, Surface::Skyline, Color::Hex(0x6A8C86), {0.45f, 0.0f, 0.0f, 0.0f});
    Vec3 previous{1400.0f, kSeaLevel, -kReach};
    for (int i = 1; i <= 40; ++i) {
        const float z = -kReach + 2.0f * kReach * static_cast<float>(i) / 40.0f;
        // The two waves keep the ridge between 30 and 330 m high. Higher parts also stand further
        // inland, by half their height: a rise of 200 m puts the ridge at x = 1500.
        const float rise = 180.0f + 90.0f * std::sin(z * 0.004f) + 60.0f * std::sin(z * 0.011f + 1.0f);
        const Vec3 ridge{1400.0f + rise * 0.5f, rise, z};
        mesh.Quad({previous.x - 200.0f, kSeaLevel, previous.z}, previous, ridge, {ridge.x - 200.0f, kSeaLevel, z});
        previous = ridge;
    }
    return mesh.Build();
}

}  // namespace highway
