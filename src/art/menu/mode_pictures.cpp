/*
 * Draws a coast road, a hotel front, a workshop and a round portrait from plain shapes. Each of
 * the three scenes wraps its rectangle in an Easel, which makes it 300 units high with y growing
 * upward, and then paints from back to front. Later shapes hide the edges and joints of earlier
 * ones, so the order of the calls is part of the picture. The scenes share PaintCarEnd, which is
 * placed by moving the painter to the spot where the car stands. The coast road also puts its
 * road, palms and cars through one Perspective, so that they agree on the horizon. The portrait
 * has a square space of its own and a round clip.
 */
#include "art/brand/brand.hpp"
#include "art/menu/picture_internal.hpp"

namespace art {
namespace {

constexpr Color kTyre = Color::Hex(0x070B14);
// Shared by the cars' windows and the valet's tie, glasses and cap peak, so a change shows in
// both.
constexpr Color kGlass = Color::Hex(0x16233F);

// Decides nothing but the colour of the lamps; both ends have the same shapes.
enum class End { Front, Rear };

/// A car seen end on, 100 units wide, standing on the origin.
void PaintCarEnd(const Painter& painter, Color paint, End end) {
    // Paints a shape given for the right side, then its mirror image. Negating x swaps the smaller
    // and the larger edge, so min and max trade their x: a tyre from 30 to 48 is repeated from -48
    // to -30.
    const auto both = [&painter](Vec2 min, Vec2 max, Color color, float radius, float softness = 0.0f) {
        for (const Rect& rect : {Rect{min, max}, Rect{{-max.x, min.y}, {-min.x, max.y}}}) {
            painter.Box(rect, {.color = color, .radius = radius, .softness = softness});
        }
    };
    const Color lamp = end == End::Front ? Color::Hex(0xEAF6FF) : Color::Hex(0xFF3346);

    // The shadow comes first, so that the tyres stand on it.
    painter.Box({{-58, -4}, {58, 6}}, {.color = kBlack.WithAlpha(0.55f), .radius = 5.0f, .softness = 8.0f});
    both({30, 0}, {48, 22}, kTyre, 4.0f);
    both({42, 42}, {54, 48}, paint.Scaled(0.8f), 3.0f);
    // The cabin starts at 38, below the body's top edge at 43, so that the body painted later
    // covers the joint.
    painter.Polygon(std::array<Vec2, 6>{{{-42, 38}, {-31, 61}, {-24, 65}, {24, 65}, {31, 61}, {42, 38}}}, paint);
    painter.Polygon(std::array<Vec2, 4>{{{-35, 43}, {-27, 60}, {27, 60}, {35, 43}}}, kGlass);
    painter.Polygon(std::array<Vec2, 4>{{{-14, 43}, {-2, 60}, {8, 60}, {-4, 43}}}, kWhite.WithAlpha(0.12f));
    // Hides the tyres from 8 units up and leaves their feet showing.
    painter.Box({{-50, 8}, {50, 43}}, {.color = paint, .radius = 11.0f, .gradient = {kWhite, Color::Hex(0xB09A98)}});
    painter.Box({{-36, 7}, {36, 17}}, {.color = kTyre, .radius = 4.0f});
    painter.Box({{-20, 27}, {20, 33}}, {.color = kTyre, .radius = 2.0f});
    painter.Box({{-11, 16}, {11, 23}}, {.color = brand::kPaper, .radius = 1.5f});
    // A wide, soft glow first, then the sharp lamp on top of it.
    both({18, 22}, {50, 39}, lamp.WithAlpha(0.5f), 8.0f, 14.0f);
    both({23, 27}, {45, 34}, lamp, 3.0f);
}

/// A road that runs from the whole bottom edge to one point.
struct Perspective {
    // Where the road's edges and lines meet. Its y is the height of the horizon, since nearness 0
    // gives this point for any `across`.
    Vec2 vanishing;

    /// `across` is in half widths of the road from its middle; `nearness` is 0 at the horizon and 1 at the bottom.
    Vec2 At(float across, float nearness) const { return Lerp(vanishing, Vec2(across * 330.0f, 0.0f), nearness); }
};

// Lays shoulder, asphalt, lines and rail over one another in that order. Every corner comes from
// `road`, so moving its vanishing point moves them all together.
void PaintCarriageway(const Easel& easel, const Perspective& road) {
    const auto strip = [&](float left, float right, float far, float near, Color color) {
        easel.Shape({road.At(left, far), road.At(right, far), road.At(right, near), road.At(left, near)}, color);
    };
    // Strips stop just short of the horizon; at 0 their two far corners would fall on the same
    // point.
    constexpr float kFar = 0.005f;

    // Wider than the asphalt, which spans -1 to 1, so a rim of 0.25 stays visible on the left and
    // 0.12 on the right.
    strip(-1.25f, 1.12f, kFar, 1.0f, Color::Hex(0xE8CF9C));
    easel.Shape({road.vanishing, road.At(1.0f, 1.0f), road.At(-1.0f, 1.0f)}, kWhite,
                {Color::Hex(0x66799A), Color::Hex(0x1E2A44)});
    for (const float edge : {-0.94f, 0.92f}) strip(edge, edge + 0.025f, kFar, 1.0f, brand::kPaper);
    // Each dash runs from 0.78 of its near end up to it, and the next one starts at 0.6, which
    // leaves the gap. The first spans 0.484 to 0.62 and the second ends at 0.372, so dashes and
    // gaps shrink toward the horizon.
    for (float near = 0.62f; near > 0.02f; near *= 0.6f) {
        for (const float lane : {-0.33f, 0.31f}) strip(lane, lane + 0.025f, near * 0.78f, near, brand::kPaper);
    }

    constexpr float kRailHeight = 40.0f;
    // A point above the road's right side, `share` of the rail's height up. The height shrinks
    // with distance as the road's width does.
    const auto rail = [&](float nearness, float share) {
        return road.At(1.08f, nearness) + Vec2(0.0f, kRailHeight * nearness * share);
    };
    // Posts end at 0.9 of the height, behind the rail that is painted next and covers 0.6 to 1. At
    // nearness 0.9 a post is 32.4 units high and 5.4 wide.
    for (float near = 0.9f; near > 0.04f; near *= 0.76f) {
        easel.painter.Line(rail(near, 0.0f), rail(near, 0.9f), 6.0f * near, Color::Hex(0x51627E));
    }
    easel.Shape({road.vanishing, rail(1.0f, 1.0f), rail(1.0f, 0.6f)}, Color::Hex(0xDCE6F2));
}

void PaintStar(const Painter& painter, Vec2 center, float size) {
    painter.Symbol("star", center, size, brand::kAmber, kBlack.WithAlpha(0.4f));
}

}  // namespace

// Sky and sun come before the sea, which cuts off the part of the glow that falls below the
// horizon.
void PaintCoastRoad(const Painter& painter, const Rect& rect) {
    constexpr float kHorizon = 206.0f;
    constexpr Vec2 kSun{128.0f, 236.0f};
    const Easel easel(painter, rect);
    const Perspective road{{10.0f, kHorizon}};
    // The hills start at the picture's real edge, so they reach it at any width. In a square this
    // is -150, level with the near hill's corner at -150; a narrower picture would put that corner
    // outside.
    const float left = -easel.halfWidth;

    easel.Band(kHorizon, Easel::kHeight, Color::Hex(0xD8F6EC), Color::Hex(0x1FA0D0));
    easel.painter.Circle(kSun, 34.0f, kWhite.WithAlpha(0.5f), 50.0f);
    easel.painter.Circle(kSun, 17.0f, Color::Hex(0xFFFBE6));
    easel.Band(0.0f, kHorizon, Color::Hex(0x07466E), Color::Hex(0x1FC0C8));
    // Glints on the water under the sun. They get longer, swing further sideways and lie further
    // apart as they come closer: row 1 is 4 units below the horizon and row 5 is 40.
    for (int row = 1; row <= 5; ++row) {
        const float step = static_cast<float>(row);
        const Vec2 middle(kSun.x + std::sin(step * 2.4f) * 4.0f * step, kHorizon - step * (3.0f + step));
        const Vec2 half(8.0f + 3.0f * step, 0.0f);
        easel.painter.Line(middle - half, middle + half, 1.6f, kWhite.WithAlpha(0.7f));
    }

    easel.Shape({{left, kHorizon}, {left, 262}, {-130, 276}, {-84, 246}, {-52, 252}, {-10, 220}, {44, kHorizon}},
                Color::Hex(0x5FA8BC));
    easel.Shape({{left, 0}, {left, 250}, {-150, 238}, {-110, 242}, {-56, 216}, road.vanishing, {0, 0}}, kWhite,
                {Color::Hex(0x2F9A7C), Color::Hex(0x0F4A4A)});
    PaintCarriageway(easel, road);
    // From far to near, so that a closer palm overlaps the one behind. They stand outside the
    // shoulder, which ends at -1.25, and their size follows the nearness.
    for (const float near : {0.1f, 0.2f, 0.38f}) {
        PaintPalm(easel.painter.Moved(road.At(-1.35f, near), 0.0f, 3.7f * near), Color::Hex(0x0B3A40));
    }

    // Also from far to near, one car to a lane. The last one's place works out as x = 10 + (181.5
    // - 10) * 0.48, about 92, and y = 206 * 0.52, about 107.
    PaintCarEnd(easel.painter.Moved(road.At(-0.6f, 0.13f), 0.0f, 0.22f), brand::kPaper, End::Rear);
    PaintCarEnd(easel.painter.Moved(road.At(0.0f, 0.19f), 0.0f, 0.32f), Color::Hex(0x3F7BE8), End::Rear);
    PaintCarEnd(easel.painter.Moved(road.At(0.55f, 0.48f), -2.0f, 1.0f), brand::kAmber, End::Rear);
}

// Everything on the front is placed from kMiddle, so the building can be shifted sideways as a
// whole; the parking sign and the bay have places of their own.
void PaintHotel(const Painter& painter, const Rect& rect) {
    constexpr float kForecourt = 126.0f;
    constexpr float kCanopy = 204.0f;
    constexpr float kMiddle = 20.0f;
    constexpr Color kStone = Color::Hex(0x8A3A52);
    constexpr Color kVelvet = Color::Hex(0xE23A50);
    const Easel easel(painter, rect);

    easel.Band(kForecourt, Easel::kHeight, kStone, kStone.Scaled(0.5f));
    // Eleven bays reach from about -247 to 299, past both edges of a square picture, to fill wider
    // ones too.
    for (int bay = -5; bay <= 5; ++bay) {
        const float x = kMiddle + 50.0f * static_cast<float>(bay);
        easel.Block({x + 21.0f, kForecourt}, {8.0f, Easel::kHeight}, kWhite.WithAlpha(0.07f));
        // A remainder keeps the sign of `bay`, so negative bays never give 1: the dim windows are
        // those of bays 1 and 4.
        easel.Block({x - 11.0f, 250.0f}, {22.0f, 38.0f}, kLampLight.WithAlpha(bay % 3 == 1 ? 0.15f : 0.6f), 3.0f);
        easel.Block({x - 14.0f, 247.0f}, {28.0f, 12.0f}, kStone.Scaled(0.45f), 1.0f);
        easel.painter.Box({{x - 17.0f, kForecourt}, {x + 17.0f, kCanopy - 8.0f}},
                          {.color = kLampLight.WithAlpha(std::abs(bay) <= 2 ? 0.95f : 0.3f),
                           .gradient = {kWhite, Color::Hex(0xE08A60)}});
    }
    easel.Band(0.0f, kForecourt, Color::Hex(0x1A1428), Color::Hex(0x4A2C44));

    // The posts reach 6 units above the canopy's lower edge, where the cloth painted next hides
    // their tops.
    for (const float side : {-128.0f, 128.0f}) {
        easel.Block({kMiddle + side - 3.0f, kForecourt - 6.0f}, {6.0f, 90.0f}, Color::Hex(0xF6E4C8));
    }
    constexpr int kStripes = 14;
    constexpr int kMiddleStripe = kStripes / 2;
    constexpr float kStripeWidth = 20.0f;
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        const float x = kMiddle + kStripeWidth * static_cast<float>(stripe - kMiddleStripe);
        const Color cloth = stripe % 2 == 0 ? kVelvet : Color::Hex(0xFFF0DC);
        // Draws a point of the eaves in toward the middle to give the canopy its slope: -120
        // becomes 20 - 140 * 0.86 = -100.4. Neighbouring stripes pass the same x here, so their
        // edges meet.
        const auto atWall = [](float eaves) { return Vec2(kMiddle + (eaves - kMiddle) * 0.86f, kCanopy + 24.0f); };
        // A full circle whose upper part the cloth then covers, which leaves a scallop hanging
        // below the edge.
        easel.painter.Circle({x + kStripeWidth / 2.0f, kCanopy}, kStripeWidth / 2.0f, cloth.Scaled(0.84f));
        easel.Shape({{x, kCanopy}, atWall(x), atWall(x + kStripeWidth), {x + kStripeWidth, kCanopy}}, cloth);
    }
    easel.Block({kMiddle - 66.0f, 230.0f}, {132.0f, 48.0f}, Color::Hex(0x24142C), 24.0f);
    for (const float place : {-1.0f, 0.0f, 1.0f}) {
        PaintStar(easel.painter, {kMiddle + 36.0f * place, 254.0f}, place == 0.0f ? 44.0f : 34.0f);
    }

    constexpr Vec2 kSign{-158.0f, 196.0f};
    easel.painter.Line({kSign.x, kForecourt - 10.0f}, kSign, 4.0f, Color::Hex(0x1A1428));
    easel.painter.Box({kSign - 22.0f, kSign + 22.0f},
                      {.color = Color::Hex(0x2470E0), .radius = 8.0f, .borderWidth = 3.0f, .borderColor = kWhite});
    easel.painter.Symbol("local_parking", kSign, 32.0f, kWhite);

    constexpr Vec2 kBay{96.0f, 100.0f};
    // The marked bay has to be painted before the car that stands on it. Its near edge is wider
    // than its far one, 148 units against 112.
    easel.Shape({kBay + Vec2(-56, 22), kBay + Vec2(56, 22), kBay + Vec2(80, -10), kBay + Vec2(-68, -10)},
                Color::Hex(0x3DDC84, 0.75f));
    PaintCarEnd(easel.painter.Moved(kBay + Vec2(2.0f, 4.0f)), Color::Hex(0x27365C), End::Front);
}

void PaintWorkshop(const Painter& painter, const Rect& rect) {
    constexpr float kFloor = 116.0f;
    constexpr float kLift = 156.0f;
    constexpr Color kWall = Color::Hex(0x4A3A8C);
    constexpr Color kSteel = Color::Hex(0x1A1838);
    const Easel easel(painter, rect);

    easel.Band(kFloor, Easel::kHeight, kWall, kWall.Scaled(0.5f));
    for (float y = kFloor + 14.0f; y < Easel::kHeight; y += 18.0f) {
        easel.Block({-easel.halfWidth, y}, {2.0f * easel.halfWidth, 1.5f}, kBlack.WithAlpha(0.16f));
    }
    easel.Band(0.0f, kFloor, Color::Hex(0x12122A), Color::Hex(0x2C2858));
    // The lamp's cone of light fades out on its way down and ends 30 units below the wall's foot,
    // so that it falls on the floor as well.
    easel.Shape({{-50, 280}, {50, 280}, {130, kFloor - 30.0f}, {-130, kFloor - 30.0f}}, Color::Hex(0xD8C4FF, 0.5f),
                kFadeDown);
    easel.Block({-56.0f, 280.0f}, {112.0f, 9.0f}, kSteel, 3.0f);
    easel.Block({-50.0f, 277.0f}, {100.0f, 5.0f}, kWhite, 2.5f);

    for (const float side : {-1.0f, 1.0f}) {
        // The two arms of the scissor lift, crossing at x = 0.
        easel.painter.Line({-52.0f * side, kFloor - 2.0f}, {52.0f * side, kLift - 6.0f}, 7.0f, kSteel);
    }
    // The pin sits where the arms cross, halfway between their ends at 114 and 150: (116 + 156) /
    // 2 - 4 = 132.
    easel.painter.Circle({0.0f, (kFloor + kLift) / 2.0f - 4.0f}, 4.0f, brand::kAmber);
    easel.Block({-76.0f, kFloor - 8.0f}, {152.0f, 7.0f}, kSteel, 2.0f);
    PaintCarEnd(easel.painter.Moved({0.0f, kLift}, 0.0f, 1.35f), brand::kTeal, End::Front);
    // Painted after the car and the arms, so that it covers the tyres' lower edge, the car's
    // shadow and the arms' upper ends.
    easel.Block({-84.0f, kLift - 8.0f}, {168.0f, 9.0f}, brand::kAmber, 2.0f);

    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        // The sine shifts the three tyres by 0, 2.7 and -2.3 units, so the stack looks untidy but
        // is the same at each repaint. Steps of 17 leave a gap of 1 between tyres 16 high.
        const Vec2 corner(104.0f + 3.0f * std::sin(tier * 2.0f), kFloor - 8.0f + 17.0f * tier);
        easel.Block(corner, {50.0f, 16.0f}, kTyre, 6.0f);
        easel.Block(corner + Vec2(6.0f, 10.0f), {38.0f, 1.5f}, kWhite.WithAlpha(0.2f));
    }
    easel.Block({-154.0f, kFloor - 6.0f}, {50.0f, 56.0f}, Color::Hex(0xE23A50), 3.0f);
    for (const float y : {10.0f, 23.0f, 36.0f}) easel.Block({-144.0f, kFloor + y}, {30.0f, 2.5f}, brand::kPaper, 1.0f);
    easel.painter.Symbol("build", {-126.0f, 226.0f}, 42.0f, Color::Hex(0xB48CFF));
    easel.painter.Symbol("format_paint", {126.0f, 226.0f}, 42.0f, Color::Hex(0xB48CFF));
}

// Fits the largest centred square into `rect`, so the portrait stays round whatever the
// rectangle's shape.
void PaintPortrait(const Painter& painter, const Rect& rect) {
    constexpr Color kSkin = Color::Hex(0xE2A97E);
    constexpr Color kUniform = Color::Hex(0xC62E44);

    // In a square from -50 to 50.
    const float radius = std::min(rect.Size().x, rect.Size().y) / 2.0f;
    const Painter frame = painter.Moved(rect.Center(), 0.0f, radius / 50.0f);
    // A corner radius of half the side turns the box into a disc.
    frame.Box({Vec2(-48.0f), Vec2(48.0f)}, {.radius = 48.0f, .gradient = {Color::Hex(0x2C6C86), Color::Hex(0x16304E)}});

    // The shoulders reach down to -70, well outside the disc; this clip gives them its round edge.
    const Painter bust = frame.Clipped({Vec2(-48.0f), Vec2(48.0f)}, 48.0f);
    bust.Box({{-36, -70}, {36, -22}}, {.color = kUniform, .radius = 18.0f});
    bust.Polygon(std::array<Vec2, 3>{{{-13, -22}, {13, -22}, {0, -48}}}, brand::kPaper);
    bust.Box({{-7, -27}, {7, -10}}, {.color = kSkin.Scaled(0.85f), .radius = 5.0f});
    for (const float side : {-1.0f, 1.0f}) {
        bust.Polygon(std::array<Vec2, 3>{{{0, -31}, {8 * side, -27}, {8 * side, -35}}}, kGlass);
        bust.Circle({17.0f * side, 2.0f}, 4.0f, kSkin.Scaled(0.9f));
    }
    // The face covers the top of the neck and the inner halves of the ears, so it must follow
    // both.
    bust.Box({{-17, -19}, {17, 24}}, {.color = kSkin, .radius = 16.0f});
    for (const float x : {-14.0f, 2.0f}) bust.Box({{x, -1}, {x + 12, 8}}, {.color = kGlass, .radius = 4.0f});
    bust.Line({-16, 7}, {16, 7}, 2.0f, kGlass);
    bust.Arc({0.0f, -3.0f}, 8.0f, 145.0f, 215.0f, 1.8f, Color::Hex(0x7A3E30));
    // The cap goes over the forehead: it starts at 16, while the face reaches up to 24.
    bust.Polygon(std::array<Vec2, 6>{{{-18, 16}, {-23, 30}, {-12, 36}, {12, 36}, {23, 30}, {18, 16}}}, kUniform);
    bust.Line({-17, 19}, {17, 19}, 3.5f, brand::kAmber);
    bust.Line({-18, 14}, {18, 14}, 5.0f, kGlass);
    // Drawn with `frame`, not `bust`, because the clip ends at 48 and would cut into the ring.
    frame.Arc({}, 48.0f, 0.0f, 360.0f, 4.0f, brand::kTeal);
}

}  // namespace art
