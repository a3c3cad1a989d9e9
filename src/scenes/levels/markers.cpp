/*
 * Builds the arrow as a child object with a mesh of its own, in an unlit colour and without a
 * shadow, and leaves its motion to CarPointer.
 */
#include "scenes/levels/markers.hpp"

#include "engine/render/mesh_builder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/vehicle/markers/car_pointer.hpp"

#include <array>

SceneObject& AddFloatingArrow(SceneObject& parent, const Vec3& at, Color color, float size, float keepsItsSizeWithin) {
    SceneObject& arrow = parent.AddChild("Pointer", at);
    MeshBuilder mesh;
    // A pyramid on its point, so that it shows whole whichever way it has turned; both faces of each side.
    const float half = 0.5f * size;
    // At a size of 1.8 the lid lies 0.59 above the object's origin and the tip 0.70 below it.
    const float top = 0.33f * size;
    const Vec3 tip{0.0f, -0.39f * size, 0.0f};
    const std::array<Vec3, 4> corners{{{-half, top, -half}, {half, top, -half}, {half, top, half}, {-half, top, half}}};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3& a = corners[i];
        const Vec3& b = corners[(i + 1) % corners.size()];
        // The second triangle has the opposite winding, so the side also shows from within. The
        // modulo above joins the last corner to the first.
        mesh.Triangle(a, b, tip);
        mesh.Triangle(a, tip, b);
    }
    mesh.Triangle(corners[0], corners[1], corners[2]);
    mesh.Triangle(corners[0], corners[2], corners[1]);
    mesh.Triangle(corners[0], corners[2], corners[3]);
    mesh.Triangle(corners[0], corners[3], corners[2]);
    arrow.Add<MeshRenderer>(mesh.Build(), Material::Unlit(color)).castShadows = false;
    arrow.Add<CarPointer>().keepsItsSizeWithin = keepsItsSizeWithin;
    return arrow;
}
