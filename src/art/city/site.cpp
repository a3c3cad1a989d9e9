#include "art/city/site.hpp"

namespace city {
namespace {

constexpr float kLightMapMargin = 48.0f;  // Metres beyond the outermost streets.
constexpr float kLightMapTexelsPerMetre = 1.25f;
constexpr float kDetailDistance = 135.0f;
constexpr float kFarTreeDistance = 70.0f;
constexpr float kTreeDistance = 380.0f;
constexpr int kTreesOfAKind = 4;
constexpr float kBackdropCell = 4000.0f;
constexpr float kFootShade = 0.5f;
constexpr float kFootShadeReach = 2.6f;

}  // namespace

Site::Site(const CityLayout& cityLayout)
    : layout(cityLayout),
      rng(layout.plan.seed),
      materials(MakeSurfaces(lettering.Field())),
      ground(materials, kJunctionSpacing),
      buildings(materials, kJunctionSpacing),
      details(materials, kJunctionSpacing / 2.0f),
      trees(materials, kJunctionSpacing / 2.0f),
      backdrop(materials, kBackdropCell),
      light(layout.grid.min - kLightMapMargin, layout.grid.Size() + 2.0f * kLightMapMargin, kLightMapTexelsPerMetre) {
    ground.castShadows = false;
    backdrop.castShadows = false;
    details.visibleDistance = kDetailDistance;
    trees.farDistance = kFarTreeDistance;
    trees.visibleDistance = kTreeDistance;
    for (int kind = 0; kind < kTreeKinds; ++kind) {
        for (int i = 0; i < kTreesOfAKind; ++i) nursery[kind].push_back(GrowTree(static_cast<TreeKind>(kind), rng));
    }
}

void Site::Plant(TreeKind kind, const Vec3& foot, float scale) {
    const TreeShape& tree = Pick(nursery[static_cast<size_t>(kind)]);
    const float yaw = rng.Range(0.0f, 360.0f);
    trees.Place(tree.near, foot, yaw, scale * rng.Range(0.9f, 1.1f), &tree.far);
    if (foot.y != 0.0f) return;
    light.Darken(GroundPoint(foot), GroundPoint(foot), 3.5f * scale, 0.35f);
    if (kind != TreeKind::Bush) solids.posts.Add({foot, 0.22f * scale});
}

void Site::Occupy(const Rect& footprint, float height) {
    solids.boxes.Add({OnGround(footprint.min), OnGround(footprint.max, height)});
    light.Darken(footprint.min, footprint.max, std::min(height, kFootShadeReach), kFootShade);
}

void Site::Occupy(const MeshBuilder::Outline& footprint, float height) {
    std::vector<Vec3>& hull = solids.hulls.Add({});
    Vec2 previous = footprint.back();
    for (const Vec2 corner : footprint) {
        hull.push_back(OnGround(corner));
        hull.push_back(OnGround(corner, height));
        // A slanting side is shaded in short steps, since the painter knows only rectangles.
        const Vec2 side = corner - previous;
        const int steps = std::max(CeilToInt(std::min(std::abs(side.x), std::abs(side.y)) * 2.0f), 1);
        for (int i = 0; i < steps; ++i) {
            const Vec2 from = previous + side * (static_cast<float>(i) / static_cast<float>(steps));
            const Vec2 to = from + side / static_cast<float>(steps);
            light.Darken(glm::min(from, to), glm::max(from, to), std::min(height, kFootShadeReach), kFootShade);
        }
        previous = corner;
    }
}

void Site::Halo(const Vec3& position, float radius, const Color& color) {
    Brush(buildings.Near(position), Surface::Halo, color, NightGlow(1.0f)).Billboard(position, radius);
}

Model Site::Finish(SceneObject& parent) {
    ground.Finish(parent, "Ground");
    buildings.Finish(parent, "Buildings");
    details.Finish(parent, "Details");
    trees.Finish(parent, "Trees");
    backdrop.Finish(parent, "Backdrop");
    return {std::move(solids), light.Build(0.0f)};
}

}  // namespace city
