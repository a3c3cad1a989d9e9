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
    const WayTrail trail = TrailAlong(object, *route->m_SplineComputer, 160);
    ParticleSystem& arrows = trail.particles;
    arrows.SetMaterial(Material::Sprite(SpriteShape::Chevron, BlendMode::Additive));
    arrows.facing = ParticleSystem::Facing::Flat;
    arrows.startSize = 1.1f;
    auto& colours = object.Add<ParticleColorOverPath>();
    colours.particle = arrows;
    colours.startColor = Color::Hex(0x22D3C5).WithAlpha(0.9f);
    colours.endColor = kClear;
    trail.spreader.offset = {0.0f, 0.12f};
    trail.spreader.apply3DRotation = true;  // Lying flat, each points along the way.
    trail.spreader.particleColorOverPath = colours;
}

}  // namespace

WayTrail TrailAlong(SceneObject& object, Spline& way, int count) {
    auto& particles = object.Add<ParticleSystem>();
    particles.maxParticles = count;
    particles.emissionRate = 400.0f;
    particles.startLifetime = 3600.0f;
    particles.startSpeed = 0.0f;
    particles.castShadows = false;
    // Its middle two keys follow the car.
    particles.colorOverLifetime.alphaKeys = {{1.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
    auto& spreader = object.Add<BezierParticleController>();
    spreader.particleSystem = particles;
    spreader.spline = way;
    spreader.motionType = BezierParticleController::MotionType::FollowForward;
    return {particles, spreader};
}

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
