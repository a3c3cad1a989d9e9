#include "art/city/trees.hpp"

#include "art/city/site.hpp"

namespace city {
namespace {

constexpr Color kBark = Color::Hex(0x6B5240);

struct Leaves {
    Color shaded;
    Color lit;
};

constexpr Leaves kGreen{Color::Hex(0x2F6238), Color::Hex(0x8DB544)};
constexpr Leaves kPink{Color::Hex(0xB85A7E), Color::Hex(0xF7B6C6)};
constexpr Leaves kDark{Color::Hex(0x1F4A36), Color::Hex(0x4E8446)};

/// A lumpy ball of leaves, darker underneath. Its facets show, but softly.
void Clump(MeshBuilder& tree, const Vec3& center, const Vec3& radii, int sides, int rings, const Leaves& leaves,
           Rng& rng) {
    MeshBuilder ball;
    Brush(ball, Surface::Foliage, kWhite).Ellipsoid({}, Vec3(1.0f), sides, rings);
    const Vec3 phase = rng.OnUnitSphere() * 10.0f;
    for (MeshBuilder::Vertex& vertex : ball.vertices) {
        vertex.color = Lerp(leaves.shaded, leaves.lit, 0.5f + 0.55f * vertex.position.y);
        vertex.position +=
            0.13f * glm::sin(Vec3(vertex.position.y, vertex.position.z, vertex.position.x) * 5.0f + phase);
        vertex.uv = {};
    }
    ball.Smooth(180.0f);
    const auto placed = tree.At(center, FromYaw(rng.Range(0.0f, 360.0f)), radii);
    tree.Append(ball);
}

void Trunk(MeshBuilder& tree, float height, int sides) {
    Brush(tree, Surface::Foliage, kBark).Lathe({{0.22f, 0.0f}, {0.13f, height}}, sides, 180.0f);
}

void Broadleaf(TreeShape& tree, const Leaves& leaves, Rng& rng) {
    constexpr int kBoughs = 3;
    Trunk(tree.near, 4.0f, 5);
    Clump(tree.near, {0, 5.7f, 0}, {1.9f, 1.75f, 1.9f}, 7, 4, leaves, rng);
    for (int i = 0; i < kBoughs; ++i) {
        const Vec3 out = FromYaw(360.0f * i / kBoughs + rng.Range(-20.0f, 20.0f)) * kForward;
        Clump(tree.near, out * 1.25f + kUp * rng.Range(4.0f, 4.8f), Vec3(1.45f, 1.2f, 1.45f) * rng.Range(0.9f, 1.1f), 6,
              3, leaves, rng);
    }
    Trunk(tree.far, 4.0f, 3);
    Clump(tree.far, {0, 5.2f, 0}, {2.6f, 2.3f, 2.6f}, 5, 3, leaves, rng);
}

/// An arch of two rows of leaflets, seen from both sides.
void Frond(MeshBuilder& tree, float length, float lift, int segments) {
    const auto spine = [&](int i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        return Vec3(0.0f, lift * t - 0.62f * t * t, t * (1.0f - 0.15f * t)) * length;
    };
    for (int i = 0; i < segments; ++i) {
        const Vec3 from = spine(i), to = spine(i + 1);
        const float reach =
            0.72f * std::sin(kPi * (static_cast<float>(i) + 0.8f) / (static_cast<float>(segments) + 0.9f));
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 tip = Lerp(from, to, 0.8f) + Vec3(side * reach, -0.55f * reach, 0.0f);
            tree.Triangle(from, to, tip);
            tree.Triangle(to, from, tip);
        }
    }
}

void Palm(MeshBuilder& tree, const Vec3& top, int fronds, int segments, int sides, Rng& rng) {
    Brush(tree, Surface::Foliage, Color::Hex(0x97795A));
    const Vec3 bend(top.x * 0.25f, top.y * 0.5f, 0.0f);
    tree.Cylinder({}, bend + kUp * 0.05f, 0.25f, 0.17f, sides, false);
    tree.Cylinder(bend, top, 0.17f, 0.15f, sides, false);
    for (int i = 0; i < fronds; ++i) {
        const auto turned = tree.At(top, 360.0f * i / fronds + rng.Range(-12.0f, 12.0f));
        const bool upper = i % 2 == 0;
        tree.color = Lerp(kGreen.shaded, kGreen.lit, upper ? 0.7f : 0.35f);
        Frond(tree, rng.Range(3.0f, 3.7f), upper ? 0.85f : 0.3f, segments);
    }
}

}  // namespace

TreeShape GrowTree(TreeKind kind, Rng& rng) {
    TreeShape tree;
    switch (kind) {
        case TreeKind::Plane: Broadleaf(tree, kGreen, rng); break;
        case TreeKind::Blossom: Broadleaf(tree, kPink, rng); break;
        case TreeKind::Cypress:
            for (const auto& [mesh, sides] : {std::pair(&tree.near, 7), std::pair(&tree.far, 4)}) {
                Brush(*mesh, Surface::Foliage, kDark.lit)
                    .Lathe({{0.3f, 0}, {1.15f, 1.8f}, {0.85f, 5.0f}, {0, 8.5f}}, sides, 180.0f);
                for (MeshBuilder::Vertex& vertex : mesh->vertices)
                    vertex.color = Lerp(kDark.shaded, kDark.lit, vertex.position.y / 6.0f);
            }
            break;
        case TreeKind::Palm: {
            const Vec3 top(rng.Range(0.3f, 1.1f), rng.Range(7.0f, 8.6f), 0.0f);
            Rng same = rng;
            Palm(tree.near, top, 10, 4, 5, rng);
            Palm(tree.far, top, 6, 2, 3, same);
            break;
        }
        case TreeKind::Bush:
            Clump(tree.near, {0, 0.5f, 0}, {1.1f, 0.8f, 1.1f}, 6, 3, rng.Chance(0.3f) ? kPink : kGreen, rng);
            break;
    }
    return tree;
}

}  // namespace city
