#include "scenes/city/city.hpp"

#include "art/props/props.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/core/layers.hpp"
#include "game/core/tags.hpp"

namespace {

constexpr float kGroundThickness = 4.0f;
constexpr float kPostHeight = 5.0f;
constexpr float kEdgeThickness = 10.0f;
constexpr float kEdgeHeight = 30.0f;
/// Low, so that a car which grazes a house front slides along it.
constexpr float kWallFriction = 0.1f;

void AddGround(SceneObject& root, const CityLayout& layout, const city::Solids& solids) {
    SceneObject& ground = root.AddChild("Roads and kerbs");
    ground.tag = tags::kDontCount;
    ground.SetLayer(layers::kGround);
    const Rect land = city::Grown(layout.limits, kEdgeThickness);
    ground.Add<BoxCollider>(city::OnGround(land.Size(), kGroundThickness),
                            city::OnGround(land.Center(), -kGroundThickness / 2.0f));
    for (const std::vector<Vec3>& kerb : solids.kerbs) {
        SceneObject& object = ground.AddChild("Kerb");
        object.tag = tags::kDontCount;
        object.Add<ConvexCollider>(kerb);
    }
}

void AddWalls(SceneObject& root, const CityLayout& layout, city::Solids solids) {
    const auto [low, high] = layout.limits;
    const Rect outer = city::Grown(layout.limits, kEdgeThickness);
    for (const Rect& edge : {Rect{outer.min, {low.x, outer.max.y}}, Rect{outer.min, {outer.max.x, low.y}},
                             Rect{{high.x, outer.min.y}, outer.max}, Rect{{outer.min.x, high.y}, outer.max}}) {
        solids.boxes.Add({city::OnGround(edge.min), city::OnGround(edge.max, kEdgeHeight)});
    }

    SceneObject& walls = root.AddChild("Walls");
    for (const Bounds& box : solids.boxes) {
        walls.AddChild("Wall", box.Center()).Add<BoxCollider>(box.Size()).friction = kWallFriction;
    }
    for (const std::vector<Vec3>& hull : solids.hulls) {
        walls.AddChild("Building").Add<ConvexCollider>(hull).friction = kWallFriction;
    }
    for (const city::Solids::Post& post : solids.posts) {
        // Sunk by its radius, so that its round end lifts nothing.
        SceneObject& object = walls.AddChild("Post", post.foot + kUp * (kPostHeight / 2.0f - post.radius));
        object.Add<CapsuleCollider>(post.radius, kPostHeight).friction = kWallFriction;
    }
}

SceneObject& AddProp(SceneObject& parent, const PropPlacement& placement) {
    const art::PropModel& model = art::PropModelOf(placement.kind);
    SceneObject& prop = parent.AddChild("Prop", placement.position, FromYaw(placement.yaw));
    prop.Add<MeshRenderer>(model.mesh, model.materials).visibleDistance = model.visibleDistance;
    prop.Add<BoxCollider>(model.solid.Size(), model.solid.Center());
    return prop;
}

}  // namespace

CityScene BuildCity(TimeOfDay time) {
    const CityLayout& layout = CityLayout::Current();
    SceneObject& root = SceneObject::Create("City");
    city::Model model = city::DrawCity(layout, root);
    AddGround(root, layout, model.solids);
    AddWalls(root, layout, std::move(model.solids));

    CityScene scene{layout, root, SceneObject::Create("Directional Light realtime").Add<Light>(),
                    city::LookAt(TimeOfDay::Day, model.lightMap), city::LookAt(TimeOfDay::Night, model.lightMap)};
    (time == TimeOfDay::Day ? scene.day : scene.night).Apply(scene.sun);

    SceneObject& props = root.AddChild("Props");
    props.SetLayer(layers::kDestructible);
    for (const PropPlacement& placement : layout.props) scene.props.Add(AddProp(props, placement));
    return scene;
}
