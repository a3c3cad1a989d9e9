#pragma once

#include "engine/render/mesh_builder.hpp"

class Rng;

namespace city {

enum class TreeKind { Plane, Blossom, Cypress, Palm, Bush };

inline constexpr int kTreeKinds = static_cast<int>(TreeKind::Bush) + 1;

/// Its slots are `Surface`s, and it stands on its origin.
struct TreeShape {
    MeshBuilder near;
    MeshBuilder far;
};

/// Each call gives another tree of that kind.
TreeShape GrowTree(TreeKind kind, Rng& rng);

}  // namespace city
