/*
 * Builds the city's colliders, light, props and triggers around the drawn model. BuildCity draws
 * first, because drawing yields the solids and the light map that later steps work from. The
 * solids become ground with kerbs, and low-friction walls; the filled CityScene goes to the
 * lighting last. Heights are measured from the road at 0, with the ground slab below it and the
 * fall catcher lower still.
 */
#include "scenes/city/city.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "game/core/layers.hpp"
#include "game/core/tags.hpp"
#include "game/vehicle/destructibles/reset_colider.hpp"
#include "scenes/city/city_lighting.hpp"
#include "scenes/city/city_props.hpp"
#include "scenes/sound/scene_sound.hpp"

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
    // Reaches under the edge walls too, so that no gap opens between floor and wall.
    const Rect land = city::Grown(layout.limits, kEdgeThickness);
    // Centred at -2 with a thickness of 4, the slab fills -4 to 0 and its top is the road.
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
    // The strips run the full outer length and overlap at the corners, leaving no hole there. With
    // limits from 0 to 100, the first covers x from -10 to 0 and z from -10 to 110, so its inner
    // face lies on the limit.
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
    for (const city::Solids::Piece& piece : solids.furniture) {
        SceneObject& object = walls.AddChild(std::string(piece.name), piece.foot);
        for (std::vector<Vec3> hull : piece.hulls) {
            // The hull's points are in city space but the object stands at the foot, so they are
            // made relative to it.
            for (Vec3& point : hull) point -= piece.foot;
            object.Add<ConvexCollider>(std::move(hull)).friction = kWallFriction;
        }
    }
    for (const city::Solids::Post& post : solids.posts) {
        // Sunk by its radius, so that its round end lifts nothing.
        SceneObject& object = walls.AddChild("Post", post.foot + kUp * (kPostHeight / 2.0f - post.radius));
        object.Add<CapsuleCollider>(post.radius, kPostHeight).friction = kWallFriction;
    }
}

/// Under the ground slab and well beyond the walls: a body that has fallen through the ground is lifted back onto it,
/// where it fell.
void AddFallCatcher(SceneObject& root, const CityLayout& layout) {
    // Gives -6, two metres below the slab's underside. The trigger then spans -36 to -6, and a car
    // on the road does not touch it.
    constexpr float kTop = -kGroundThickness - 2.0f;  ///< Metres.
    constexpr float kDepth = 30.0f;
    constexpr float kBeyondTheWalls = 100.0f;
    const Rect area = city::Grown(layout.limits, kBeyondTheWalls);
    SceneObject& catcher = root.AddChild("FallCatcher", city::OnGround(area.Center(), kTop - kDepth / 2.0f));
    catcher.SetLayer(layers::kZone);
    catcher.Add<BoxCollider>(city::OnGround(area.Size(), kDepth)).isTrigger = true;
    catcher.Add<ResetColider>();
}

/// A thin trigger across each mouth, which turns the tunnel's echo on and off.
void AddTunnelMouths(SceneObject& root, const CityLayout& layout) {
    constexpr float kThickness = 0.5f;
    const Vec2 section = layout.tunnelSection;
    for (const CityPlace& end : layout.tunnelEnds) {
        const Vec3 inwards = FromYaw(end.yaw) * kForward;
        // The mouth is taken to face along x or z, whichever is nearer. For a tunnel along x, a
        // section 12 wide and 6 high gives (0.5, 6, 12).
        const bool alongX = std::abs(inwards.x) > std::abs(inwards.z);
        const Vec3 size = alongX ? Vec3(kThickness, section.y, section.x) : Vec3(section.x, section.y, kThickness);
        AddTunnelMouth(root, end.position + kUp * (section.y / 2.0f), size);
    }
}

}  // namespace

CityScene BuildCity(TimeOfDay time) {
    const CityLayout& layout = CityLayout::Current();
    SceneObject& root = SceneObject::Create("City");
    city::Model model = city::DrawCity(layout, root);
    AddGround(root, layout, model.solids);
    // Moves the solids away, so AddGround has to come before. The light map is a separate member
    // and is still read below.
    AddWalls(root, layout, std::move(model.solids));

    CityScene scene{layout, root, SceneObject::Create("Directional Light realtime").Add<Light>(),
                    city::LookAt(TimeOfDay::Day, model.lightMap), city::LookAt(TimeOfDay::Night, model.lightMap)};
    (time == TimeOfDay::Day ? scene.day : scene.night).Apply(scene.sun);

    scene.props = AddProps(root, layout);
    AddTunnelMouths(root, layout);
    AddFallCatcher(root, layout);
    scene.presets = AddDayAndNight(scene, time);
    return scene;
}
