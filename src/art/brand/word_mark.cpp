#include "art/brand/brand.hpp"

namespace brand {
namespace {

// The mark is designed about its own centre.
constexpr Vec2 kMarkSize{1480.0f, 300.0f};
constexpr Vec2 kEmblemPlace{-600.0f, 0.0f};
constexpr Rect kNameArea{{-420.0f, -70.0f}, {760.0f, 130.0f}};
constexpr Rect kMottoArea{{-412.0f, -116.0f}, {760.0f, -56.0f}};
constexpr float kRingRadius = 104.0f;
constexpr float kRingWidth = 44.0f;

constexpr float kClipLength = 2.2f;  ///< Seconds.

/// How far each part has come in, from 0 to 1.
struct Entrance {
    float ring = 1.0f;
    float tail = 1.0f;
    float waves = 1.0f;
    float slide = 1.0f;  ///< The emblem's way from the centre to its place, which uncovers the name.
    float motto = 1.0f;
};

float EaseOut(float from, float to, float seconds) {
    return 1.0f - std::pow(1.0f - InverseLerp(from, to, seconds), 3.0f);
}

void PaintWave(const Painter& painter, float height, float halfWidth, float drawn) {
    constexpr int kPoints = 32;
    constexpr float kWaveLength = 52.0f;
    constexpr float kSwell = 5.0f;
    std::vector<Vec2> points;
    for (int i = 0; i <= kPoints; ++i) {
        const float x = Lerp(-halfWidth, halfWidth, static_cast<float>(i) / kPoints) * drawn;
        points.emplace_back(x, height + kSwell * std::sin(x * 2.0f * kPi / kWaveLength));
    }
    painter.Faded(drawn).Polyline(points, 10.0f, kTeal);
}

/// A Q that is a ring road about the harbour's water, and leaves by a slip road.
void PaintEmblem(const Painter& painter, const Entrance& entrance) {
    constexpr float kTailBearing = 135.0f;
    constexpr int kDashes = 10;
    constexpr float kDashDegrees = 14.0f;
    constexpr float kDashWidth = 6.0f;

    PaintWave(painter, 14.0f, 52.0f, entrance.waves);
    PaintWave(painter, -14.0f, 39.0f, entrance.waves);

    const float swept = 360.0f * entrance.ring;
    if (swept > 0.0f) painter.Arc({}, kRingRadius, kTailBearing, kTailBearing + swept, kRingWidth, kAmber);
    for (int dash = 1; dash < kDashes; ++dash) {
        const float from = 360.0f * static_cast<float>(dash) / kDashes - kDashDegrees / 2.0f;
        if (from + kDashDegrees > swept) break;
        painter.Arc({}, kRingRadius, kTailBearing + from, kTailBearing + from + kDashDegrees, kDashWidth, kNight);
    }

    if (entrance.tail <= 0.0f) return;
    const Vec2 way = Painter::Direction(kTailBearing);
    const Vec2 inner = way * Lerp(kRingRadius, 76.0f, entrance.tail);
    const Vec2 outer = way * Lerp(kRingRadius, 164.0f, entrance.tail);
    painter.Line(inner, outer, kRingWidth * entrance.tail, kPaper);
}

void PaintName(const Painter& painter, const Entrance& entrance, float emblemX) {
    constexpr TextStyle kName{
        .typeface = Typeface::BlackItalic, .size = 176.0f, .align = Align::Left, .markup = true, .lineHeight = 1.0f};
    constexpr TextStyle kMotto{.size = 36.0f, .align = Align::Left, .letterSpacing = 0.42f};
    constexpr float kEmblemReach = 150.0f;
    constexpr float kRunUp = 560.0f;

    const Painter uncovered = painter.Clipped({{emblemX + kEmblemReach, -kMarkSize.y}, kMarkSize});
    uncovered.Moved({(entrance.slide - 1.0f) * kRunUp, 0.0f})
        .Faded(entrance.slide)
        .Text("QUAY<color=#FFB020>STRIDE</color>", kNameArea, kName, kPaper);
    painter.Moved({(entrance.motto - 1.0f) * 40.0f, 0.0f})
        .Faded(entrance.motto)
        .Text("PARK IT. DRIFT IT. OWN THE QUAY.", kMottoArea, kMotto, kTeal);
}

void PaintMark(const Painter& painter, const Entrance& entrance) {
    constexpr float kOpeningScale = 1.5f;
    const Vec2 emblem = kEmblemPlace * entrance.slide;
    PaintName(painter, entrance, emblem.x);
    PaintEmblem(painter.Moved(emblem, 0.0f, Lerp(kOpeningScale, 1.0f, entrance.slide)), entrance);
}

void PaintLogo(const Painter& painter, const Rect& rect, float seconds) {
    constexpr float kFadeOutTime = 0.25f;

    painter.Box(rect, {.color = kNight});
    const Painter shown = painter.Moved(rect.Center(), 0.0f, Lerp(0.9f, 0.94f, seconds / kClipLength))
                              .Faded(1.0f - SmoothStep(kClipLength - kFadeOutTime, kClipLength, seconds));
    const Color glow = Color::Hex(0x1B3A5E, 0.55f * SmoothStep(0.0f, 1.0f, seconds));
    shown.Box({{-620.0f, -170.0f}, {620.0f, 170.0f}}, {.color = glow, .radius = 170.0f, .softness = 700.0f});
    PaintMark(shown, {.ring = SmoothStep(0.0f, 0.55f, seconds),
                      .tail = EaseOut(0.48f, 0.7f, seconds),
                      .waves = EaseOut(0.3f, 0.75f, seconds),
                      .slide = SmoothStep(0.0f, 1.0f, EaseOut(0.7f, 1.4f, seconds)),
                      .motto = EaseOut(1.1f, 1.5f, seconds)});
}

}  // namespace

void PaintWordMark(const Painter& painter, const Rect& rect) {
    const Vec2 room = rect.Size() / kMarkSize;
    PaintMark(painter.Moved(rect.Center(), 0.0f, std::min(room.x, room.y)), {});
}

VideoClip LogoClip() { return {kClipLength, PaintLogo}; }

}  // namespace brand
