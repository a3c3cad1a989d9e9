/*
 * Builds trees and bushes as meshes of simple shapes at three levels of detail. GrowTree takes one
 * number from the caller's generator, seeds its own with it, and grows the chosen kind three
 * times. The growers that need random numbers get a copy of that generator, so draws at one level
 * cannot disturb another. Draws that shape a tree must therefore come before those made at one
 * level alone, or the levels would stop matching.
 */
#include "art/city/trees.hpp"

#include "art/city/site.hpp"

namespace city {
namespace {

constexpr float kMiddleDistance = 30.0f;  // Metres.
constexpr float kFarDistance = 80.0f;
constexpr Vec4 kBare{1.0f, 0.0f, 0.0f, 0.0f};
constexpr Color kBark = Color::Hex(0x6B5240);

struct Leaves {
    Color shaded;
    Color lit;
};

constexpr Leaves kGreen{Color::Hex(0x27563A), Color::Hex(0x7FA63E)};
constexpr Leaves kPink{Color::Hex(0xB85A7E), Color::Hex(0xF7B6C6)};
constexpr Leaves kDark{Color::Hex(0x1F4A36), Color::Hex(0x4E8446)};

/// A lumpy ball of leaves, darker underneath. Its facets show, but softly.
void Clump(MeshBuilder& tree, const Vec3& center, const Vec3& radii, int sides, int rings, const Leaves& leaves,
           Rng& rng) {
    // The ball is shaped in a builder of its own, so that the changes below do not touch the rest
    // of the tree.
    MeshBuilder ball;
    Brush(ball, Surface::Foliage, kWhite).Ellipsoid({}, Vec3(1.0f), sides, rings);
    const Vec3 phase = rng.OnUnitSphere() * 10.0f;
    for (MeshBuilder::Vertex& vertex : ball.vertices) {
        // From bottom to top the weight runs from -0.05 to 1.05. It is read before the lumps move
        // the vertex, so the shading stays even.
        vertex.color = Lerp(leaves.shaded, leaves.lit, 0.5f + 0.55f * vertex.position.y);
        // Each axis is pushed by a wave along another one, by 0.13 at most. Within a ball the push
        // depends on the position alone, so vertices that share a place move together and no seam
        // opens.
        vertex.position +=
            0.13f * glm::sin(Vec3(vertex.position.y, vertex.position.z, vertex.position.x) * 5.0f + phase);
        vertex.uv = {};
    }
    ball.Smooth(180.0f);
    const auto placed = tree.At(center, FromYaw(rng.Range(0.0f, 360.0f)), radii);
    tree.Append(ball);
}

/// Loose leaves that stand out of a clump and fray its outline.
void Tufts(MeshBuilder& tree, const Vec3& center, const Vec3& radii, const Leaves& leaves, Rng& rng) {
    constexpr int kTufts = 11;
    for (int i = 0; i < kTufts; ++i) {
        const Vec3 out = rng.OnUnitSphere();
        const Vec3 across = Normalize(Cross(out, rng.OnUnitSphere())) * 0.16f;
        const Vec3 root = center + out * radii * 0.9f;
        // The tip stands 0.36 outwards and 0.16 * 1.5 = 0.24 to one side, so the leaf leans over.
        const Vec3 along = out * 0.36f + Cross(out, across) * 1.5f;
        Brush(tree, Surface::Foliage, Lerp(leaves.shaded, leaves.lit, 0.6f + 0.55f * out.y));
        const uint32_t first = tree.AddVertex(root - across, out, {});
        for (const Vec3& corner : {root + across, root + along}) tree.AddVertex(corner, out, {});
        tree.AddFace(first, first + 1, first + 2);
        // The same vertices wound the other way show the leaf from behind, lit as from the front.
        tree.AddFace(first, first + 2, first + 1);
    }
}

/// `detail` runs from 2, for a tree close by, down to 0.
void Broadleaf(MeshBuilder& tree, int detail, const Leaves& leaves, Rng rng) {
    constexpr int kBoughs = 5;
    constexpr Vec3 kFork{0.0f, 2.7f, 0.0f};
    Brush(tree, Surface::Foliage, kBark, kBare).Lathe({{0.22f, -0.1f}, {0.13f, 4.6f}}, 3 + detail, 180.0f);
    // This one ball, from 3.2 to 7.6 high, stands in for the separate clumps, whose highest
    // reaches 6.1 + 1.45 = 7.55.
    if (detail == 0) return Clump(tree, {0, 5.4f, 0}, {2.6f, 2.2f, 2.6f}, 5, 3, leaves, rng);

    List<std::pair<Vec3, Vec3>> clumps{{{0, 6.1f, 0}, {1.7f, 1.45f, 1.7f}}};
    for (int i = 0; i < kBoughs; ++i) {
        const Vec3 out = FromYaw(360.0f * i / kBoughs + rng.Range(-15.0f, 15.0f)) * kForward;
        const Vec3 center = out * rng.Range(1.2f, 1.5f) + kUp * (i % 2 == 0 ? 4.5f : 5.2f);
        clumps.Add({center, Vec3(1.25f, 1.0f, 1.25f) * rng.Range(0.85f, 1.1f)});
        if (detail == 2 && i % 2 == 0) tree.Cylinder(kFork, center, 0.1f, 0.05f, 3, false);
    }
    // A clump makes the same draws at any detail. The tufts wait until all clumps are done, so
    // that their extra draws do not turn or reshape a clump at the closest level.
    for (const auto& [center, radii] : clumps) Clump(tree, center, radii, 3 + 2 * detail, 2 + detail, leaves, rng);
    if (detail < 2) return;
    for (const auto& [center, radii] : clumps) Tufts(tree, center, radii, leaves, rng);
}

/// An arch with a row of drooping leaflets on each side, seen from above and from below.
void Frond(MeshBuilder& tree, float length, float lift, int leaflets) {
    // t runs from 0 at the trunk to 1 at the tip. With a lift of 0.62 the tip is back at the
    // height of the trunk's top; with 0.2 it hangs 0.42 of the length below.
    const auto spine = [&](float t) { return Vec3(0.0f, lift * t - 0.62f * t * t, t * (1.0f - 0.18f * t)) * length; };
    // A leaflet spans two steps and overlaps the next by one. With 3 leaflets the step is 0.25,
    // and the last runs from 0.5 to 1, exactly the tip.
    const float step = 1.0f / static_cast<float>(leaflets + 1);
    for (int i = 0; i < leaflets; ++i) {
        const float t = step * static_cast<float>(i);
        const float reach = 0.2f + 0.42f * std::sin(kPi * (t + step));
        const Vec3 up = Normalize(kUp + kForward * (1.2f * t + 0.3f - lift));
        const uint32_t from = tree.AddVertex(spine(t), up, {});
        const uint32_t to = tree.AddVertex(spine(t + 2.0f * step), up, {});
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 droop(side * reach, -0.7f * reach, 0.0f);
            const uint32_t tip =
                tree.AddVertex(spine(t + step + 0.1f) + droop, Normalize(up + kRight * side * 0.6f), {});
            tree.AddFace(from, to, tip);
            tree.AddFace(to, from, tip);
        }
    }
}

void Palm(MeshBuilder& tree, int detail, Rng rng) {
    constexpr int kFronds[] = {6, 12, 12}, kLeaflets[] = {1, 3, 8};
    constexpr float kLifts[] = {1.0f, 0.2f, 0.62f};
    const Vec3 top(rng.Range(0.3f, 1.1f), rng.Range(7.0f, 8.6f), 0.0f);
    // A quarter of the lean at half the height makes two straight pieces look like a curved trunk.
    const Vec3 bend(top.x * 0.25f, top.y * 0.5f, 0.0f);
    Brush(tree, Surface::Foliage, Color::Hex(0x86705A), {1.0f, 1.0f, 0.0f, 0.0f});
    tree.Cylinder(-kUp * 0.1f, bend + kUp * 0.05f, 0.23f, 0.15f, 3 + detail, false);
    tree.Cylinder(bend, top, 0.15f, 0.13f, 3 + detail, false);
    for (int i = 0; i < kFronds[detail]; ++i) {
        const auto turned = tree.At(top, 360.0f * i / kFronds[detail] + rng.Range(-10.0f, 10.0f));
        const float lift = kLifts[i % std::size(kLifts)];
        Brush(tree, Surface::Foliage, Lerp(kGreen.shaded, kGreen.lit, 0.15f + 0.55f * lift), kBare);
        Frond(tree, rng.Range(3.2f, 3.9f), lift, kLeaflets[detail]);
    }
}

void Cypress(MeshBuilder& tree, int detail) {
    Brush(tree, Surface::Foliage, kDark.lit);
    tree.Lathe({{0.3f, -0.1f}, {1.15f, 1.8f}, {0.85f, 5.0f}, {0, 8.5f}}, 4 + 2 * detail, 180.0f);
    // Recolours everything in the builder, which must therefore hold nothing but this cypress.
    for (MeshBuilder::Vertex& vertex : tree.vertices)
        vertex.color = Lerp(kDark.shaded, kDark.lit, vertex.position.y / 6.0f);
}

void Bush(MeshBuilder& tree, int detail, Rng rng) {
    constexpr Vec3 kCenter{0.0f, 0.45f, 0.0f}, kRadii{1.0f, 0.75f, 1.0f};
    // Some are in flower, which shows from close by.
    const Leaves& flowers = rng.Chance(0.4f) ? kPink : kGreen;
    // The draw for flowers comes first at every detail, even where it goes unused, so that this
    // clump is the same at each.
    Clump(tree, kCenter, kRadii, 4 + 2 * detail, 2 + detail, kGreen, rng);
    if (detail == 2) Tufts(tree, kCenter, kRadii, flowers, rng);
}

}  // namespace

TreeModel GrowTree(TreeKind kind, Rng& rng) {
    // Every level of detail starts from the same numbers, and so is the same tree.
    const Rng seed(rng.Next());
    const auto grow = [&](int detail) {
        MeshBuilder tree;
        switch (kind) {
            case TreeKind::Plane: Broadleaf(tree, detail, kGreen, seed); break;
            case TreeKind::Blossom: Broadleaf(tree, detail, kPink, seed); break;
            case TreeKind::Cypress: Cypress(tree, detail); break;
            case TreeKind::Palm: Palm(tree, detail, seed); break;
            case TreeKind::Bush: Bush(tree, detail, seed); break;
        }
        return tree.Build();
    };
    return {grow(2), {{kMiddleDistance, grow(1)}, {kFarDistance, grow(0)}}};
}

}  // namespace city
