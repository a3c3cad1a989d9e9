/*
 * Lays the city's ground and what stands along its streets: paving, asphalt, kerbs, lane arrows,
 * signal posts, the lamps' light and street trees. DrawStreets walks the layout and passes its
 * parts to helpers, which pick a builder from the site by position and add their shapes there.
 * Kerbs are worked out one lane at a time: gates and side streets cut the lane's right edge into
 * straight stretches, and rounded corners lead on into the side streets. The site's random
 * generator is shared, so a draw added or moved changes the wear of the streets after it.
 */
#include "art/city/streets.hpp"

#include "art/props/signal.hpp"

namespace city {
namespace {

constexpr float kKerbRadius = 6.0f;
constexpr float kCornerReach = kHalfRoad + kKerbRadius;  // From a junction to where its kerbs run straight.
constexpr int kCornerSegments = 5;
constexpr float kKerbHeight = 0.11f;
constexpr float kDroppedKerbHeight = 0.03f;
constexpr float kKerbWidth = 0.3f;
constexpr float kKerbRamp = 1.5f;          // The length over which it drops.
constexpr float kSolidKerbHeight = 0.06f;  // Lower than it looks: felt, but never in the way.
constexpr Color kKerbStone = Color::Hex(0xD2CEC6);
constexpr float kArrowSetBack = 19.0f;

// One step along a kerb. `outwards` must have length 1, because widths in metres are multiplied by
// it.
struct KerbPoint {
    Vec3 position;  ///< At the road's edge.
    Vec3 outwards;  ///< Away from the road.
    float height = kKerbHeight;
};

/// The pavement is as low as the road, so that all ground is level. Behind the kerbstone it slopes down unnoticed.
/// The road must lie on the left of the path.
void DrawKerb(Site& site, const std::vector<KerbPoint>& path) {
    // The path must not be empty. One of its points chooses the mesh for the whole kerb.
    const Vec3 middle = path[path.size() / 2].position;
    const auto strip = [&](MeshBuilder& mesh, Vec2 inner, Vec2 outer, float lean) {
        // Each edge is (metres outwards, share of the height).
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (const KerbPoint& point : path) {
            for (const Vec2 edge : {inner, outer}) {
                const Vec3 at =
                    point.position + point.outwards * edge.x + kUp * Lerp(kPavingLevel, point.height, edge.y);
                mesh.AddVertex(at, Normalize(kUp - point.outwards * lean), {});
            }
        }
        // A path of n points gives n - 1 quads. Counting starts at `first` because the mesh may
        // already hold other shapes.
        for (uint32_t i = first; i + 2 < mesh.vertices.size(); i += 2) mesh.AddFace(i, i + 2, i + 3, i + 1);
    };
    MeshBuilder& mesh = Brush(site.ground.Near(middle), Surface::Paving, kKerbStone.Scaled(0.78f));
    // The kerb's face starts 0.04 inside the road at the paving's level of -0.03, which is under
    // the asphalt at -0.01, so no gap shows at its foot. The lean of 3 turns its normal mostly
    // towards the road.
    strip(mesh, {-0.04f, 0.0f}, {0.0f, 1.0f}, 3.0f);
    mesh.color = kKerbStone;
    strip(mesh, {0.0f, 1.0f}, {kKerbWidth, 1.0f}, 0.0f);
    mesh.color = kPavement;
    strip(mesh, {kKerbWidth, 1.0f}, {1.1f, 0.0f}, 0.0f);
    // From afar a kerb is a fraction of a pixel high: one level strip of pavement.
    strip(Brush(site.ground.Far(middle), Surface::Paving, kPavement), {-0.04f, 0.0f}, {1.1f, 0.0f}, 0.0f);
}

void DrawStraightKerb(Site& site, const Vec3& from, const Vec3& to, bool dropAtStart, bool dropAtEnd) {
    const Vec3 ahead = Normalize(to - from);
    const Vec3 outwards = RightOf(ahead);
    std::vector<KerbPoint> path{{from + ahead * (dropAtStart ? kKerbRamp : 0.0f), outwards},
                                {to - ahead * (dropAtEnd ? kKerbRamp : 0.0f), outwards}};
    std::vector<Vec3>& hull = site.solids.kerbs.Add({from, to, from + outwards, to + outwards});
    // This must run before the dropped ends are added to the path: the hull's ridge then spans
    // just the full-height part, and slopes to the ground along the ramps. Across the kerb it
    // rises 0.06 over 0.3 m.
    for (const KerbPoint& point : path) hull.push_back(point.position + outwards * kKerbWidth + kUp * kSolidKerbHeight);
    if (dropAtStart) path.insert(path.begin(), {from, outwards, kDroppedKerbHeight});
    if (dropAtEnd) path.push_back({to, outwards, kDroppedKerbHeight});
    DrawKerb(site, path);
}

// `direction` must have length 1. A neighbour counts if it lies more than a metre along it, which
// leaves out streets at right angles (about 0) and those behind (below 0).
bool HasStreet(const CityLayout& layout, const Junction& junction, const Vec3& direction) {
    return std::ranges::any_of(junction.neighbours, [&](int neighbour) {
        return Dot(layout.junctions[neighbour].position - junction.position, direction) > 1.0f;
    });
}

/// The rounded corner on the right of a lane that arrives at a junction.
void DrawCorner(Site& site, const Vec3& junction, const Vec3& ahead) {
    const Vec3 right = RightOf(ahead);
    const Vec3 center = junction + (right - ahead) * kCornerReach;
    std::vector<KerbPoint> path;
    for (int i = 0; i <= kCornerSegments; ++i) {
        // The first point faces right and lies where the lane's straight kerb ends, kCornerReach
        // before the junction and kHalfRoad beside its middle. Steps of 90 / 5 = 18 degrees lead
        // from there round to the side street's kerb.
        const Vec3 outwards = FromYaw(90.0f * static_cast<float>(i) / kCornerSegments) * right;
        path.push_back({center - outwards * kKerbRadius, outwards, kDroppedKerbHeight});
    }
    DrawKerb(site, path);

    // Fills the asphalt between the square corner of the two roads and the curve. The arc is
    // followed backwards, which settles the outline's winding.
    MeshBuilder::Points fillet{junction + (right - ahead) * kHalfRoad};
    for (auto point = path.rbegin(); point != path.rend(); ++point) fillet.push_back(point->position);
    for (Vec3& point : fillet) point.y = kAsphaltLevel;
    Brush(site.ground.At(center), Surface::Asphalt, kAsphalt).Polygon(fillet);
}

/// The kerb on the right of the lane from one junction to the next, with a gap at each gate.
void DrawKerbBeside(Site& site, const Junction& from, const Junction& to) {
    const Vec3 ahead = Normalize(to.position - from.position);
    const Vec3 right = RightOf(ahead);
    const auto at = [&](float along) { return from.position + ahead * along + right * kHalfRoad; };
    // It stops short of a street that joins from the right, and runs on round the outside of a bend.
    const auto margin = [&](const Junction& junction, const Vec3& onwards) {
        // `onwards` points past the junction, away from this lane, so one test serves both ends. A
        // side street shortens the kerb, a street straight on gives 0, and a bend gives a negative
        // margin that carries the kerb on by half a road.
        if (HasStreet(site.layout, junction, right)) return kCornerReach;
        return HasStreet(site.layout, junction, onwards) ? 0.0f : -kHalfRoad;
    };
    float start = margin(from, -ahead);
    const float end = kJunctionSpacing - margin(to, ahead);
    bool dropped = start > 0.0f;

    List<Vec2> gaps;
    for (const Rect& gate : site.layout.gates) {
        // Keeps gates whose centre lies, within a metre, halfway between this road edge and the
        // set-back line. How far along they lie is not tested until the loop below.
        if (std::abs(Dot(OnGround(gate.Center()) - at(0.0f), right) - (kSetBack - kHalfRoad) / 2.0f) > 1.0f) continue;
        const float one = Dot(OnGround(gate.min) - from.position, ahead);
        const float other = Dot(OnGround(gate.max) - from.position, ahead);
        // On a street towards lower x, a gate's min is its far end. Starting from x = 80, a gate
        // from 30 to 36 gives 50 and 44, stored as 44 to 50.
        gaps.Add({std::min(one, other), std::max(one, other)});
    }
    gaps.Sort([](Vec2 a, Vec2 b) { return a.x < b.x; });
    // `start` moves forward past the gaps, so they must be sorted. With a stretch from 10 to 70
    // and a gap from 44 to 50, kerbs run from 10 to 44 and from 50 to 70. A gap over the start has
    // no kerb before it, and one that runs past the end leaves no last stretch.
    for (const Vec2 gap : gaps) {
        if (gap.y < start || gap.x > end) continue;
        if (gap.x > start) DrawStraightKerb(site, at(start), at(gap.x), dropped, true);
        start = gap.y;
        dropped = true;
    }
    if (start < end) DrawStraightKerb(site, at(start), at(end), dropped, end < kJunctionSpacing);
    // Draws just the corner at the far end. The one at the near end falls to the lane that arrives
    // there by the side street, and would otherwise be laid twice.
    if (end < kJunctionSpacing) DrawCorner(site, to.position, ahead);
}

void DrawRoad(Site& site, const Street& street) {
    const Junction& from = site.layout.junctions[street.from];
    const Junction& to = site.layout.junctions[street.to];
    MeshBuilder& mesh = site.ground.At((from.position + to.position) / 2.0f);
    const auto placed = mesh.At(from.position + kUp * kAsphaltLevel, YawOf(to.position - from.position));
    // DrawStreets lays a square of asphalt on a junction that is a corner, so the road stops at
    // its edge. The uv still counts metres from the junction's middle.
    const float start = from.isCorner ? kHalfRoad : 0.0f;
    const float end = kJunctionSpacing - (to.isCorner ? kHalfRoad : 0.0f);
    Brush(mesh, Surface::Asphalt, kAsphalt, {from.isCorner, to.isCorner, 1.0f, street.inTunnel});
    mesh.Quad({-kHalfRoad, 0, start}, {-kHalfRoad, 0, end}, {kHalfRoad, 0, end}, {kHalfRoad, 0, start},
              {-kHalfRoad, start}, {kHalfRoad, end});
}

/// A manhole, and now and then a mended patch.
void DrawWear(Site& site, const Street& street) {
    const Vec3 from = site.layout.junctions[street.from].position;
    const Vec3 to = site.layout.junctions[street.to].position;
    MeshBuilder& mesh = site.details.At((from + to) / 2.0f);
    const auto placed = mesh.At(from + kUp * kPaintLevel, YawOf(to - from));
    const Vec3 manhole(site.rng.Chance(0.5f) ? kLaneOffset : -kLaneOffset, 0.0f, site.rng.Range(26.0f, 54.0f));
    Brush(mesh, Surface::Paint, Color::Hex(0x1E2026, 0.55f)).Disc(manhole, 0.48f, 10);
    mesh.Disc(manhole, 0.48f, 10, 0.4f);
    mesh.color.a = 0.2f;
    const Vec2 corner(site.rng.Range(-4.2f, 2.0f), site.rng.Range(22.0f, 50.0f));
    if (site.rng.Chance(0.6f)) Cover(mesh, {corner, corner + Vec2(1.8f, site.rng.Range(2.5f, 7.0f))}, 0.0f);
}

/// An arrow in the lane, with a head for each way on.
void DrawArrow(Site& site, const SignalPost& signal) {
    const Junction& junction = site.layout.junctions[signal.junction];
    const Vec3 ahead = FromYaw(signal.yaw) * kForward;
    const Vec3 place = junction.position - ahead * kArrowSetBack + RightOf(ahead) * kLaneOffset + kUp * kPaintLevel;
    MeshBuilder& mesh = Brush(site.details.At(place), Surface::Paint, kRoadPaint);
    const auto placed = mesh.At(place, signal.yaw);
    const bool straightOn = HasStreet(site.layout, junction, ahead);
    // The shaft ends where the forward head begins or, with no way straight on, level with the
    // side arms' front edge at 0.
    Cover(mesh, {{-0.1f, -1.8f}, {0.1f, straightOn ? 1.0f : 0.0f}}, 0.0f);
    if (straightOn) mesh.Triangle({-0.42f, 0, 1.0f}, {0, 0, 2.4f}, {0.42f, 0, 1.0f});
    for (const float side : {-1.0f, 1.0f}) {
        if (!HasStreet(site.layout, junction, RightOf(ahead) * side)) continue;
        // Flips x for the left arm. It is declared inside the loop so that the flip ends before
        // the next side.
        const auto mirrored = mesh.At({}, {}, {side, 1.0f, 1.0f});
        Cover(mesh, {{0.1f, -0.4f}, {0.6f, 0.0f}}, 0.0f);
        mesh.Triangle({0.6f, 0, -0.9f}, {0.6f, 0, 0.5f}, {1.15f, 0, -0.2f});
    }
}

void LightLamps(Site& site) {
    for (const PropPlacement& prop : site.layout.props) {
        const bool tall = prop.kind == PropKind::StreetLamp;
        if (!tall && prop.kind != PropKind::Lantern) continue;
        const Vec3 bulb = prop.position + FromYaw(prop.yaw) * (tall ? art::kStreetLampBulb : art::kLanternBulb);
        const Color color = tall ? art::kStreetLampLight : art::kLanternLight;
        site.light.AddPool(GroundPoint(bulb), tall ? 12.0f : 10.5f, color, tall ? 0.9f : 0.75f);
        // The data ask for a halo by night only, and just where the lamp's own model has faded, so
        // that near lamps do not glow twice.
        Brush(site.buildings.At(bulb), Surface::Halo, color, {0.0f, 1.0f, 1.0f, 0.0f}).Billboard(bulb, 2.6f);
        site.Gleam(Flatten(bulb), 2.2f, color);
    }
}

void Pave(Site& site) {
    const Rect land = Grown(site.layout.limits, 0.5f);
    for (float x = -kJunctionSpacing; x < land.max.x; x += kJunctionSpacing) {
        for (float z = -kJunctionSpacing; z < land.max.y; z += kJunctionSpacing) {
            // Squares are cut off at the land's lower edges but not at its upper ones, so the last
            // may reach past it. A Rect's y is the world's z.
            const Rect square{glm::max(Vec2(x, z), land.min), Vec2(x, z) + kJunctionSpacing};
            Cover(Brush(site.ground.At(OnGround(square.Center())), Surface::Paving, kPavement), square, kPavingLevel);
        }
    }
}

}  // namespace

void Cover(MeshBuilder& mesh, const Rect& area, float height) {
    mesh.Box(OnGround(area.Center(), height), OnGround(area.Size()), box_faces::kTop);
}

void DrawStreets(Site& site) {
    const CityLayout& layout = site.layout;
    const auto asphalt = [&](const Rect& area) {
        Cover(Brush(site.ground.At(OnGround(area.Center())), Surface::Asphalt, kAsphalt), area, kAsphaltLevel);
    };
    Pave(site);
    for (const Street& street : layout.streets) {
        DrawRoad(site, street);
        if (!street.inTunnel) DrawWear(site, street);
    }
    for (const Junction& junction : layout.junctions) {
        const Vec2 center = GroundPoint(junction.position);
        if (junction.isCorner) {
            asphalt(Grown({center, center}, kHalfRoad));
            site.light.AddPool(center, 16.0f, Color::Hex(0xD8DCF0), 0.1f);
        }
        for (const int neighbour : junction.neighbours) DrawKerbBeside(site, junction, layout.junctions[neighbour]);
    }
    for (const Rect& yard : layout.yards) asphalt(yard);
    for (const Rect& gate : layout.gates) asphalt(gate);

    const MeshBuilder post = art::SignalPostShape();
    for (const SignalPost& signal : layout.signals) {
        site.details.Place(post, signal.position, signal.yaw);
        site.solids.posts.Add({signal.position, 0.14f});
        DrawArrow(site, signal);
    }
    LightLamps(site);
    for (const Vec3& foot : layout.streetTrees) {
        const Block* block = layout.BlockAt(foot);
        const bool seaside =
            foot.x < kBuildingLine || foot.z < kBuildingLine || (block && block->district == District::Hotel);
        site.Plant(seaside ? TreeKind::Palm : TreeKind::Plane, foot);
        Brush(site.details.At(foot), Surface::Plain, Color::Hex(0x54463A)).Plane(foot + kUp * kLawnLevel, Vec2(1.25f));
    }
}

}  // namespace city
