#include "scenes/route/route_guidance.hpp"

#include "art/city/plan/city_layout.hpp"
#include "engine/render/particle_system.hpp"
#include "game/core/layers.hpp"
#include "game/traffic/route/bezier_path_from_grid_path.hpp"
#include "game/traffic/route/grid_path_manager.hpp"
#include "game/traffic/route/route_particles.hpp"
#include "scenes/city/road_network.hpp"

namespace {

constexpr float kFanRadius = 5.0f;  ///< Metres: a U-turn that fits the road.

Ref<GridCell> Nearest(const GridRoute& tiles, const Vec3& place) {
    Ref<GridCell> nearest;
    for (const Ref<GridCell>& tile : tiles) {
        if (!nearest || Distance(tile->Position(), place) < Distance(nearest->Position(), place)) nearest = tile;
    }
    return nearest;
}

/// Chevrons lying on the road along the route, bright ahead of the car and gone behind it.
void BuildArrows(SceneObject& parent, Ref<BezierPathFromGridPath> route) {
    SceneObject& object = parent.AddChild("Route arrows");
    auto& arrows = object.Add<ParticleSystem>();
    arrows.SetMaterial(Material::Sprite(SpriteShape::Chevron, BlendMode::Additive));
    arrows.facing = ParticleSystem::Facing::Flat;
    // They are placed by their slot, not their age, and the fade behind the car runs over their lifetime: so they live
    // long, all born at once, and the fade never dims the way ahead. The way's own colours fade what lies behind.
    arrows.maxParticles = 160;
    arrows.emissionRate = 400.0f;
    arrows.startLifetime = 3600.0f;
    arrows.startSpeed = 0.0f;
    arrows.startSize = 1.1f;
    arrows.castShadows = false;
    // Its middle two keys follow the car.
    arrows.colorOverLifetime.alphaKeys = {{1.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
    auto& colours = object.Add<ParticleColorOverPath>();
    colours.particle = arrows;
    colours.startColor = Color::Hex(0x22D3C5).WithAlpha(0.9f);
    colours.endColor = kClear;
    auto& spreader = object.Add<BezierParticleController>();
    spreader.particleSystem = arrows;
    spreader.spline = route->m_SplineComputer;
    spreader.offset = {0.0f, 0.12f};
    spreader.motionType = BezierParticleController::MotionType::FollowForward;
    spreader.apply3DRotation = true;  // Lying flat, each points along the way.
    spreader.particleColorOverPath = colours;
}

}  // namespace

void BuildRouteGuidance(const CityLayout& layout) {
    // The grid stays awake while the guidance sleeps: the map and the bots search it too.
    SceneObject& grid = SceneObject::Create("Road grid");
    const GridRoute tiles = BuildRoadGrid(grid, RoadTileCenters(layout));

    SceneObject& guidance = SceneObject::Create("Route guidance");
    guidance.Add<GridPathManager>();

    auto& finder = guidance.AddChild("Route finder").Add<GridPathFinder>();
    finder.neighboursLayers = {layers::kRoadGrid};
    finder.target = Nearest(tiles, layout.hotel.parkingTile);

    SceneObject& line = guidance.AddChild("Route");
    auto& route = line.Add<BezierPathFromGridPath>();
    route.m_SplineComputer = line.Add<Spline>();
    route.radius = kFanRadius;
    BuildArrows(line, route);
}
