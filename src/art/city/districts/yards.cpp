/*
 * Draws the container yard and the drift lot, each ringed with tapered barriers inside its block.
 * The yard first chooses every stack and then draws it twice, in full for the near builder and
 * with fewer faces for the far one. The lot lays painted circles, skid marks and lettering just
 * above the ground and lights them from its rim.
 */
#include "art/city/districts/districts.hpp"

namespace city {
namespace {

void DrawBarrier(Site& site, const Rect& area, const Color& stripe) {
    constexpr float kHeight = 1.0f;
    MeshBuilder& mesh = site.buildings.At(OnGround(area.Center()));
    // The top is 0.22 m narrower on each side, so a 0.7 m wall ends 0.26 m wide. An area less than
    // 0.44 m across would turn inside out.
    Taper(Brush(mesh, Surface::Plain, stripe, {0.0f, 0.06f, 0.25f, 1.0f}), OutlineOf(area), kPavingLevel,
          OutlineOf(Grown(area, -0.22f)), kHeight);
    site.Occupy(area, kHeight + 0.4f);
}

/// The rubber of a car that slid round part of a circle, fading in and out.
void DrawSkid(MeshBuilder& mesh, const Vec3& center, Rng& rng) {
    constexpr int kSegments = 16;
    constexpr float kHalfTyre = 0.15f, kTrack = 1.5f;
    const float start = rng.Range(0.0f, 360.0f), sweep = rng.Range(130.0f, 250.0f);
    // With the widening, the wheels and half a tyre counted in, a mark stays between 4.85 and
    // 27.65 m from the centre.
    const float radius = rng.Range(7.0f, 21.0f), widening = rng.Range(-2.0f, 5.0f);
    for (const float wheel : {0.0f, kTrack}) {
        // The mesh already holds other vertices, the first wheel's among them, so the faces below
        // have to start from here.
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (int i = 0; i <= kSegments; ++i) {
            const float t = static_cast<float>(i) / kSegments;
            // The sine is 0 at both ends and 1 halfway, so the rubber is at most half opaque. The
            // mesh's colour stays changed afterwards, and callers must set their brush again.
            mesh.color = Color::Hex(0x101014, 0.5f * std::sin(kPi * t));
            const Vec3 out = FromYaw(start + sweep * t) * kForward;
            for (const float edge : {-kHalfTyre, kHalfTyre})
                mesh.AddVertex(center + out * (radius + widening * t + wheel + edge), kUp, {});
        }
        // Vertices come in pairs, inner edge then outer, and each face joins one pair to the next.
        // Seventeen pairs make 16 faces, and the bound stops before the last pair, which has no
        // successor.
        for (uint32_t i = first; i + 2 < mesh.vertices.size(); i += 2) mesh.AddFace(i, i + 1, i + 3, i + 2);
    }
}

}  // namespace

void DrawContainerYard(Site& site, const Block& block) {
    const Rect yard = Grown(block.bounds, -kSetBack);
    for (const Rect& wall : WallsAround(site.layout, yard, 0.7f)) DrawBarrier(site, wall, Color::Hex(0xD9A12E));
    // One solid covers the whole inside from the barriers' inner edges, lanes included. It is two
    // containers high whatever the stacks above it are.
    site.solids.boxes.Add({OnGround(yard.min + 0.7f), OnGround(yard.max - 0.7f, kContainerSize.y * 2.0f)});

    const Rect stacks = Grown(yard, -1.2f);
    // Rounds down to whole slots, then the pitch spreads them over the full area: room for 10.5
    // slots gives 10, each 5% larger.
    const glm::ivec2 count(glm::floor(stacks.Size() / Vec2(kContainerSize.x - 0.2f, kContainerSize.z + 0.5f)));
    const Vec2 pitch = stacks.Size() / Vec2(count);
    // Each stack's containers from the top down; the lanes between them are empty.
    std::vector<std::vector<ContainerLook>> stacked(static_cast<size_t>(count.x * count.y));
    const auto index = [&](int column, int row) {
        return static_cast<size_t>(column) * static_cast<size_t>(count.y) + static_cast<size_t>(row);
    };
    // Null outside the grid, so stacks at the border have no neighbour there and keep those faces.
    const auto at = [&](int column, int row) -> const std::vector<ContainerLook>* {
        const bool inside = column >= 0 && column < count.x && row >= 0 && row < count.y;
        return inside ? &stacked[index(column, row)] : nullptr;
    };
    // All stacks are chosen before the drawing starts, because drawing looks at neighbours on four
    // sides, including ones that come later in the loops.
    for (int column = 0; column < count.x; ++column) {
        for (int row = 0; row < count.y; ++row) {
            const int fromEdge = std::min(row, count.y - 1 - row);
            // With 12 rows, rows 3 and 7 stay empty as lanes, while row 11 is at the edge and is
            // filled.
            if (fromEdge > 2 && row % 4 == 3) continue;
            auto& stack = stacked[index(column, row)];
            // The outermost rows are kept lower. The edge test comes before the chance, so inner
            // rows draw no random number for it.
            for (int level = site.rng.Range(0, fromEdge == 0 ? 2 : 4); level >= 0; --level)
                stack.push_back(PickContainer(site, fromEdge < 2 && site.rng.Chance(0.5f)));
        }
    }
    // A side that faces another stack's container across the narrow gap between them, with a container above each of
    // the two, shows only from close by, along the gap: from above, the gap shows no deeper than its width. So the far
    // version of the yard leaves such sides out, and the names too.
    namespace faces = box_faces;
    const std::pair<int, glm::ivec2> sides[] = {
        {faces::kLeft, {-1, 0}}, {faces::kRight, {1, 0}}, {faces::kBack, {0, -1}}, {faces::kFront, {0, 1}}};
    for (int column = 0; column < count.x; ++column) {
        for (int row = 0; row < count.y; ++row) {
            const std::vector<ContainerLook>& stack = *at(column, row);
            const Vec3 foot = OnGround(stacks.min + pitch * (Vec2(column, row) + 0.5f));
            // A slot may be up to 0.2 m shorter than a container. Shrinking the length keeps at
            // least 0.4 m between neighbours, and the cap of 1 never lengthens one.
            const Vec3 scale(std::min((pitch.x - 0.4f) / kContainerSize.x, 1.0f), 1.0f, 1.0f);
            MeshBuilder& near = site.buildings.Near(foot);
            MeshBuilder& far = site.buildings.Far(foot);
            const auto placed = near.At(foot, {}, scale);
            const auto placedFar = far.At(foot, {}, scale);
            for (size_t i = 0; i < stack.size(); ++i) {
                const size_t level = stack.size() - 1 - i;
                const Vec3 bottom = kUp * (kContainerSize.y * static_cast<float>(level));
                int farFaces = faces::kNoBottom;
                for (const auto& [face, step] : sides) {
                    const std::vector<ContainerLook>* next = at(column + step.x, row + step.y);
                    // Index 0 is the top container and always keeps its sides. At level 1, a
                    // neighbour of three containers hides the side, but one of two doesn't, having
                    // nothing above that level.
                    if (i > 0 && next && next->size() > level + 1) farFaces &= ~face;
                }
                DrawContainer(site, near, bottom, stack[i]);
                // Passes on the paint alone, which drops the name.
                DrawContainer(site, far, bottom, {stack[i].paint}, farFaces);
            }
        }
    }
    site.light.Darken(stacks.min, stacks.max, 2.5f, 0.5f);
    for (const Vec2 corner : OutlineOf(Grown(yard, -0.5f)))
        DrawFloodlight(site, OnGround(corner), corner + Normalize(corner - yard.Center()), 20.0f, Color::Hex(0xD6ECFF));
}

void DrawDriftLot(Site& site, const Block& block) {
    const Rect lot = block.Plot();
    for (const Rect& wall : WallsAround(site.layout, lot, 0.7f)) DrawBarrier(site, wall, Color::Hex(0xD6453A));
    const Vec3 center = OnGround(lot.Center(), kPaintLevel);
    // Half of the 0.7 m barrier, so the floodlights stand on its middle line.
    const Vec2 half = lot.Size() / 2.0f - 0.35f;
    for (float yaw = 0.0f; yaw < 360.0f; yaw += 45.0f) {
        // Rounding turns the diagonal (0.71, 0.71) into (1, 1), so the eight lights fall on the
        // corners and the middles of the sides of a rectangle, not on a circle.
        const Vec2 side = glm::round(GroundPoint(FromYaw(yaw) * kForward));
        DrawFloodlight(site, OnGround(lot.Center() + side * half), lot.Center() + side * half * 0.66f, 40.0f,
                       Color::Hex(0xCFE2FF));
    }

    MeshBuilder& mesh = site.ground.At(center);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 pivot = center + kRight * (side * kDriftPivotOffset);
        const Color color = side < 0.0f ? kNeons[0] : kNeons[1];
        Brush(mesh, Surface::Paint, color.WithAlpha(0.75f)).Disc(pivot, 4.2f, 24);
        // An outer radius of 22 and an inner one of 21.5 leave a ring half a metre wide, in the
        // brush of the disc before it.
        mesh.Disc(pivot, 22.0f, 48, 21.5f);
        site.light.AddPool(GroundPoint(pivot), 24.0f, color, 0.5f);
        // Comes after the disc and the ring, because the skids overwrite the mesh's colour.
        for (int i = 0; i < 7; ++i) DrawSkid(mesh, pivot, site.rng);
    }
    for (const float yaw : {0.0f, 180.0f}) {
        // Tips the text onto its back with its top towards the middle, so each copy reads upright
        // from its own end of the lot.
        const auto lying = mesh.At(center - FromYaw(yaw) * kForward * 38.0f, FromEuler(90.0f, yaw, 0.0f));
        site.lettering.Write(Brush(mesh, Surface::Letters, kRoadPaint.WithAlpha(0.6f)), "PIER 9", {}, 11.0f);
    }
}

}  // namespace city
