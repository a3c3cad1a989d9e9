/*
 * Hangs strings of pennants and bulbs over streets that have the old town on both sides. Each such
 * street gets two strings, which slant in opposite ways about its middle. A string is a curve
 * sampled at evenly spaced points, from which wire, pennants and bulbs take their places.
 */
#include "art/city/districts/districts.hpp"

namespace city {
namespace {

constexpr int kSpans = 12;
constexpr float kHeight = 7.2f;
constexpr float kSag = 1.1f;
constexpr Color kPennants[] = {Color::Hex(0xE04B45), Color::Hex(0xF5EBD5), Color::Hex(0x22B3A8), Color::Hex(0xFFB020)};

void DrawFestoon(Site& site, const Vec3& from, const Vec3& to) {
    const auto at = [&](float span) {
        const float t = span / kSpans;
        // A parabola: 7.2 m up at both ends, and 7.2 - 4 * 1.1 * 0.25 = 6.1 m in the middle.
        return Lerp(from, to, t) + kUp * (kHeight - 4.0f * kSag * t * (1.0f - t));
    };
    MeshBuilder& mesh = site.details.At((from + to) / 2.0f);
    const auto bothSides = [&](const Vec3& a, const Vec3& b, const Vec3& c) {
        mesh.Triangle(a, b, c);
        mesh.Triangle(c, b, a);
    };
    for (int i = 0; i < kSpans; ++i) {
        const auto span = static_cast<float>(i);
        Brush(mesh, Surface::Plain, kIronwork);
        // The wire is a sliver 5 cm deep, drawn in both windings so that it shows from either
        // side.
        bothSides(at(span), at(span + 1.0f), at(span + 0.5f) - kUp * 0.05f);
        Brush(mesh, Surface::Plain, kPennants[i % std::size(kPennants)], {0.15f, 0.15f, 0.0f, 0.0f});
        bothSides(at(span + 0.35f), at(span + 0.65f), at(span + 0.5f) - kUp * 0.6f);
        Brush(mesh, Surface::Halo, Color::Hex(0xFFE2B0), NightGlow(1.0f)).Billboard(at(span) - kUp * 0.08f, 0.5f);
    }
    site.light.AddPool(GroundPoint(from + to) / 2.0f, 10.0f, kWarmLight, 0.2f);
}

}  // namespace

void DrawFestoons(Site& site) {
    const CityLayout& layout = site.layout;
    for (const Street& street : layout.streets) {
        const Vec3 from = layout.junctions[street.from].position;
        const Vec3 to = layout.junctions[street.to].position;
        const Vec3 middle = (from + to) / 2.0f;
        const Vec3 ahead = Normalize(to - from);
        const Vec3 across = RightOf(ahead) * kBuildingLine;
        // BlockAt may find no block, so null counts as not old.
        const auto isOld = [](const Block* block) { return block && block->district == District::OldTown; };
        if (!isOld(layout.BlockAt(middle - across)) || !isOld(layout.BlockAt(middle + across))) continue;
        DrawFestoon(site, middle - across - ahead * 14.0f, middle + across - ahead * 6.0f);
        DrawFestoon(site, middle - across + ahead * 14.0f, middle + across + ahead * 6.0f);
    }
}

}  // namespace city
