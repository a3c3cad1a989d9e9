#include "scenes/ui/burst.hpp"

#include "engine/time/time.hpp"

#include <array>

namespace ui {
namespace {

constexpr float kGoldenAngle = 137.50776f;  ///< Degrees: spreads the sparkles evenly without a pattern.

/// White mixed into a colour, for the hot middle of a light.
Color Hotter(Color color, float share) { return color + (kWhite - color) * share; }

/// A smooth 0..1 that is the same for the same index.
float Hash01(int index) {
    const float value = std::sin(static_cast<float>(index) * 12.9898f + 4.1414f) * 43758.5453f;
    return value - std::floor(value);
}

/// A blade pointing up from the middle: thin at its root, widest two fifths out, then drawn to a point. Its colour
/// runs from full at the root to nothing at the tip.
void Blade(const Painter& painter, float degrees, float from, float to, float width, Color color) {
    const Painter turned = painter.Moved({}, degrees);
    const float widest = from + (to - from) * 0.4f;
    const std::array<Vec2, 5> corners{Vec2(-width * 0.12f, from), Vec2(width * 0.12f, from), Vec2(width * 0.5f, widest),
                                      Vec2(0.0f, to), Vec2(-width * 0.5f, widest)};
    turned.Polygon(corners, color, {.from = kWhite.WithAlpha(0.0f), .to = kWhite});
}

/// A four-pointed star with a soft halo.
void Sparkle(const Painter& painter, Vec2 at, float size, float degrees, Color color) {
    painter.Circle(at, size * 0.9f, color.WithAlpha(color.a * 0.25f), size * 0.9f);
    const Painter star = painter.Moved(at, degrees);
    const float waist = size * 0.16f;
    const std::array<Vec2, 8> corners{Vec2(0.0f, size),  Vec2(waist, waist),   Vec2(size, 0.0f),  Vec2(waist, -waist),
                                      Vec2(0.0f, -size), Vec2(-waist, -waist), Vec2(-size, 0.0f), Vec2(-waist, waist)};
    star.Polygon(corners, color);
    star.Circle({}, waist * 1.4f, Hotter(color, 0.8f));
}

}  // namespace

void PaintBurst(const Painter& painter, const Rect& rect, const BurstLook& look, float seconds) {
    const float radius = std::min(rect.Size().x, rect.Size().y) * 0.5f;
    const Painter middle = painter.Moved(rect.Center());
    const float strength = Clamp01(look.glow);
    const Color color = look.color;

    // The glow: wide and faint, then narrower and hotter towards the middle.
    middle.Circle({}, radius * 0.95f, color.WithAlpha(0.16f * strength), radius * 0.8f);
    middle.Circle({}, radius * 0.55f, color.WithAlpha(0.28f * strength), radius * 0.45f);
    middle.Circle({}, radius * 0.28f, Hotter(color, 0.5f).WithAlpha(0.45f * strength), radius * 0.26f);

    // Two fans, turning against each other, so the light seems to shimmer rather than spin.
    const int rays = std::max(look.rays, 1);
    const float step = 360.0f / static_cast<float>(rays);
    const float broad = seconds * look.turnSpeed;
    const float thin = -seconds * look.turnSpeed * 0.66f + step * 0.5f;
    for (int ray = 0; ray < rays; ++ray) {
        const float length = ray % 2 == 0 ? 1.0f : 0.8f;
        Blade(middle.Faded(strength), static_cast<float>(ray) * step + broad, radius * 0.08f, radius * length,
              radius * 0.3f, color.WithAlpha(0.2f));
    }
    for (int ray = 0; ray < rays; ++ray) {
        const float length = ray % 3 == 0 ? 0.92f : 0.7f;
        Blade(middle.Faded(strength), static_cast<float>(ray) * step + thin, radius * 0.12f, radius * length,
              radius * 0.1f, Hotter(color, 0.35f).WithAlpha(0.55f));
    }

    // The hot middle, over the roots of the rays.
    middle.Circle({}, radius * 0.16f, Hotter(color, 0.7f).WithAlpha(0.7f * strength), radius * 0.15f);

    // Sparkles drift slowly out from the middle and twinkle, each in its own time.
    for (int index = 0; index < look.sparkles; ++index) {
        const float phase = Hash01(index);
        const float drift = std::fmod(seconds * 0.06f + phase, 1.0f);
        const float distance = radius * (0.3f + 0.62f * drift);
        const Vec2 at = Painter::Direction(static_cast<float>(index) * kGoldenAngle + seconds * 4.0f) * distance;
        const float twinkle = 0.5f + 0.5f * std::sin(seconds * (2.2f + 2.0f * phase) + phase * 6.2832f);
        // Born small near the middle and faded out at the rim.
        const float life = std::sin(drift * 3.14159f);
        const float size = radius * (0.025f + 0.035f * Hash01(index + 101)) * (0.6f + 0.4f * twinkle);
        Sparkle(middle, at, size, 45.0f * twinkle, Hotter(color, 0.6f).WithAlpha(life * (0.35f + 0.65f * twinkle)));
    }
}

Drawing& Burst(SceneObject& parent, std::string name, const BurstLook& look, const Place& place) {
    Drawing& drawing =
        Area(parent, std::move(name), place).Add<Drawing>([look](const Painter& painter, const Rect& rect) {
            PaintBurst(painter, rect, look, Time::Now());
        });
    return drawing;
}

}  // namespace ui
