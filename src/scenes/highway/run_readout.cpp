/*
 * Builds the card for the run's figures, in the HUD's minimap area. Both rows come from one
 * helper, which returns the label of the figure; the readout component on the card is given those
 * labels, and they show 0 until it writes to them.
 */
#include "scenes/highway/run_readout.hpp"

#include "game/ui/hud/highway/high_way_run_readout.hpp"
#include "scenes/hud/hud.hpp"
#include "scenes/ui/widgets.hpp"

using namespace ui;

namespace {

constexpr Vec2 kCardSize{hud::kMinimapSize + 32.0f, 200.0f};
constexpr float kLineHeight = 88.0f;
constexpr float kWordsLeft = 96.0f;  ///< Units from the card's left edge.
constexpr float kUnitWidth = 56.0f;

/// One figure of the run: an emblem, its name over it, and the figure itself, which grows from the right.
Label& Line(SceneObject& card, int index, std::string_view name, std::string icon, Color color, std::string unit) {
    // Rows are placed by index: row 0 starts at 12 and row 1 at 12 + 88 = 100, ending at 188 on a
    // card 200 high. A third row would need a taller card.
    SceneObject& line =
        Area(card, std::string(name), Across(kTop, 12.0f + static_cast<float>(index) * kLineHeight, kLineHeight));
    SceneObject& emblem = Shape(line, "Emblem", color, kRound, At(kMiddleLeft, {20.0f, 0.0f}, Vec2(56.0f))).Owner();
    Symbol(emblem, std::move(icon), kInk, Sized(36.0f, 36.0f));
    Text(line, std::string(name), kCaption.Left().In(kMuted), At(kTopLeft, {kWordsLeft, 4.0f}, {200.0f, 28.0f}));
    const float unitRoom = unit.empty() ? 0.0f : kUnitWidth;
    if (!unit.empty()) {
        // The unit is 8 narrower than the room kept for it, which leaves a gap of 8 before the
        // figure.
        Text(line, std::move(unit), kCaption.Left(), At(kBottomRight, {20.0f, 14.0f}, {kUnitWidth - 8.0f, 28.0f}));
    }
    return Text(line, "0", kFigure.Sized(40.0f).Right(),
                At(kBottomRight, {20.0f + unitRoom, 4.0f}, {kCardSize.x - kWordsLeft - 20.0f - unitRoom, 48.0f}));
}

}  // namespace

void BuildRunReadout(const Hud& hud) {
    SceneObject& card = Panel(hud.minimap, "HighwayRun", At(kTopLeft, Vec2(kEdge), kCardSize), kRadius);
    auto& readout = card.Add<HighWayRunReadout>();
    readout.distance = Line(card, 0, "DISTANCE", "route", kAccent, "KM");
    readout.score = Line(card, 1, "SCORE", "emoji_events", kPrimary, "");
}
