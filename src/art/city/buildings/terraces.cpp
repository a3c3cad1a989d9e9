/*
 * Lines a block with buildings that touch. DrawTerraces puts a lot on each corner and lets DrawRow
 * fill the stretch between two of them; the maker that is passed in draws the houses. The ring is
 * made solid once, at the end, as a single shape.
 */
#include "art/city/buildings/buildings.hpp"

namespace city {
namespace {

constexpr float kRowDepth = 13.0f;
constexpr float kCornerLot = 15.0f;
constexpr float kSolidHeight = 14.0f;

/// To the left of somebody walking along a front from its left end to its right: into the block.
Vec2 Inwards(Vec2 along) { return {-along.y, along.x}; }

}  // namespace

void DrawRow(Site& site, Vec2 left, Vec2 right, float width, BuildingMaker maker) {
    const Vec2 back = Inwards(Normalize(right - left)) * kRowDepth;
    const int count = std::max(RoundToInt(Distance(left, right) / (width * site.rng.Range(0.85f, 1.25f))), 1);
    Vec2 from = left;
    for (int i = 1; i <= count; ++i) {
        // A joint shifts by at most 0.12 of a lot, so neighbours cannot cross and a lot keeps at
        // least 0.76 of the average width. The last has no shift, so the row ends exactly at
        // `right`.
        const float uneven = i < count ? site.rng.Range(-0.12f, 0.12f) : 0.0f;
        const Vec2 to = Lerp(left, right, (static_cast<float>(i) + uneven) / static_cast<float>(count));
        maker(site, {{from, to, to + back, from + back}});
        from = to;
    }
}

void DrawTerraces(Site& site, const Block& block, float width, BuildingMaker maker) {
    const Outline corners = OutlineOf(block.Plot());
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 corner = corners[i];
        const Vec2 next = corners[(i + 1) % corners.size()];
        const Vec2 along = Normalize(next - corner);
        const Vec2 inwards = Inwards(along);
        // Five corners, ordered so that the first three sides face the street: one street, the
        // cut, the other street.
        maker(site, {{corner + inwards * kCornerLot, corner + inwards * kCornerCut, corner + along * kCornerCut,
                      corner + along * kCornerLot, corner + (along + inwards) * kCornerLot},
                     3});
        // Needs plot sides longer than two corner lots, 30 m, or the row would run backwards.
        DrawRow(site, corner + along * kCornerLot, next - along * kCornerLot, width, maker);
    }
    site.Occupy(OutlineOf(block.Plot(), kCornerCut), kSolidHeight);
}

}  // namespace city
