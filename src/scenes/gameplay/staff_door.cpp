/*
 * Builds two objects from the hotel's layout: a trigger at the back door that carries a teleport
 * point, and a bare object at the entrance whose transform is the point's destination. The marker
 * is a child of the door, so it shares the door's pose and goes wherever the door goes.
 */
#include "scenes/gameplay/staff_door.hpp"

#include "art/city/plan/city_layout.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_builder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "game/core/layers.hpp"
#include "game/modes/entering/teleport_point.hpp"

namespace {

constexpr float kWidth = 2.4f;  ///< Metres.

/// A ring on the ground, from which more of them rise.
void AddMarker(SceneObject& marker) {
    const Color color = Color::Hex(0x22D3C5);
    MeshBuilder ring;
    ring.Plane(kUp * 0.04f, Vec2(kWidth));
    const MaterialPtr glow = Material::Sprite(SpriteShape::Ring);
    glow->color = color;
    marker.Add<MeshRenderer>(ring.Build(), glow);

    auto& rings = marker.Add<ParticleSystem>();
    rings.SetMaterial(Material::Sprite(SpriteShape::Ring));
    rings.facing = ParticleSystem::Facing::Flat;
    rings.emissionRate = 3.0f;
    rings.radius = 0.0f;
    rings.startLifetime = 1.6f;
    rings.startSpeed = 0.0f;
    rings.startSize = kWidth;
    rings.startColor = color;
    // A ring climbs about 2.5 m in its life (1.6 m/s for 1.6 s), and at three a second about five
    // are in the air at once.
    rings.velocityOverLifetime = kUp * 1.6f;
    rings.colorOverLifetime = ColorGradient::FadeInOut();
}

}  // namespace

TeleportPoint& BuildStaffDoor(const HotelLayout& hotel) {
    SceneObject& front = SceneObject::Create("FrontDoor");
    front.GetTransform().SetPosition(hotel.entrance.position);

    SceneObject& door = SceneObject::Create("StaffDoor");
    door.SetLayer(layers::kZone);
    door.GetTransform().SetPose(hotel.backDoor.position, FromYaw(hotel.backDoor.yaw));
    // The box is centred half its height up, at 1.2 m, so that its underside rests at the door's
    // origin.
    door.Add<BoxCollider>(Vec3(kWidth), kUp * kWidth / 2.0f).isTrigger = true;
    AddMarker(door.AddChild("Marker"));

    auto& teleport = door.Add<TeleportPoint>();
    teleport.positionToWhere = front.GetTransform();
    return teleport;
}
