#pragma once

#include "art/props/prop_kind.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace art {

/// Something that can be knocked over. It stands on its origin and faces +z.
struct PropModel {
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
    Bounds solid;                   ///< The box that a car can hit.
    float visibleDistance = 75.0f;  ///< Metres.
    MeshPtr darkMesh;               ///< For a lamp, the same with its light out; else empty.
};

/// Where a lamp's light comes from, in its own space.
inline constexpr Vec3 kStreetLampBulb{0.0f, 7.3f, 2.3f};
inline constexpr Vec3 kLanternBulb{0.0f, 4.35f, 0.0f};
inline constexpr Color kStreetLampLight = Color::Hex(0xFFCF94);
inline constexpr Color kLanternLight = Color::Hex(0xFFC078);
inline constexpr float kLampVisibleDistance = 150.0f;  ///< Metres.

/// Made once a run.
const PropModel& PropModelOf(PropKind kind);

}  // namespace art
