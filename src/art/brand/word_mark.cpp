/*
 * Paints the emblem, name and motto, either finished or coming in over a clip of 2.2 seconds. An
 * Entrance carries the progress of the parts: its defaults of 1 give PaintWordMark the complete
 * mark, while PaintLogo works the values out from the clip's time. Both go through PaintMark,
 * which paints the emblem over the name.
 */
#include "art/brand/brand.hpp"

namespace brand {
namespace {

// The mark is designed about its own centre.
constexpr Vec2 kMarkSize{1470.0f, 380.0f};
constexpr Vec2 kEmblemPlace{-600.0f, 40.0f};
constexpr Rect kNameArea{{-436.0f, -30.0f}, {760.0f, 170.0f}};
constexpr Rect kMottoArea{{-432.0f, -176.0f}, {760.0f, -116.0f}};
constexpr float kRingRadius = 108.0f;
constexpr float kRoadWidth = 44.0f;
constexpr float kRoadLength = 1290.0f;  ///< From below the emblem's centre to the end of the name.
constexpr float kDashWidth = 6.0f;

constexpr float kClipLength = 2.2f;  ///< Seconds.

/// How far each part has come in, from 0 to 1.
struct Entrance {
    float ring = 1.0f;
    float road = 1.0f;
    float waves = 1.0f;
    float slide = 1.0f;  ///< The emblem's way from the centre to its place.
    float name = 1.0f;
    float motto = 1.0f;
};

// Fast at first and slow to settle: halfway through it is already at 1 - 0.5³ = 0.875. Callers
// pass times outside the span too, so it needs InverseLerp to stay within 0 and 1.
float EaseOut(float from, float to, float seconds) {
    return 1.0f - std::pow(1.0f - InverseLerp(from, to, seconds), 3.0f);
}

void PaintWave(const Painter& painter, float height, float halfWidth, float drawn) {
    constexpr int kPoints = 32;
    constexpr float kWaveLength = 52.0f;
    constexpr float kSwell = 5.0f;
    std::vector<Vec2> points;
    for (int i = 0; i <= kPoints; ++i) {
        // Scaling x lets the wave grow outwards from its middle; taking the sine from x itself
        // keeps the crests in place meanwhile.
        const float x = Lerp(-halfWidth, halfWidth, static_cast<float>(i) / kPoints) * drawn;
        points.emplace_back(x, height + kSwell * std::sin(x * 2.0f * kPi / kWaveLength));
    }
    painter.Faded(drawn).Polyline(points, 10.0f, kTeal);
}

/// The tail of the Q, which runs on under the name and tapers away.
void PaintRoad(const Painter& painter, float drawn) {
    constexpr float kDashPitch = 68.0f;
    constexpr float kDashLength = 26.0f;
    constexpr float kTipWidth = 4.0f;
    constexpr float kDashedShare = 0.62f;

    const float length = kRoadLength * drawn;
    // The ring's band is 44 wide about a radius of 108, so at its bottom it lies between -86 and
    // -130. The road starts at just these heights and joins without a step.
    const float top = kRoadWidth / 2.0f - kRingRadius;
    const std::array<Vec2, 4> outline = {
        {{0.0f, top}, {length, top}, {length - kTipWidth, top - kTipWidth}, {0.0f, top - kRoadWidth}}};
    painter.Polygon(outline, kAmber);
    // Dashes stop at 0.62 of the length, before the taper gets too thin for them. The full road
    // has 10, starting from 102 to 714.
    for (float x = 1.5f * kDashPitch; x + kDashLength < length * kDashedShare; x += kDashPitch) {
        const auto middleAt = [&](float along) {
            return Vec2(along, top - Lerp(kRoadWidth, kTipWidth, along / length) / 2.0f);
        };
        painter.Line(middleAt(x), middleAt(x + kDashLength), kDashWidth * (1.0f - x / length), kNight);
    }
}

/// A Q that is a ring road about the harbour's water.
void PaintEmblem(const Painter& painter, const Entrance& entrance) {
    constexpr float kJunction = 180.0f;  ///< The bearing at which the ring begins and the tail leaves it.
    constexpr int kDashes = 10;
    constexpr float kDashDegrees = 14.0f;

    PaintWave(painter, 14.0f, 52.0f, entrance.waves);
    PaintWave(painter, -14.0f, 39.0f, entrance.waves);
    // At 0 the road's outline would still be a thin triangle, because its tip is set back by 4
    // units.
    if (entrance.road > 0.0f) PaintRoad(painter, entrance.road);

    // Anticlockwise, so that it arrives at the bottom heading for the name.
    const float swept = 360.0f * entrance.ring;
    if (swept > 0.0f) painter.Arc({}, kRingRadius, kJunction - swept, kJunction, kRoadWidth, kAmber);
    for (int dash = 0; dash < kDashes; ++dash) {
        // Each dash is centred in a share of 36 degrees, so the first covers 11 to 25 and the last
        // ends at 349, clear of the junction. The ends only increase, so the first one beyond the
        // sweep ends the loop.
        const float end = 360.0f * (static_cast<float>(dash) + 0.5f) / kDashes + kDashDegrees / 2.0f;
        if (end > swept) break;
        painter.Arc({}, kRingRadius, kJunction - end, kJunction - end + kDashDegrees, kDashWidth, kNight);
    }
}

void PaintName(const Painter& painter, const Entrance& entrance) {
    constexpr TextStyle kName{
        .typeface = Typeface::BlackItalic, .size = 176.0f, .align = Align::Left, .markup = true, .lineHeight = 1.0f};
    constexpr TextStyle kMotto{.size = 36.0f, .align = Align::Left, .letterSpacing = 0.42f};
    // How far below its place the name starts. The clip hides what is still under the name area's
    // bottom at -30; its other corner only has to lie beyond the text.
    constexpr float kRise = 180.0f;

    // The name comes up from behind the road.
    painter.Clipped({kNameArea.min, kMarkSize})
        .Moved({0.0f, (entrance.name - 1.0f) * kRise})
        .Text("QUAY<color=#FFB020>STRIDE</color>", kNameArea, kName, kPaper);
    painter.Moved({(entrance.motto - 1.0f) * 40.0f, 0.0f})
        .Faded(entrance.motto)
        .Text("PARK IT. DRIFT IT. OWN THE QUAY.", kMottoArea, kMotto, kTeal);
}

void PaintMark(const Painter& painter, const Entrance& entrance) {
    constexpr float kOpeningScale = 1.5f;
    const Vec2 emblem = kEmblemPlace * entrance.slide;
    PaintName(painter, entrance);
    PaintEmblem(painter.Moved(emblem, 0.0f, Lerp(kOpeningScale, 1.0f, entrance.slide)), entrance);
}

void PaintLogo(const Painter& painter, const Rect& rect, float seconds) {
    constexpr float kFadeOutTime = 0.25f;

    painter.Box(rect, {.color = kNight});
    // The fade from 1.95 to 2.2 seconds applies to `shown` alone, so the background stays solid
    // and the clip ends on plain kNight.
    const Painter shown = painter.Moved(rect.Center(), 0.0f, Lerp(0.9f, 0.94f, seconds / kClipLength))
                              .Faded(1.0f - SmoothStep(kClipLength - kFadeOutTime, kClipLength, seconds));
    const Color glow = Color::Hex(0x1B3A5E, 0.55f * SmoothStep(0.0f, 1.0f, seconds));
    shown.Box({{-620.0f, -170.0f}, {620.0f, 170.0f}}, {.color = glow, .radius = 170.0f, .softness = 700.0f});
    PaintMark(shown, {.ring = SmoothStep(0.0f, 0.55f, seconds),
                      .road = EaseOut(0.5f, 1.25f, seconds),
                      .waves = EaseOut(0.3f, 0.75f, seconds),
                      .slide = SmoothStep(0.45f, 0.95f, seconds),
                      .name = EaseOut(0.85f, 1.3f, seconds),
                      .motto = EaseOut(1.1f, 1.5f, seconds)});
}

}  // namespace

void PaintWordMark(const Painter& painter, const Rect& rect) {
    const Vec2 room = rect.Size() / kMarkSize;
    // The smaller ratio keeps the whole mark inside: a rectangle of 735 by 380 gives 0.5 and 1, so
    // the scale is 0.5.
    PaintMark(painter.Moved(rect.Center(), 0.0f, std::min(room.x, room.y)), {});
}

VideoClip LogoClip() { return {kClipLength, PaintLogo}; }

}  // namespace brand
