/*
 * Paints one city street at three times of day, from back to front: sky, far towers, road, near
 * buildings, kerb, lamps, palm and car. The three entry points differ just in the Hour they pass,
 * which holds the colours, the place of the sun or moon and how far lights show. The sky, the far
 * towers and the near buildings have a fixed seed each, and their draws do not depend on the Hour,
 * so on the same rect the same buildings stand in all three pictures.
 */
#include "art/brand/brand.hpp"
#include "art/menu/picture_internal.hpp"
#include "engine/core/random.hpp"

namespace art {
namespace {

constexpr float kStreetLevel = 124.0f;

struct Hour {
    Color zenith;
    Color horizon;
    Color disc;
    Vec2 discPlace;  ///< Of the sun or the moon; x is a share of the half width.
    float discRadius;
    Color farTowers;
    std::array<Color, 3> nearTowers;
    Color window;
    float litWindows;  ///< Their share.
    Color road;
    Color cloud;
    float darkness;  ///< 0..1: how much stars, signs and lamps show.
};

constexpr Hour kDay{
    .zenith = Color::Hex(0x2A86DE),
    .horizon = Color::Hex(0xFFE6BC),
    .disc = Color::Hex(0xFFF8E0),
    .discPlace = {0.6f, 238.0f},
    .discRadius = 20.0f,
    .farTowers = Color::Hex(0x9CB8D8),
    .nearTowers = {Color::Hex(0xF0D2A8), Color::Hex(0xD98462), Color::Hex(0x4F8FB0)},
    .window = Color::Hex(0x27476E),
    .litWindows = 1.0f,
    .road = Color::Hex(0x4A5570),
    .cloud = Color::Hex(0xFFFFFF, 0.85f),
    .darkness = 0.0f,
};

// The big sun sits low behind the roofs. Its disc spans 192 - 44 = 148 to 236. At half the half
// width SkylineAt gives 0.3, so the far towers there end between 124 + 80 * 0.3 = 148 and 124 +
// 160 * 0.3 = 172, masts aside.
constexpr Hour kDusk{
    .zenith = Color::Hex(0x4B3A8E),
    .horizon = Color::Hex(0xFFA050),
    .disc = Color::Hex(0xFFE9B0),
    .discPlace = {0.5f, 192.0f},
    .discRadius = 44.0f,
    .farTowers = Color::Hex(0xA85A78),
    .nearTowers = {Color::Hex(0x3A2A5C), Color::Hex(0x2E2450), Color::Hex(0x472F62)},
    .window = kLampLight,
    .litWindows = 0.35f,
    .road = Color::Hex(0x2A2244),
    .cloud = Color::Hex(0xFFB48C, 0.4f),
    .darkness = 0.5f,
};

constexpr Hour kNight{
    .zenith = Color::Hex(0x08122F),
    .horizon = Color::Hex(0x3F4A9C),
    .disc = Color::Hex(0xE9F0FF),
    .discPlace = {0.6f, 250.0f},
    .discRadius = 15.0f,
    .farTowers = Color::Hex(0x28346E),
    .nearTowers = {Color::Hex(0x141C40), Color::Hex(0x1A2450), Color::Hex(0x101838)},
    .window = kLampLight,
    .litWindows = 0.5f,
    .road = Color::Hex(0x171F42),
    .cloud = Color::Hex(0x5A6CB0, 0.25f),
    .darkness = 1.0f,
};

void PaintSky(const Easel& easel, const Hour& hour) {
    constexpr int kStars = 36;
    easel.Band(kStreetLevel, Easel::kHeight, hour.horizon, hour.zenith);
    Rng rng(2);
    for (int star = 0; star < kStars; ++star) {
        const float x = rng.Range(-easel.halfWidth, easel.halfWidth);
        // One draw sets both height and strength, so stars fade out towards the roofs. Darkness is
        // squared to hold them back at dusk: a star half way up gets 0.5 * 0.25 = 0.125 there, 0.5
        // at night and 0 by day.
        const float height = rng.Value();
        easel.painter.Circle({x, Lerp(210.0f, Easel::kHeight, height)}, 0.8f,
                             kWhite.WithAlpha(height * Square(hour.darkness)));
    }

    const Vec2 disc(hour.discPlace.x * easel.halfWidth, hour.discPlace.y);
    easel.painter.Circle(disc, hour.discRadius * 1.8f, hour.disc.WithAlpha(0.35f), hour.discRadius * 2.6f);
    easel.painter.Circle(disc, hour.discRadius, hour.disc);
    for (const Vec2 cloud : {Vec2(20.0f, 268.0f), Vec2(150.0f, 214.0f), Vec2(-170.0f, 280.0f)}) {
        easel.Shape({cloud, cloud + Vec2(8, 6), cloud + Vec2(20, 6), cloud + Vec2(28, 12), cloud + Vec2(44, 12),
                     cloud + Vec2(52, 5), cloud + Vec2(66, 5), cloud + Vec2(74, 0)},
                    hour.cloud);
    }
}

/// Downtown is on the left; the right stays low, for the sky.
float SkylineAt(const Easel& easel, float x) {
    // The edges run from right to left, so the value falls as x grows: 1 from -0.45 of the half
    // width leftwards, 0.65 at -0.05 and 0.3 from 0.35 rightwards.
    return Lerp(0.3f, 1.0f, SmoothStep(0.35f, -0.45f, x / easel.halfWidth));
}

void PaintFarTowers(const Easel& easel, const Hour& hour) {
    Rng rng(4);
    for (float x = -easel.halfWidth; x < easel.halfWidth;) {
        const float width = rng.Range(18.0f, 32.0f);
        const float height = rng.Range(80.0f, 160.0f) * SkylineAt(easel, x);
        // One unit wider than its step, so neighbours overlap and no sky shows in a seam.
        easel.Block({x, kStreetLevel}, {width + 1.0f, height}, hour.farTowers);
        if (rng.Chance(0.35f)) easel.Block({x + width / 2.0f, kStreetLevel}, {1.4f, height + 14.0f}, hour.farTowers);
        x += width;
    }
}

void PaintBuilding(const Easel& easel, const Hour& hour, const Rect& wall, Color stone, Rng& rng) {
    constexpr Vec2 kPitch{8.0f, 10.0f};
    constexpr Vec2 kPane{4.0f, 5.5f};
    constexpr float kShopHeight = 14.0f;
    constexpr std::array kSigns = {brand::kTeal, Color::Hex(0xFF4D8E), brand::kAmber};

    const Vec2 size = wall.Size();
    easel.Block(wall.min, size, stone);
    easel.Block(wall.min, {4.0f, size.y}, stone.Scaled(0.78f));
    easel.Block({wall.min.x - 1.0f, wall.max.y - 1.0f}, {size.x + 2.0f, 3.0f}, stone.Scaled(1.12f));
    for (float y = kShopHeight + 4.0f; y + kPitch.y < size.y; y += kPitch.y) {
        for (float x = kPitch.x; x + kPane.x + 2.0f < size.x; x += kPitch.x) {
            // Both numbers are drawn for dark panes too. Skipping a draw for an unlit pane would
            // shift the sequence, and the later buildings would differ between day and night.
            const float strength = rng.Range(0.5f, 1.0f);
            if (rng.Value() < hour.litWindows)
                easel.Block(wall.min + Vec2(x, y), kPane, hour.window.WithAlpha(strength));
        }
    }

    const Color sign = kSigns.at(rng.Range(0, static_cast<int>(kSigns.size())));
    const Rect awning{wall.min + Vec2(7.0f, 10.0f), wall.min + Vec2(size.x - 4.0f, 13.0f)};
    easel.Block(wall.min + Vec2(8.0f, 0.0f), {size.x - 13.0f, 10.0f}, hour.window.WithAlpha(0.55f));
    easel.painter.Box({awning.min - 3.0f, awning.max + 3.0f},
                      {.color = sign.WithAlpha(0.5f * hour.darkness), .radius = 4.0f, .softness = 10.0f});
    easel.painter.Box(awning, {.color = sign, .radius = 1.0f});
    // Its streak on the wet road.
    easel.painter.Box({{awning.min.x, kStreetLevel - 64.0f}, {awning.max.x, kStreetLevel - 5.0f}},
                      {.color = sign.WithAlpha(0.22f * hour.darkness), .gradient = kFadeDown, .softness = 6.0f});
}

void PaintStreetLamp(const Easel& easel, const Hour& hour, float x) {
    const Vec2 head(x - 14.0f, kStreetLevel + 62.0f);
    // The cone ends 66 below the head, which is 4 below street level, at the lower edge of the
    // kerb strip. It is painted before the post, which stays crisp on top.
    easel.Shape({head + Vec2(-4, 0), head + Vec2(4, 0), head + Vec2(26, -66), head + Vec2(-26, -66)},
                kLampLight.WithAlpha(0.3f * hour.darkness), kFadeDown);
    easel.painter.Polyline(std::array{Vec2(x, kStreetLevel - 2.0f), Vec2(x, head.y - 3.0f), head + Vec2(9, 2), head},
                           2.0f, Color::Hex(0x121A30));
    easel.painter.Line(head + Vec2(-4, -1), head + Vec2(3, -1), 2.2f, kLampLight);
}

void PaintCity(const Easel& easel, const Hour& hour) {
    PaintSky(easel, hour);
    PaintFarTowers(easel, hour);
    // The road must come before the buildings, since PaintBuilding lays the streak of its sign on
    // it.
    easel.Band(0.0f, kStreetLevel, hour.road.Scaled(0.6f), hour.road);

    Rng rng(8);
    size_t count = 0;
    for (float x = -easel.halfWidth - 6.0f; x < easel.halfWidth; ++count) {
        // The draw is the number of window columns: 4 gives a width of 40, with panes at 8, 16, 24
        // and 32 and a margin of 4 after the last.
        const float width = 8.0f * static_cast<float>(rng.Range(4, 7)) + 8.0f;
        // The floor of 30 leaves room for one row of windows above the shop, since 18 + 10 < 30.
        const float height = std::max(rng.Range(70.0f, 140.0f) * SkylineAt(easel, x), 30.0f);
        const Rect wall{{x, kStreetLevel}, {x + width, kStreetLevel + height}};
        PaintBuilding(easel, hour, wall, hour.nearTowers.at(count % hour.nearTowers.size()), rng);
        x += width + rng.Range(0.0f, 7.0f);
    }

    easel.Band(kStreetLevel - 4.0f, kStreetLevel, hour.road.Scaled(1.3f), hour.road.Scaled(1.7f));
    for (const float share : {-0.62f, 0.9f}) PaintStreetLamp(easel, hour, share * easel.halfWidth);
    // Doubled, so that dusk, at 0.5, already gives the full dark colour.
    PaintPalm(easel.painter.Moved({-0.14f * easel.halfWidth, kStreetLevel - 2.0f}, 0.0f, 0.8f),
              Lerp(Color::Hex(0x1E6B52), Color::Hex(0x0B1428), hour.darkness * 2.0f));

    const Vec2 car(0.36f * easel.halfWidth, kStreetLevel - 22.0f);
    easel.painter.Box({car - Vec2(76.0f, 4.0f), car + Vec2(76.0f, 4.0f)},
                      {.color = kBlack.WithAlpha(0.5f), .radius = 4.0f, .softness = 6.0f});
    for (const Vec2 streak : {Vec2(-150.0f, 14.0f), Vec2(-185.0f, 24.0f), Vec2(-135.0f, 34.0f)}) {
        easel.painter.Box({car + streak, car + Vec2(-80.0f, streak.y + 1.6f)},
                          {.color = kWhite.WithAlpha(0.7f), .gradient = {kWhite.WithAlpha(0.0f), kWhite, true}});
    }
    brand::PaintCar(easel.painter.Moved(car, 0.0f, 0.88f), {}, 0.0f);
}

}  // namespace

// The foot is at the origin and the trunk leans right; a caller places, turns and sizes the palm
// through the painter.
void PaintPalm(const Painter& painter, Color color) {
    constexpr Vec2 kCrown{7.0f, 78.0f};
    constexpr std::array<Vec2, 6> kFrond = {{{0, 0}, {10, 8}, {22, 8}, {34, -3}, {22, 2}, {11, 2}}};

    painter.Polyline(std::array{Vec2(), Vec2(1, 30), Vec2(3, 56), kCrown}, 4.0f, color);
    for (const float side : {1.0f, -1.0f}) {
        // Copied afresh for each side, so the mirroring starts from the same shape. The angle
        // changes sign as well, which makes the left fronds mirror the right ones.
        std::array<Vec2, kFrond.size()> frond = kFrond;
        for (Vec2& corner : frond) corner.x *= side;
        for (const float droop : {-48.0f, -8.0f, 34.0f}) painter.Moved(kCrown, droop * side).Polygon(frond, color);
    }
}

void PaintCityByDay(const Painter& painter, const Rect& rect) { PaintCity({painter, rect}, kDay); }

void PaintCityAtDusk(const Painter& painter, const Rect& rect) { PaintCity({painter, rect}, kDusk); }

void PaintCityByNight(const Painter& painter, const Rect& rect) { PaintCity({painter, rect}, kNight); }

}  // namespace art
