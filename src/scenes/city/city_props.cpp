#include "scenes/city/city_props.hpp"

#include "art/props/props.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/core/entities/entity.hpp"
#include "game/core/layers.hpp"
#include "game/vehicle/destructibles/destructible_check_controller.hpp"
#include "game/vehicle/destructibles/destructible_entity_controller.hpp"
#include "game/vehicle/sound/sounds_manager.hpp"

namespace {

/// Metres. A car that covers five frames' worth at speed still meets only props that have their bodies.
constexpr float kScanRadius = 22.0f;

bool IsLamp(PropKind kind) { return kind == PropKind::StreetLamp || kind == PropKind::Lantern; }

SceneObject& AddProp(SceneObject& parent, const PropPlacement& placement) {
    const art::PropModel& model = art::PropModelOf(placement.kind);
    SceneObject& prop = parent.AddChild("Prop", placement.position, FromYaw(placement.yaw));
    auto& renderer = prop.Add<MeshRenderer>(model.mesh, model.materials);
    renderer.visibleDistance = model.visibleDistance;
    // The shadow of something knee-high is hardly seen, and costs as much to draw as the thing.
    renderer.castShadows = SizeOf(placement.kind) != DestructibleSize::Small;
    prop.Add<BoxCollider>(model.solid.Size(), model.solid.Center());
    prop.Add<DestructibleEntity>().size = SizeOf(placement.kind);
    auto& controller = prop.Add<DestructibleEntityController>();
    const bool lamp = IsLamp(placement.kind);
    controller.OnDestroyed.Subscribe(&controller, [lamp] {
        (lamp ? SoundsManager::OnDestructibleLamp : SoundsManager::OnDestructibleSign).Raise();
    });
    // A lamp that has been knocked down goes out until it stands again.
    if (model.darkMesh) {
        controller.OnDestroyed.Subscribe(&controller, [&renderer, &model] { renderer.mesh = model.darkMesh; });
        controller.OnReset.Subscribe(&controller, [&renderer, &model] { renderer.mesh = model.mesh; });
    }
    return prop;
}

}  // namespace

DestructibleSize SizeOf(PropKind kind) {
    switch (kind) {
        case PropKind::Cone:
        case PropKind::Bin: return DestructibleSize::Small;
        case PropKind::Fence:
        case PropKind::Barrel:
        case PropKind::Crate: return DestructibleSize::Medium;
        case PropKind::Bench:
        case PropKind::Hydrant: return DestructibleSize::Large;
        case PropKind::StreetLamp:
        case PropKind::Lantern: return DestructibleSize::VeryLarge;
    }
    return DestructibleSize::Small;
}

List<Ref<SceneObject>> AddProps(SceneObject& parent, const CityLayout& layout) {
    // Once a prop has been knocked loose, cars go through it: what flies off a bumper should not stop the car again.
    physics::SetLayersCollide(layers::kAnimatedDestructible, layers::kVehicle, false);
    SceneObject& props = parent.AddChild("Props");
    List<Ref<SceneObject>> added;
    for (const PropPlacement& placement : layout.props) added.Add(AddProp(props, placement));

    SceneObject& check = parent.AddChild("Destructible check");
    check.Add<DestructibleCheckController>().EnableRigidbodyDistance = kScanRadius;
    check.Add<PlayerNearDestructibleCheckController>();
    return added;
}
