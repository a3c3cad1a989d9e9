#include "art/city/districts/districts.hpp"

namespace city {
namespace {

void DrawBarrier(Site& site, const Rect& area, const Color& stripe) {
    constexpr float kHeight = 1.0f;
    MeshBuilder& mesh = site.buildings.Near(OnGround(area.Center()));
    Taper(Brush(mesh, Surface::Plain, stripe, {0.0f, 0.06f, 0.25f, 1.0f}), OutlineOf(area), kPavingLevel,
          OutlineOf(Grown(area, -0.22f)), kHeight);
    site.Occupy(area, kHeight + 0.4f);
}

/// The rubber of a car that slid round part of a circle, fading in and out.
void DrawSkid(MeshBuilder& mesh, const Vec3& center, Rng& rng) {
    constexpr int kSegments = 16;
    constexpr float kHalfTyre = 0.15f, kTrack = 1.5f;
    const float start = rng.Range(0.0f, 360.0f), sweep = rng.Range(130.0f, 250.0f);
    const float radius = rng.Range(7.0f, 21.0f), widening = rng.Range(-2.0f, 5.0f);
    for (const float wheel : {0.0f, kTrack}) {
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (int i = 0; i <= kSegments; ++i) {
            const float t = static_cast<float>(i) / kSegments;
            mesh.color = Color::Hex(0x101014, 0.5f * std::sin(kPi * t));
            const Vec3 out = FromYaw(start + sweep * t) * kForward;
            for (const float edge : {-kHalfTyre, kHalfTyre})
                mesh.AddVertex(center + out * (radius + widening * t + wheel + edge), kUp, {});
        }
        for (uint32_t i = first; i + 2 < mesh.vertices.size(); i += 2) mesh.AddFace(i, i + 1, i + 3, i + 2);
    }
}

}  // namespace

void DrawContainerYard(Site& site, const Block& block) {
    const Rect yard = Grown(block.bounds, -kSetBack);
    for (const Rect& wall : WallsAround(site.layout, yard, 0.7f)) DrawBarrier(site, wall, Color::Hex(0xD9A12E));
    site.solids.boxes.Add({OnGround(yard.min + 0.7f), OnGround(yard.max - 0.7f, kContainerSize.y * 2.0f)});

    const Rect stacks = Grown(yard, -1.2f);
    const Vec2 count = glm::floor(stacks.Size() / Vec2(kContainerSize.x - 0.2f, kContainerSize.z + 0.5f));
    const Vec2 pitch = stacks.Size() / count;
    for (float column = 0; column < count.x; ++column) {
        for (float row = 0; row < count.y; ++row) {
            const float fromEdge = std::min(row, count.y - 1.0f - row);
            if (fromEdge > 2.0f && static_cast<int>(row) % 4 == 3) continue;
            const Vec3 foot = OnGround(stacks.min + pitch * (Vec2(column, row) + 0.5f));
            MeshBuilder& mesh = site.buildings.Near(foot);
            const auto placed = mesh.At(foot, {}, {std::min((pitch.x - 0.4f) / kContainerSize.x, 1.0f), 1.0f, 1.0f});
            for (int level = site.rng.Range(0, fromEdge == 0.0f ? 2 : 4); level >= 0; --level) {
                DrawContainer(site, mesh, kUp * (kContainerSize.y * static_cast<float>(level)),
                              fromEdge < 2.0f && site.rng.Chance(0.5f));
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
    const Vec2 half = lot.Size() / 2.0f - 0.35f;
    for (float yaw = 0.0f; yaw < 360.0f; yaw += 45.0f) {
        const Vec2 side = glm::round(GroundPoint(FromYaw(yaw) * kForward));
        DrawFloodlight(site, OnGround(lot.Center() + side * half), lot.Center() + side * half * 0.66f, 40.0f,
                       Color::Hex(0xCFE2FF));
    }

    MeshBuilder& mesh = site.ground.Near(center);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 pivot = center + kRight * (side * kDriftPivotOffset);
        const Color color = side < 0.0f ? kNeons[0] : kNeons[1];
        Brush(mesh, Surface::Paint, color.WithAlpha(0.75f)).Disc(pivot, 4.2f, 24);
        mesh.Disc(pivot, 22.0f, 48, 21.5f);
        site.light.AddPool(GroundPoint(pivot), 24.0f, color, 0.5f);
        for (int i = 0; i < 7; ++i) DrawSkid(mesh, pivot, site.rng);
    }
    for (const float yaw : {0.0f, 180.0f}) {
        const auto lying = mesh.At(center - FromYaw(yaw) * kForward * 38.0f, FromEuler(90.0f, yaw, 0.0f));
        site.lettering.Write(Brush(mesh, Surface::Letters, kRoadPaint.WithAlpha(0.6f)), "PIER 9", {}, 11.0f);
    }
}

}  // namespace city
