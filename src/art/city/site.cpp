/*
 * Gathers the city while it is drawn: meshes in batches, solid shapes for collision, and a light
 * map that is darkened where things meet the ground. Occupy and Plant write the solids and the
 * shade together, so that the two agree. Flush hands the batches drawn so far to renderers under
 * the root and can be repeated, while solids and light map build up until Finish. The plan's seed
 * drives the random choices, so the order of drawing decides which tree or variant turns up where.
 */
#include "art/city/site.hpp"

namespace city {
namespace {

constexpr float kLightMapMargin = 48.0f;  // Metres beyond the outermost streets.
constexpr float kLightMapTexelsPerMetre = 1.25f;
constexpr float kDetailDistance = 115.0f;
// From where a cell leaves out its smallest trim: at Low, a chimney or a sign's post is then a pixel or two, and a
// kerb a third of one.
constexpr float kFarDistance = 200.0f;
constexpr float kGleamDistance = 200.0f;
constexpr float kGleamLevel = 0.012f;
constexpr float kTreeDistance = 380.0f;
constexpr int kTreesOfAKind = 4;
constexpr float kBackdropCell = 4000.0f;
constexpr float kFootShade = 0.5f;
constexpr float kFootShadeReach = 2.6f;

}  // namespace

// The points carry no edges, so tiers may differ in their number of corners; two outlines of four
// give eight points.
std::vector<Vec3> Tiers(std::initializer_list<std::pair<MeshBuilder::Outline, float>> tiers) {
    std::vector<Vec3> points;
    for (const auto& [outline, height] : tiers) {
        for (const Vec2 corner : outline) points.push_back(OnGround(corner, height));
    }
    return points;
}

// Four corners lie at yaws 0, 90, 180 and 270. A ring of no corners is empty and must not go to
// Occupy, which reads the last corner.
MeshBuilder::Outline Ring(Vec2 center, float radius, int corners) {
    MeshBuilder::Outline ring;
    for (int i = 0; i < corners; ++i) {
        const Vec3 offset = FromYaw(360.0f * static_cast<float>(i) / static_cast<float>(corners)) * kForward;
        ring.push_back(center + GroundPoint(offset) * radius);
    }
    return ring;
}

// Members are built in the order the class declares them, and later ones lean on earlier: rng on
// the layout, materials on the lettering, the batches on the materials. The light map reaches 48 m
// past the grid on each side, so a 400 m grid gives 496 m. Layout and root are held by reference
// and must outlive the site.
Site::Site(const CityLayout& cityLayout, SceneObject& cityRoot)
    : layout(cityLayout),
      rng(layout.plan.seed),
      materials(MakeSurfaces(lettering.Field())),
      ground(materials, kJunctionSpacing),
      buildings(materials, kJunctionSpacing),
      details(materials, kJunctionSpacing / 2.0f),
      backdrop(materials, kBackdropCell),
      light(layout.grid.min - kLightMapMargin, layout.grid.Size() + 2.0f * kLightMapMargin, kLightMapTexelsPerMetre),
      root(cityRoot),
      gleams(materials, kJunctionSpacing / 2.0f) {
    ground.castShadows = false;
    backdrop.castShadows = false;
    ground.farDistance = kFarDistance;
    buildings.farDistance = kFarDistance;
    details.visibleDistance = kDetailDistance;
    gleams.castShadows = false;
    gleams.visibleDistance = kGleamDistance;
    for (int kind = 0; kind < kTreeKinds; ++kind) {
        // Trees share these few models instead of each growing its own. Growing draws from rng, so
        // another kind or count changes the later random choices.
        for (int i = 0; i < kTreesOfAKind; ++i) nursery[kind].push_back(GrowTree(static_cast<TreeKind>(kind), rng));
    }
}

// The reference points into a list that the next call adds to, so give the piece its hulls before
// asking for another.
Solids::Piece& Site::Furnish(std::string_view name, const Vec3& foot) { return solids.furniture.Add({name, foot, {}}); }

void Site::Plant(TreeKind kind, const Vec3& foot, float scale) {
    const TreeModel& model = Pick(nursery[static_cast<size_t>(kind)]);
    SceneObject& tree =
        root.AddChild(kind == TreeKind::Bush ? "Shrub" : "Tree", foot, FromYaw(rng.Range(0.0f, 360.0f)));
    tree.GetTransform().SetLocalScale(Vec3(scale * rng.Range(0.9f, 1.1f)));
    auto& renderer = tree.Add<MeshRenderer>(model.mesh, materials[static_cast<size_t>(Surface::Foliage)]);
    renderer.lods = model.lods;
    renderer.isStatic = true;
    renderer.visibleDistance = kind == TreeKind::Bush ? kDetailDistance : kTreeDistance;
    // The light map and the posts serve ground at height 0. The test is exact, so a tree meant to
    // be solid needs a foot at precisely 0.
    if (foot.y != 0.0f) return;
    light.Darken(GroundPoint(foot), GroundPoint(foot), 3.5f * scale, 0.35f);
    // The trunk follows the scale asked for, not the random tenth more or less given to the mesh.
    if (kind != TreeKind::Bush) solids.posts.Add({foot, 0.22f * scale});
}

void Site::Occupy(const Rect& footprint, float height) {
    solids.boxes.Add({OnGround(footprint.min), OnGround(footprint.max, height)});
    // Shade reaches as far as the box is high, up to 2.6 m: a 1 m wall darkens 1 m around it, a
    // tower 2.6.
    light.Darken(footprint.min, footprint.max, std::min(height, kFootShadeReach), kFootShade);
}

void Site::Occupy(const MeshBuilder::Outline& footprint, float height) {
    std::vector<Vec3>& hull = solids.hulls.Add({});
    // Starting from the last corner closes the outline, so the side from last to first is shaded
    // too. The footprint must not be empty.
    Vec2 previous = footprint.back();
    for (const Vec2 corner : footprint) {
        hull.push_back(OnGround(corner));
        hull.push_back(OnGround(corner, height));
        // A slanting side is shaded in short steps, since the painter knows only rectangles.
        const Vec2 side = corner - previous;
        // Two steps per metre of the shorter extent: a side of (3, 4) takes six, each 0.5 by 0.67
        // m. A side along an axis has a shorter extent of 0 and takes one.
        const int steps = std::max(CeilToInt(std::min(std::abs(side.x), std::abs(side.y)) * 2.0f), 1);
        for (int i = 0; i < steps; ++i) {
            const Vec2 from = previous + side * (static_cast<float>(i) / static_cast<float>(steps));
            const Vec2 to = from + side / static_cast<float>(steps);
            // Sides run in any direction, so the corners are sorted into lower and upper first.
            light.Darken(glm::min(from, to), glm::max(from, to), std::min(height, kFootShadeReach), kFootShade);
        }
        previous = corner;
    }
}

void Site::Halo(const Vec3& position, float radius, const Color& color) {
    // Buildings have no visible distance set, so a halo is not cut off at 200 m as a gleam is.
    Brush(buildings.At(position), Surface::Halo, color, NightGlow(1.0f)).Billboard(position, radius);
}

void Site::Gleam(const Vec3& foot, float width, const Color& color, float strength) {
    const Vec3 place = foot + kUp * kGleamLevel;
    Brush(gleams.At(place), Surface::Gleam, color, NightGlow(strength)).Billboard(place, width / 2.0f);
}

void Site::Flush() {
    ground.Finish(root, "Ground");
    buildings.Finish(root, "Buildings");
    details.Finish(root, "Details");
    gleams.Finish(root, "Gleams");
    backdrop.Finish(root, "Backdrop");
}

Model Site::Finish() {
    Flush();
    // The solids are moved out, so nothing may be drawn into the site after this.
    return {std::move(solids), light.Build(0.0f)};
}

}  // namespace city
