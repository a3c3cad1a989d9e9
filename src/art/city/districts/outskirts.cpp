/*
 * Surrounds the city with what is seen past its limits. DrawOutskirts lines the two sides at
 * high.y and high.x with building rows that copy the blocks opposite, then puts towers and hills
 * farther out in the backdrop mesh. Point pairs run from left to right as seen from the city, and
 * DrawHills relies on that order to turn its slopes inwards. Towers and hills take their variety
 * from site.rng, so the order of the calls affects the result.
 */
#include "art/city/buildings/buildings.hpp"
#include "art/city/districts/districts.hpp"

namespace city {
namespace {

constexpr Color kFarWalls[] = {Color::Hex(0xB9C4D4), Color::Hex(0xD8CDBB), Color::Hex(0x8FA6C2), Color::Hex(0xC4A798)};

/// The row across the street from a block, in that block's manner.
void DrawFacingRow(Site& site, Vec2 left, Vec2 right) {
    const Rect& grid = site.layout.grid;
    // The row lies outside the grid, so its midpoint is pulled to 1 m inside the nearest edge,
    // which lands it in the block opposite. The result of BlockAt is used at once, so a block must
    // exist there.
    const Vec2 inside = glm::clamp((left + right) / 2.0f, grid.min + 1.0f, grid.max - 1.0f);
    switch (site.layout.BlockAt(OnGround(inside))->district) {
        case District::OldTown: DrawRow(site, left, right, 9.5f, DrawTownHouse); break;
        case District::Warehouses:
        case District::Containers:
        case District::DriftLot: DrawRow(site, left, right, 18.0f, DrawWarehouse); break;
        default: DrawRow(site, left, right, 17.0f, DrawApartments);
    }
}

void DrawEdge(Site& site, Vec2 left, Vec2 right) {
    // The edge is cut into equal rows, about one to a block: a length of 3.4 spacings gives 3 rows
    // of 1.13 each. Below half a spacing there are none, and the division by rows is not reached.
    const int rows = RoundToInt(Distance(left, right) / kJunctionSpacing);
    for (int i = 0; i < rows; ++i)
        DrawFacingRow(site, Lerp(left, right, static_cast<float>(i) / rows), Lerp(left, right, (i + 1.0f) / rows));
    // Sorted corners are needed because the second edge runs towards smaller y.
    site.light.Darken(glm::min(left, right), glm::max(left, right), 2.6f, 0.5f);
}

/// The walls of a box beyond the limits that an eye near them can see: none that faces away from them all.
int WallsSeen(Rect limits, const Rect& base) {
    constexpr float kEyeBeyondLimits = 10.0f;  // Metres: a camera behind a car at the railings.
    limits = Grown(limits, kEyeBeyondLimits);
    int walls = box_faces::kWalls;
    if (base.min.x > limits.max.x) walls &= ~box_faces::kRight;
    if (base.max.x < limits.min.x) walls &= ~box_faces::kLeft;
    if (base.min.y > limits.max.y) walls &= ~box_faces::kFront;
    if (base.max.y < limits.min.y) walls &= ~box_faces::kBack;
    return walls;
}

/// Towers scattered over an area, each as a plain box.
void DrawSkyline(Site& site, const Rect& area, int count, float tallest, float shown) {
    MeshBuilder& mesh = site.backdrop.At({});
    for (int i = 0; i < count; ++i) {
        const Vec2 place = area.min + area.Size() * Vec2(site.rng.Value(), site.rng.Value());
        // Heights run from a quarter of the tallest to the full value, and squaring favours low
        // ones: a draw of 0.5 gives 0.4375 of it, or about 66 m when the tallest is 150.
        const float height = tallest * (0.25f + 0.75f * Square(site.rng.Value()));
        const Rect base = Grown({place, place}, site.rng.Range(11.0f, 20.0f));
        Brush(mesh, Surface::Skyline, site.Pick(kFarWalls), {shown, 1.0f, site.rng.Range(0, 200), 0.0f});
        Stand(mesh, base, kSeaLevel, height, WallsSeen(site.layout.limits, base));
        if (height > tallest / 2.0f) {
            // Taller towers get a narrower top. The base is at least 22 m wide, so 12 m or more
            // remains after 5 m is taken off each side.
            const Rect top = Grown(base, -5.0f);
            Stand(mesh, top, height, height * 1.15f, WallsSeen(site.layout.limits, top));
        }
    }
}

/// A range of hills between two points, from left to right as seen from the city, sinking into the sea at its ends.
void DrawHills(Site& site, Vec2 left, Vec2 right, float height, float shown) {
    constexpr int kPeaks = 22;
    const Vec2 along = Normalize(right - left);
    const Vec2 towardsCity(along.y, -along.x);
    MeshBuilder& mesh = Brush(site.backdrop.At({}), Surface::Skyline, Color::Hex(0x5C8A70), {shown, 0.0f, 0.0f, 0.0f});
    const float phase = site.rng.Range(0.0f, 10.0f);
    Vec3 previousRidge = OnGround(left, kSeaLevel), previousFoot = previousRidge;
    for (int i = 1; i <= kPeaks; ++i) {
        const float t = static_cast<float>(i) / kPeaks;
        // The square root of the sine makes a broad dome that is zero at both ends. The max
        // matters at t = 1, where rounding can leave the sine just below zero and the root would
        // be NaN. At mid-range the last factor spans 0.5 to 1.04, so a height of 200 gives peaks
        // of 100 to 208.
        const float rise = height * std::sqrt(std::max(std::sin(kPi * t), 0.0f)) *
                           (0.7f + 0.2f * std::sin(t * 13.0f + phase) + 0.14f * site.rng.Value());
        const Vec3 ridge = OnGround(Lerp(left, right, t), kSeaLevel + rise);
        const Vec3 foot = OnGround(Lerp(left, right, t) + towardsCity * rise * site.rng.Range(1.2f, 1.8f), kSeaLevel);
        // Two triangles fill the slope between this step and the last. Their winding follows the
        // left to right order, and the far side of the range is not drawn.
        mesh.Triangle(previousFoot, previousRidge, foot);
        mesh.Triangle(previousRidge, ridge, foot);
        previousRidge = ridge;
        previousFoot = foot;
    }
}

}  // namespace

void DrawOutskirts(Site& site) {
    const auto [low, high] = site.layout.limits;
    DrawEdge(site, {low.x, high.y}, high);
    DrawEdge(site, high, {high.x, low.y});

    DrawSkyline(site, {{low.x + 40.0f, high.y + 60.0f}, high + 260.0f}, 60, 150.0f, 0.5f);
    DrawSkyline(site, {{high.x + 60.0f, low.y + 40.0f}, {high.x + 300.0f, high.y}}, 50, 120.0f, 0.5f);
    DrawHills(site, {low.x - 400.0f, high.y + 450.0f}, high + Vec2(500.0f, 450.0f), 200.0f, 0.3f);
    DrawHills(site, high + 520.0f, {high.x + 520.0f, low.y - 650.0f}, 170.0f, 0.3f);
    // The far side of the bay.
    DrawSkyline(site, {{high.x + 150.0f, low.y - 520.0f}, {high.x + 300.0f, low.y - 120.0f}}, 34, 110.0f, 0.5f);
    DrawHills(site, {high.x - 100.0f, low.y - 900.0f}, low - Vec2(100.0f, 800.0f), 70.0f, 0.32f);
    DrawHills(site, {low.x - 800.0f, low.y + 350.0f}, {low.x - 500.0f, high.y + 450.0f}, 110.0f, 0.32f);
}

}  // namespace city
