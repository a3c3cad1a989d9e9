/*
 * Builds the player's bar, with balances on the right and portrait, name, level and reputation on
 * the left, in one form for gameplay and one for the valet. Both share AddCounter and AddIdentity
 * and differ in the element classes they pass as template arguments. Each piece is built in its
 * final place and then given to Dropping, which works out where it hides and enters it in the
 * panel's two lists. The gameplay form wraps its panel in a menu; the valet form returns the bare
 * panel.
 */
#include "scenes/hud/player_bar.hpp"

#include "art/menu/menu_pictures.hpp"
#include "game/ui/framework/menus/play_menus.hpp"
#include "game/ui/framework/panels/hud_panels.hpp"
#include "game/ui/hud/player/currency_counters.hpp"
#include "game/ui/hud/player/reputation_widgets.hpp"
#include "scenes/hud/hud.hpp"
#include "scenes/ui/widgets.hpp"

namespace hud {
namespace {

using namespace ui;

constexpr float kSlideTime = 0.4f;  ///< Seconds.
constexpr Vec2 kCardSize{640.0f, kTouch};
constexpr float kWordsLeft = 112.0f;  ///< Units from the card's left edge.
// The words end at 112 + 408 = 520 of the card's 640 units. The level badge takes 556 to 628, so a
// wider column would soon run under it.
constexpr float kWordsWidth = 408.0f;

/// Makes `object` an element of the panel that comes from above the screen.
template <class Element>
Element& Dropping(PanleBase& panel, SceneObject& object) {
    auto& element = object.Add<Element>();
    // The present position counts as the shown one, so `object` must be placed first. The hidden
    // one is the bar's height plus kEdge higher, enough to clear the top of the screen.
    const Vec2 shown = object.Get<UiRect>()->Position();
    element.SetPlaces(shown, shown + Vec2(0.0f, kPlayerBarHeight + kEdge));
    element.durationToMove = kSlideTime;
    // One element stands in both lists, so it leaves by the way it came.
    panel.openUIElementsList.Add(element);
    panel.closeUIElementsList.Add(element);
    return element;
}

template <class Counter>
void AddCounter(PanleBase& panel, SceneObject& row, Currency currency, float width) {
    Label& figure = CurrencyPill(row, currency, Sized(width));
    // CurrencyPill returns the figure. The element goes on its parent, the pill, since on the
    // figure's own object it would move the number and leave the pill behind.
    Dropping<Counter>(panel, *figure.Owner().Parent()).valueText = figure;
}

// The arguments are told apart by position alone, so callers must keep this order. The card stays
// still while its five parts slide, each with its own element; the portrait has none and rides on
// the sheet.
template <class Portrait, class Name, class Caption, class Level, class RepBar>
void AddIdentity(PanleBase& panel) {
    SceneObject& card = Area(panel.Owner(), "Player", AtEdge(kTopLeft, kCardSize));

    SceneObject& sheet = Panel(card, "Sheet", Fill(), kRound);
    // The same face as on the menu's player plate.
    Picture(sheet, "Portrait", art::PaintPortrait, At(kMiddleLeft, {8.0f, 0.0f}, Vec2(80.0f)));
    Dropping<Portrait>(panel, sheet);

    Label& name = Text(card, "", kLabel.Left().Sized(30.0f), At(kTopLeft, {kWordsLeft, 12.0f}, {256.0f, 40.0f}));
    Dropping<Name>(panel, name.Owner()).playerName = name;

    SceneObject& badge = Shape(card, "Level", kPrimary, kRound, At(kMiddleRight, {12.0f, 0.0f}, Vec2(72.0f))).Owner();
    Dropping<Level>(panel, badge).repLeveltValue = Text(badge, "", kFigure.In(kInk), Fill(8.0f));

    // Starts at 112 + 408 - 144 = 376 and ends at 432, which leaves 8 units before the reputation
    // figure, 80 wide and flush with the column's end at 520.
    const Place captionPlace = At(kTopLeft, {kWordsLeft + kWordsWidth - 144.0f, 18.0f}, {56.0f, 32.0f});
    Dropping<Caption>(panel, Text(card, "REP", kCaption, captionPlace).Owner());

    // The right inset is 640 - 112 - 408 = 120, so the bar and its figure keep to the column of
    // the words.
    SceneObject& points =
        Area(card, "Reputation", Fill(kWordsLeft, 0.0f, kCardSize.x - kWordsLeft - kWordsWidth, 0.0f));
    auto& bar = Dropping<RepBar>(panel, points);
    bar.reputationFillBar = Bar(points, "Bar", kPrimary, Across(kBottom, 20.0f, 14.0f));
    bar.repValueText = Text(points, "0", kFigure.Sized(26.0f).Right(), At(kTopRight, {0.0f, 16.0f}, {80.0f, 36.0f}));
    bar.followsRecord = true;
}

SceneObject& BalancesRow(const PanleBase& panel) {
    return Row(panel.Owner(), "Balances", AtEdge(kTopRight, {0.0f, kTouch}));
}

}  // namespace

PlayerDataUIGamePlayMenu& AddPlayerDataMenu(SceneObject& parent) {
    SceneObject& root = Area(parent, "PlayerData");
    auto& panel = Area(root, "PlayerBar").Add<PlayerDataUIGamePlayPanel>();
    SceneObject& row = BalancesRow(panel);
    AddCounter<GamePlayTicketsUIElement>(panel, row, Currency::Tickets, 144.0f);
    AddCounter<GamePlayStreetCreditUIElement>(panel, row, Currency::StreetCredits, 192.0f);
    AddCounter<GamePlayGemsUIElement>(panel, row, Currency::Gems, 192.0f);
    AddCounter<GamePlayCoinsUIElement>(panel, row, Currency::Coins, 240.0f);
    AddIdentity<GamePlayPlayerImageUIElement, GamePlayPlayerNameUIElement, GamePlayRepNameUIElement,
                GamePlayLevelRepUIElement, GamePlayRepBarUIElement>(panel);

    auto& menu = root.Add<PlayerDataUIGamePlayMenu>();
    // The menu opens and closes the same single panel, so both lists get it.
    menu.openPanelsList = menu.closePanelsList = {panel};
    return menu;
}

PanleBase& AddValetPlayerPanel(SceneObject& parent) {
    auto& panel = Area(parent, "PlayerBar").Add<PlayerDataUIGamePlayPanel>();
    // The valet's bar moves by real time, so it still slides while the game's time is slowed or
    // stopped.
    panel.useUnscaledTime = true;
    SceneObject& row = BalancesRow(panel);
    AddCounter<ValetGemUIElement>(panel, row, Currency::Gems, 192.0f);
    AddCounter<ValetCashUIELement>(panel, row, Currency::Coins, 240.0f);
    AddIdentity<ValetPlayerImageUIElement, ValetPlayerNameUIElement, ValetReputationNameUIElement,
                ValetLevelReputationUIElement, ValetReputationBarUIElement>(panel);
    // No menu is made here, so opening and closing the panel is left to the caller.
    return panel;
}

}  // namespace hud
