#pragma once

#include "engine/render/mesh_renderer.hpp"

class Rng;

namespace city {

enum class TreeKind { Plane, Blossom, Cypress, Palm, Bush };

inline constexpr int kTreeKinds = static_cast<int>(TreeKind::Bush) + 1;

/// For the foliage material. It stands on its origin.
struct TreeModel {
    MeshPtr mesh;
    std::vector<MeshRenderer::Lod> lods;
};

/// Each call gives another tree of that kind.
TreeModel GrowTree(TreeKind kind, Rng& rng);

}  // namespace city
