#include "scenes/levels/markers.hpp"

#include "engine/render/mesh_builder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/vehicle/markers/car_pointer.hpp"

SceneObject& AddFloatingArrow(SceneObject& parent, const Vec3& at, Color color) {
    SceneObject& arrow = parent.AddChild("Pointer", at);
    MeshBuilder mesh;
    // Both faces, so that it shows as it turns.
    mesh.Triangle({-0.9f, 0.6f, 0.0f}, {0.9f, 0.6f, 0.0f}, {0.0f, -0.7f, 0.0f});
    mesh.Triangle({-0.9f, 0.6f, 0.0f}, {0.0f, -0.7f, 0.0f}, {0.9f, 0.6f, 0.0f});
    arrow.Add<MeshRenderer>(mesh.Build(), Material::Unlit(color)).castShadows = false;
    arrow.Add<CarPointer>();
    return arrow;
}
