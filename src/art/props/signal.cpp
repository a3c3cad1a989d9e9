#include "art/props/signal.hpp"

#include "engine/core/per_run.hpp"
#include "engine/render/mesh_builder.hpp"

namespace art {
namespace {

/// One over the lane, and one on the post for the car at the line.
constexpr Vec3 kHeads[] = {{-3.4f, 5.5f, -0.1f}, {0.0f, 2.9f, -0.25f}};
constexpr Vec3 kHeadSize{0.46f, 1.25f, 0.26f};
constexpr float kLensSpacing = 0.38f;
constexpr float kLensRadius = 0.16f;
constexpr float kVisibleDistance = 130.0f;
constexpr float kDimmedByDay = 0.6f;  ///< The glow's share that goes by day.
/// In the order of SignalLamp, which is from the bottom up.
constexpr Color kLensColors[] = {Color::Hex(0x2BFF88), Color::Hex(0xFFB020), Color::Hex(0xFF3328)};

Vec3 LensCenter(const Vec3& head, int lamp, float proud) {
    return head + Vec3(0.0f, kLensSpacing * static_cast<float>(lamp - 1), -kHeadSize.z / 2.0f - proud);
}

PropModel MakeLamp(int lamp, const std::vector<MaterialPtr>& materials) {
    MeshBuilder mesh;
    mesh.color = kLensColors[lamp];
    for (const Vec3& head : kHeads) {
        const auto facingTraffic = mesh.At(LensCenter(head, lamp, 0.03f), FromEuler(-90.0f, 0.0f, 0.0f));
        mesh.data.x = 3.0f;
        mesh.Disc({}, kLensRadius, 8);
    }
    mesh.slot = 1;
    mesh.data = {0.0f, kDimmedByDay, 0.0f, 0.0f};
    for (const Vec3& head : kHeads) mesh.Billboard(LensCenter(head, lamp, 0.1f), 0.9f);
    for (MeshBuilder::Vertex& vertex : mesh.vertices) vertex.normal = -kForward;
    return {mesh.Build(), materials, {}, kVisibleDistance};
}

}  // namespace

MeshBuilder SignalPostShape() {
    MeshBuilder mesh;
    mesh.color = Color::Hex(0x46525F);
    mesh.Lathe({{0.14f, 0}, {0.08f, 5.9f}}, 5, 80.0f);
    mesh.Beam({0, 5.5f, 0.05f}, {kHeads[0].x, 5.75f, 0.05f}, Vec2(0.11f), false);
    for (const Vec3& head : kHeads) {
        mesh.color = Color::Hex(0x1A1F27);
        mesh.Box(head, kHeadSize);
        for (int lamp = 0; lamp < static_cast<int>(std::size(kLensColors)); ++lamp) {
            mesh.color = kLensColors[lamp].Scaled(0.3f);
            mesh.Panel(LensCenter(head, lamp, 0.01f), Vec2(kLensRadius * 1.3f));
        }
    }
    return mesh;
}

const PropModel& SignalLampModel(SignalLamp lamp) {
    static PerRun<std::vector<PropModel>> models;
    if (models->empty()) {
        // The glow shows only from the front, or a driver would see the other approaches' colours too.
        const MaterialPtr glow = Material::Halo();
        glow->SetFloat("_Spread", 10.0f);
        glow->SetFloat("_OneSided", 1.0f);
        for (int i = 0; i < static_cast<int>(std::size(kLensColors)); ++i) {
            models->push_back(MakeLamp(i, {Material::Matte(), glow}));
        }
    }
    return (*models)[static_cast<size_t>(lamp)];
}

}  // namespace art
