/*
 * Paints a dusk harbour and a car in profile from simple shapes, as a function of the time or
 * distance passed in, with no state kept between frames. PaintHarbour puts its origin at the
 * middle of the waterline and works from back to front: sky, two rows of towers, dock, water, then
 * the near quay about an origin of its own. Each random layout starts from a fixed seed, so stars,
 * towers and containers stay put from frame to frame while the view is the same.
 */
#include "art/brand/brand.hpp"
#include "engine/core/random.hpp"

namespace brand {
namespace {

// The picture is designed about the middle of its waterline, and reaches as far to each side as the screen does.
constexpr float kWaterDepth = 370.0f;  ///< From the waterline to the bottom edge.
constexpr float kDuskHeight = 330.0f;
// The disc has a radius of 92 about a centre 46 above the waterline, so it reaches 46 below it;
// the water, painted later, covers that part.
constexpr Vec2 kSun{250.0f, 46.0f};

constexpr Color kDusk = Color::Hex(0x35427A);
constexpr Color kHorizon = Color::Hex(0xF0895A);
constexpr Color kFarTowers = Color::Hex(0x4A4574);
constexpr Color kNearTowers = Color::Hex(0x1D2748);
constexpr Color kSteel = Color::Hex(0x111A31);
constexpr Color kLamp = Color::Hex(0xFFD27A);
constexpr Color kBeacon = Color::Hex(0xFF4D5E);

void Block(const Painter& painter, Vec2 corner, Vec2 size, Color color) {
    painter.Box({corner, corner + size}, {.color = color});
}

void Band(const Painter& painter, const Rect& rect, Color top, Color bottom) {
    painter.Box(rect, {.gradient = {top, bottom}});
}

float Pulse(float seconds, float rate, float phase) { return 0.5f + 0.5f * std::sin(seconds * rate + phase); }

void PaintSky(const Painter& painter, const Rect& view, float seconds) {
    constexpr int kStars = 90;

    // In bands along a curve, since two straight blends would meet in a visible crease.
    constexpr int kBands = 16;
    // `t` is 0 at the waterline and 1 at the top. Both blends have their edges in falling order,
    // so they grow towards the water: the horizon's colour is absent above 0.75 and strongest at
    // 0.
    const auto shade = [](float t) {
        return Lerp(Lerp(kNight, kDusk, SmoothStep(1.1f, 0.15f, t)), kHorizon, Square(SmoothStep(0.75f, -0.1f, t)));
    };
    for (int band = 0; band < kBands; ++band) {
        const float low = static_cast<float>(band) / kBands;
        const float high = static_cast<float>(band + 1) / kBands;
        // Each band starts 2 units low, so that it overlaps the one beneath and no gap can open
        // between them.
        Band(painter, {{view.min.x, low * view.max.y - 2.0f}, {view.max.x, high * view.max.y}}, shade(high),
             shade(low));
    }

    Rng rng(1);
    for (int i = 0; i < kStars; ++i) {
        const float x = rng.Range(view.min.x, view.max.x);
        const float height = rng.Value();
        const float size = rng.Range(1.0f, 2.2f);
        // `height` also scales the light, so stars fade out towards the horizon: at 0 they are
        // invisible, at 1 they vary between 0.35 and 0.8. The index as phase keeps them from
        // twinkling together.
        const float light = height * Lerp(0.35f, 0.8f, Pulse(seconds, 2.0f, static_cast<float>(i)));
        painter.Circle({x, Lerp(kDuskHeight, view.max.y, height)}, size, kPaper.WithAlpha(light));
    }
    painter.Circle(kSun, 170.0f, kAmber.WithAlpha(0.45f), 320.0f);
    painter.Circle(kSun, 92.0f, Color::Hex(0xFFE0A3));
}

// Scatters lit panes over a centred grid. It draws from the caller's generator, so changing the
// number of draws here changes every later tower in the row. A wall less than 38 high gets no
// floors, and so no windows.
void PaintWindows(const Painter& painter, const Rect& wall, Rng& rng) {
    constexpr Vec2 kPitch{15.0f, 19.0f};
    constexpr Vec2 kPane{7.0f, 9.0f};
    const int columns = FloorToInt(wall.Size().x / kPitch.x) - 1;
    const int floors = FloorToInt(wall.Size().y / kPitch.y) - 1;
    // Halves the space that the grid leaves over. A wall 80 wide has 4 columns, which take 3 * 15
    // + 7 = 52 units, so the margin is 14 on each side.
    const Vec2 first = wall.min + (wall.Size() - Vec2(columns - 1, floors - 1) * kPitch - kPane) / 2.0f;
    for (int floor = 0; floor < floors; ++floor) {
        for (int column = 0; column < columns; ++column) {
            if (!rng.Chance(0.3f)) continue;
            const Color light = rng.Chance(0.85f) ? kLamp : kTeal;
            Block(painter, first + Vec2(column, floor) * kPitch, kPane, light.WithAlpha(rng.Range(0.35f, 0.95f)));
        }
    }
}

/// A row of towers from `shore` leftward, rising away from the open water.
void PaintTowers(const Painter& painter, float shore, float leftEdge, float tallest, Color stone, bool lit) {
    // A seed for each row, so that the far towers do not repeat the outline of the near ones.
    Rng rng(lit ? 5 : 9);
    for (float right = shore; right > leftEdge;) {
        const float width = rng.Range(56.0f, 104.0f);
        // The last factor grows with the distance from the shore: at the shore itself it is 0.22,
        // which keeps a tower of the near row under 64 units, and from 520 units on it no longer
        // limits the height.
        const float height =
            tallest * rng.Range(0.3f, 1.0f) * Lerp(0.22f, 1.0f, SmoothStep(0.0f, 520.0f, shore - right));
        const Rect wall{{right - width, 0.0f}, {right, height}};
        const Color color = stone.Scaled(rng.Range(0.85f, 1.15f));
        painter.Box(wall, {.color = color});
        // The roof block and the mast both start 1 unit below the roof, so that no sky shows
        // between them and the tower.
        if (rng.Chance(0.6f)) Block(painter, {wall.min.x + width * 0.2f, height - 1.0f}, {width * 0.5f, 14.0f}, color);
        if (rng.Chance(0.3f)) Block(painter, {wall.Center().x, height - 1.0f}, {3.0f, 52.0f}, color);
        if (lit) PaintWindows(painter, wall, rng);
        // Neighbours overlap by up to 2 units or stand up to 14 apart. The width is at least 56,
        // so `right` keeps falling and the loop ends.
        right -= width + rng.Range(-2.0f, 14.0f);
    }
}

/// A container crane, whose boom reaches to the left.
void PaintCrane(const Painter& painter, float seconds) {
    constexpr float kBoom = 190.0f;
    constexpr Vec2 kApex{-20.0f, 290.0f};
    const auto beam = [&](Vec2 from, Vec2 to, float width) { painter.Line(from, to, width, kSteel); };

    for (const float leg : {-40.0f, 40.0f}) {
        beam({leg, 0.0f}, {leg, kBoom}, 9.0f);
        beam({leg, kBoom}, kApex, 6.0f);
        beam({leg, 90.0f}, {0.0f, kBoom}, 4.0f);
    }
    beam({-40.0f, 90.0f}, {40.0f, 90.0f}, 8.0f);
    beam({-230.0f, kBoom}, {115.0f, kBoom}, 11.0f);
    for (const float stay : {-210.0f, -120.0f, 105.0f}) beam(kApex, {stay, kBoom}, 2.5f);
    Block(painter, {48.0f, kBoom}, {52.0f, 24.0f}, kSteel);

    // The middle of the container's top edge, where the two ropes end. It travels 18 units either
    // way along the boom.
    const Vec2 load{-150.0f + 18.0f * std::sin(seconds * 0.6f), 112.0f};
    for (const float side : {-14.0f, 14.0f}) beam({load.x + side, kBoom}, {load.x + side, load.y}, 1.5f);
    Block(painter, load - Vec2(28.0f, 22.0f), {56.0f, 22.0f}, kSteel);
    painter.Circle(kApex + Vec2(0.0f, 6.0f), 4.5f, kBeacon.WithAlpha(Pulse(seconds, 3.0f, 0.0f)), 5.0f);
}

void PaintDock(const Painter& painter, float shore, float rightEdge, float seconds) {
    constexpr Vec2 kContainer{58.0f, 22.0f};
    constexpr std::array kPaints = {0x1C5660U, 0x6A3440U, 0x6E5226U, 0x26365EU};

    // The smaller crane goes first, so that the nearer one is painted over it. Its time runs 2
    // seconds ahead, which keeps the loads and beacons of the two out of step.
    PaintCrane(painter.Moved({shore + 390.0f, 0.0f}, 0.0f, 0.8f), seconds + 2.0f);
    PaintCrane(painter.Moved({shore + 150.0f, 0.0f}), seconds);
    Rng rng(3);
    for (float x = shore + 30.0f; x < rightEdge; x += kContainer.x + 3.0f) {
        const int stack = rng.Range(1, 4);
        for (int tier = 0; tier < stack; ++tier) {
            // The index needs an integer Range that leaves out its upper end, since `at` throws on
            // 4. By the same rule a stack is 1 to 3 containers high.
            const Color paint = Color::Hex(kPaints.at(rng.Range(0, static_cast<int>(kPaints.size()))));
            Block(painter, {x, 12.0f + static_cast<float>(tier) * (kContainer.y + 1.5f)}, kContainer, paint);
        }
    }
    // Comes after the cranes, to cover the feet of their legs.
    painter.Box({{shore, 0.0f}, {rightEdge, 12.0f}}, {.color = kSteel});
}

/// Broken reflections below a light at `x`, which spread as they come nearer.
void PaintGlitter(const Painter& painter, float x, float width, int rows, Color color, float seconds) {
    for (int row = 0; row < rows; ++row) {
        const float step = static_cast<float>(row);
        // Goes from 0 at the waterline to just under 1, so even the lowest row keeps some light:
        // the last of 14 rows has 1/14 of the colour's alpha.
        const float near = step / static_cast<float>(rows);
        // Including `x` makes lights side by side shimmer differently.
        const float phase = step * 2.4f + x;
        const Vec2 middle{x + std::sin(seconds * 1.3f + phase) * width * Lerp(0.1f, 0.45f, near),
                          -7.0f - step * Lerp(8.0f, 12.0f, near)};
        // Lower dashes are shorter, down to about half, while the sway of their middles grows;
        // together this breaks the reflection up.
        const Vec2 half{width * Lerp(0.45f, 1.0f, Pulse(seconds, 1.7f, phase * 1.7f)) * Lerp(1.0f, 0.5f, near), 0.0f};
        painter.Line(middle - half, middle + half, 3.0f, color.WithAlpha(color.a * (1.0f - near)));
    }
}

void PaintWater(const Painter& painter, const Rect& view, float seconds) {
    constexpr float kShallows = -130.0f;
    constexpr Color kDeep = Color::Hex(0x222E56);

    // Reaches 1 unit into the deep water below, so that no seam shows where the two meet.
    Band(painter, {{view.min.x, kShallows - 1.0f}, {view.max.x, 0.0f}}, Color::Hex(0x5A4568), kDeep);
    painter.Box({view.min, {view.max.x, kShallows}}, {.color = kDeep});
    PaintGlitter(painter, kSun.x, 100.0f, 14, kLamp.WithAlpha(0.85f), seconds);

    // Reflections for the lit town, whose shore is at -30; they start at -140 and go on to the
    // left edge.
    Rng rng(7);
    for (float x = -140.0f; x > view.min.x; x -= rng.Range(50.0f, 110.0f)) {
        const Color light = rng.Chance(0.75f) ? kLamp : kTeal;
        PaintGlitter(painter, x, 16.0f, rng.Range(5, 11), light.WithAlpha(0.4f), seconds);
    }
}

void PaintStreetLamp(const Painter& painter) {
    constexpr Vec2 kLantern{0.0f, 150.0f};
    constexpr Color kIron = Color::Hex(0x060B16);

    painter.Line({}, kLantern, 7.0f, kIron);
    painter.Line({}, {0.0f, 44.0f}, 15.0f, kIron);
    painter.Circle(kLantern, 44.0f, kLamp.WithAlpha(0.4f), 110.0f);
    painter.Circle(kLantern, 14.0f, Color::Hex(0xFFEBC0));
    painter.Line(kLantern + Vec2(-13.0f, 13.0f), kLantern + Vec2(13.0f, 13.0f), 8.0f, kIron);
}

/// The near quay; its road is at the origin's height.
void PaintQuay(const Painter& painter, const Rect& view) {
    constexpr float kPostPitch = 120.0f;
    constexpr float kRailHeight = 46.0f;
    constexpr float kLampOffset = 840.0f;
    constexpr Color kRailing = Color::Hex(0x0A1122);

    // The view is centred on x = 0, so its right edge serves for both sides. A right edge of 960
    // gives 8, and so 17 posts from -960 to 960.
    const int posts = CeilToInt(view.max.x / kPostPitch);
    for (int post = -posts; post <= posts; ++post) {
        const float x = static_cast<float>(post) * kPostPitch;
        painter.Line({x, 0.0f}, {x, kRailHeight + 6.0f}, 7.0f, kRailing);
    }
    for (const float height : {kRailHeight, kRailHeight / 2.0f}) {
        painter.Line({view.min.x, height}, {view.max.x, height}, 3.5f, kRailing);
    }
    for (const float x : {-kLampOffset, kLampOffset}) PaintStreetLamp(painter.Moved({x, 0.0f}));
    Band(painter, {{view.min.x, -kQuayHeight}, {view.max.x, 0.0f}}, Color::Hex(0x0C1526), Color::Hex(0x060B16));
}

// Painted about its own hub, for the caller to move and turn. The tyre's radius of 15 has to match
// kWheelRadius in PaintCar, or the wheel would float or sink.
void PaintWheel(const Painter& painter) {
    constexpr int kSpokes = 5;
    painter.Circle({}, 15.0f, Color::Hex(0x05080F));
    painter.Arc({}, 9.0f, 0.0f, 360.0f, 2.0f, kPaper);
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        painter.Line({}, Painter::Direction(360.0f * static_cast<float>(spoke) / kSpokes) * 8.0f, 2.4f, kPaper);
    }
}

}  // namespace

void PaintHarbour(const Painter& painter, const Rect& rect, float seconds) {
    // Only the waterline's place follows the rectangle's height; the shapes keep their size. At
    // 1080 units it lies 370 above the bottom, at 720 about 247.
    const Vec2 origin{rect.Center().x, rect.min.y + kWaterDepth * rect.Size().y / 1080.0f};
    const Rect view{rect.min - origin, rect.max - origin};
    const Painter harbour = painter.Moved(origin);

    PaintSky(harbour, view, seconds);
    PaintTowers(harbour, 90.0f, view.min.x, 330.0f, kFarTowers, false);
    PaintTowers(harbour, -30.0f, view.min.x, 290.0f, kNearTowers, true);
    PaintDock(harbour, 470.0f, view.max.x, seconds);
    PaintWater(harbour, view, seconds);
    // `view` is measured from the waterline, so PaintQuay can use only its left and right edges.
    // Those still hold because both origins have the same x.
    PaintQuay(painter.Moved({origin.x, rect.min.y + kQuayHeight}), view);
}

void PaintCar(const Painter& painter, Vec2 ground, float travelled) {
    constexpr float kWheelRadius = 15.0f;
    constexpr std::array<Vec2, 15> kBody = {{{-78, 12},
                                             {-82, 22},
                                             {-81, 36},
                                             {-84, 42},
                                             {-66, 41},
                                             {-38, 53},
                                             {-24, 57},
                                             {-6, 58},
                                             {6, 56},
                                             {34, 40},
                                             {58, 36},
                                             {76, 30},
                                             {84, 23},
                                             {84, 15},
                                             {78, 10}}};
    constexpr std::array<Vec2, 6> kGlass = {{{-50, 42}, {-34, 50}, {-22, 53}, {-6, 54}, {4, 52}, {26, 39}}};
    constexpr std::array<Vec2, 4> kBeam = {{{80, 28}, {230, 36}, {230, 0}, {80, 24}}};

    const Painter car = painter.Moved(ground);
    // The beam goes first, so that the nose is painted over its root.
    car.Polygon(kBeam, kLamp.WithAlpha(0.3f), {kWhite, kWhite.WithAlpha(0.0f), true});
    car.Polygon(kBody, kAmber, {kWhite, Color::Hex(0xD9A070)});
    car.Polygon(kGlass, Color::Hex(0x16233F));
    car.Line({-18, 53}, {-20, 41}, 2.5f, kAmber);
    car.Line({70, 29}, {80, 25}, 3.5f, kPaper);
    car.Line({-80, 33}, {-71, 34}, 3.5f, kBeacon);
    for (const float axle : {-50.0f, 50.0f}) {
        const Vec2 hub{axle, kWheelRadius};
        // A dark disc cuts the wheel arch out of the body. The clip starts at height 9, just under
        // the sill, so that the disc does not darken the road.
        car.Clipped({{-90, 9}, {90, 60}}).Circle(hub, kWheelRadius + 3.0f, kNight);
        // An arc of the tyre as long as the way travelled, so the wheel rolls without slipping: 15
        // units turn it by one radian, and about 94 make a full turn.
        PaintWheel(car.Moved(hub, travelled / kWheelRadius * kRadToDeg));
    }
}

}  // namespace brand
