/*
 * Draws the emblems of the game's currencies and builds the small widgets that show an amount of
 * one. A single table ties each currency to its resource id, colour and paint function, and
 * lookups in both directions go through it. Painters work in a unit square; PaintCurrency scales
 * that square to the real rectangle, CurrencyIcon wraps it in a Drawing, and Amount and
 * CurrencyPill put that icon beside a label.
 */
#include "scenes/ui/currency.hpp"

#include <stdexcept>

namespace ui {
namespace {

// Emblems are painted in a square from -1 to 1.

void PaintStar(const Painter& painter, float radius, Color color) {
    std::array<Vec2, 10> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        // Corners lie 36 degrees apart and alternate between the full radius and 0.48 of it, which
        // makes five points: with radius 0.5 the inner corners are at 0.24.
        corners[i] = Painter::Direction(36.0f * static_cast<float>(i)) * radius * (i % 2 == 0 ? 1.0f : 0.48f);
    }
    painter.Polygon(corners, color);
}

void PaintCoin(const Painter& painter, Color color) {
    const Color pale = Color::Hex(0xFFE08A);
    const Color deep = Color::Hex(0xD97A06);
    painter.Box({Vec2(-0.92f), Vec2(0.92f)}, {.radius = 1.0f, .gradient = {pale, color}});
    painter.Box({Vec2(-0.68f), Vec2(0.68f)}, {.radius = 1.0f, .gradient = {deep, color}});
    PaintStar(painter, 0.5f, Color::Hex(0xFFF3C9));
}

void PaintGem(const Painter& painter, Color color) {
    const Vec2 tip(0.0f, -0.9f);
    const Vec2 girdle(0.98f, 0.25f);
    const Vec2 table(0.55f, 0.78f);
    const Vec2 facet(0.36f, 0.25f);
    // Multiplying by this flips x, so the left half reuses the right half's points. Where no facet
    // is painted over the first polygon, the currency's own colour stays visible.
    const Vec2 mirror(-1.0f, 1.0f);
    const Vec2 crown(0.0f, table.y);
    painter.Polygon(std::array{tip, girdle, table, table * mirror, girdle * mirror}, color);
    painter.Polygon(std::array{tip, girdle, facet}, Color::Hex(0x7347D6));
    painter.Polygon(std::array{tip, girdle * mirror, facet * mirror}, Color::Hex(0x9366F2));
    painter.Polygon(std::array{facet, crown, facet * mirror}, Color::Hex(0xEADDFF));
    painter.Polygon(std::array{girdle * mirror, table * mirror, facet * mirror}, Color::Hex(0xD5BEFF));
}

void PaintTicket(const Painter& upright, Color color) {
    constexpr Vec2 kHalf{0.94f, 0.58f};
    constexpr float kNotch = 0.2f;
    std::vector<Vec2> outline;
    // Each pass adds seven points: a corner, five around the notch and the next corner.
    // Multiplying by -1 turns them half a circle, so the second pass starts at (-0.94, -0.58),
    // straight across from where the first ended at (0.94, -0.58), and the outline closes without
    // crossing itself.
    for (const float side : {1.0f, -1.0f}) {
        outline.push_back(kHalf * side);
        for (int degrees = 0; degrees <= 180; degrees += 45) {
            outline.push_back((Vec2(kHalf.x, 0.0f) + Painter::Direction(static_cast<float>(-degrees)) * kNotch) * side);
        }
        outline.push_back(Vec2(kHalf.x, -kHalf.y) * side);
    }
    const Painter painter = upright.Moved({}, -18.0f);
    painter.Polygon(outline, kWhite, {Lerp(color, kWhite, 0.3f), color.Scaled(0.9f)});
    for (const float y : {-0.36f, 0.0f, 0.36f}) painter.Line({0.46f, y - 0.06f}, {0.46f, y + 0.06f}, 0.09f, kWhite);
    PaintStar(painter.Moved({-0.14f, -0.02f}), 0.4f, kWhite);
}

void PaintStreetCredit(const Painter& painter, Color color) {
    std::array<Vec2, 6> hexagon;
    for (size_t i = 0; i < hexagon.size(); ++i) hexagon[i] = Painter::Direction(60.0f * static_cast<float>(i));
    painter.Polygon(hexagon, kWhite, {Lerp(color, kWhite, 0.45f), color.Scaled(0.85f)});
    // The same hexagon at 0.76 of its size covers the middle and leaves the gradient as a rim.
    painter.Moved({}, 0.0f, 0.76f).Polygon(hexagon, Lerp(kInk, color, 0.35f));
    for (const float y : {0.2f, -0.16f}) {
        painter.Polyline(std::array{Vec2(-0.32f, y - 0.18f), Vec2(0.0f, y + 0.1f), Vec2(0.32f, y - 0.18f)}, 0.17f,
                         kText);
    }
}

struct Emblem {
    std::string_view resourceId;
    Color color;
    void (*paint)(const Painter&, Color);
};

/// In the order of Currency.
constexpr std::array<Emblem, 4> kEmblems{{
    {"Coins", kPrimary, PaintCoin},
    {"Gems", kGems, PaintGem},
    {"Tickets", kBad, PaintTicket},
    {"StreetCredits", kAccent, PaintStreetCredit},
}};

// The enum value is the index and is not checked, so a new currency needs its table row at the
// same position.
const Emblem& EmblemOf(Currency currency) { return kEmblems[static_cast<size_t>(currency)]; }

}  // namespace

// Needs an exact match, so an empty id throws too. The row found is the value: "Tickets" is at
// index 2, which is Currency::Tickets.
Currency CurrencyOf(std::string_view resourceId) {
    const auto found = std::ranges::find(kEmblems, resourceId, &Emblem::resourceId);
    if (found == kEmblems.end()) throw std::invalid_argument(fmt::format("No currency has the id \"{}\"", resourceId));
    return static_cast<Currency>(found - kEmblems.begin());
}

Color ColorOf(Currency currency) { return EmblemOf(currency).color; }

void PaintCurrency(const Painter& painter, const Rect& rect, Currency currency) {
    // Half the shorter side, so the emblem stays round and centred in an oblong: 224 by 72 gives a
    // radius of 36.
    const float radius = std::min(rect.Size().x, rect.Size().y) * 0.5f;
    EmblemOf(currency).paint(painter.Moved(rect.Center(), 0.0f, radius), ColorOf(currency));
}

Drawing& CurrencyIcon(SceneObject& parent, Currency currency, const Place& place) {
    // Captures the currency by value, because the drawing keeps this function after CurrencyIcon
    // has returned.
    const auto paint = [currency](const Painter& painter, const Rect& rect) { PaintCurrency(painter, rect, currency); };
    return Picture(parent, "Emblem", paint, place.Or(Vec2(48.0f)));
}

Label& Amount(SceneObject& parent, Currency currency, std::string amount, const TextLook& look, const Place& place) {
    // Emblem and gap follow the text size: text of 30 gets an emblem of 36 and a gap of 7.2.
    const float emblemSize = look.style.size * 1.2f;
    SceneObject& row = Row(parent, "Amount", place, emblemSize * 0.2f);
    CurrencyIcon(row, currency, Sized(emblemSize, emblemSize));
    return Text(row, std::move(amount), look);
}

Label& CurrencyPill(SceneObject& parent, Currency currency, const Place& place) {
    SceneObject& pill = Panel(parent, std::string(EmblemOf(currency).resourceId), place.Or({224.0f, 72.0f}), kRound);
    CurrencyIcon(pill, currency, At(kMiddleLeft, {14.0f, 0.0f}));
    // The emblem takes up 14 to 62 from the left, so the figure's area starts at 72. It reads "0"
    // until the caller writes a balance.
    return Text(pill, "0", kFigure.Right(), Fill(72.0f, 0.0f, 28.0f, 0.0f));
}

}  // namespace ui
