/*
 * Lays out the strip at the top of the menus: the player's plate on the left and the row of
 * balances on the right. Both builders work alike: AddPanel puts a panel component on a root
 * object and has the menu hold it, then DropIn attaches the elements to that panel with one shared
 * slide from above. The labels and the bar are made first and then handed to the elements as
 * references, so the figures start empty or as 0.
 */
#include "art/menu/menu_pictures.hpp"
#include "game/ui/menus/top_bar/currency_counters.hpp"
#include "game/ui/menus/top_bar/player_elements.hpp"
#include "scenes/menu/menu_parts.hpp"

namespace menu {
namespace {

// Far enough to hide the plate: it lies 32 below the top edge and is 104 high, so its lower edge
// is at 136.
constexpr Vec2 kAboveScreen{0.0f, 240.0f};
constexpr float kDropTime = 0.3f;  ///< Seconds.

template <class Element>
Element& DropIn(PanleBase& panel, SceneObject& object) {
    return Slide<Element>(panel, object, kAboveScreen, kDropTime);
}

// The panel component goes on the object given, so AddCounter can later reach the row through
// panel.Owner(). The name is set before Hold receives the panel.
MainMenu_PanelBase& AddPanel(MenuBase& bar, SceneObject& object, MainMenuPanels name) {
    auto& panel = object.Add<MainMenu_PanelBase>();
    panel.namePanel = name;
    Hold(bar, panel);
    return panel;
}

/// The picture with the level on it, and beside it the name over the reputation bar.
void BuildPlayerPlate(MenuBase& bar) {
    constexpr Vec2 kPlate{560.0f, 104.0f};
    // The portrait is a square of the plate's height, 104, which leaves a gap of 32 before the
    // text. The text ends at 136 + 384 = 520, 40 short of the plate's right edge.
    constexpr float kTextLeft = 136.0f;
    constexpr float kTextWidth = 384.0f;

    SceneObject& root = ui::Area(bar.Owner(), "Player", ui::At(ui::kTopLeft, {ui::kEdge, 32.0f}, kPlate));
    PanleBase& panel = AddPanel(bar, root, MainMenuPanels::PlayerStateLevelPanel);

    SceneObject& plate = ui::Panel(root, "Plate", ui::Fill(), ui::kRound);
    ui::Picture(plate, "Portrait", art::PaintPortrait, ui::At(ui::kMiddleLeft, {}, Vec2(kPlate.y)));
    DropIn<MainMenu_PlayerImageElement>(panel, plate);

    // A child of the root and not of the plate, so that it slides as an element of its own. It
    // spans 64 to 124 across, over the portrait's right edge at 104, and stays clear of the text
    // at 136.
    Image& badge =
        ui::Shape(root, "Level", ui::kPrimary, ui::kRound, ui::At(ui::kBottomLeft, {64.0f, -6.0f}, {60.0f, 48.0f}));
    badge.borderWidth = 4.0f;
    badge.borderColor = ui::kInk;
    DropIn<MainMenu_LevelRepElement>(panel, badge.Owner()).repLevelTextValue =
        ui::Text(badge.Owner(), "", ui::kFigure.Sized(26.0f).In(ui::kInk), ui::Fill(6.0f));

    Label& name = ui::Text(root, "", ui::kLabel.Left(), ui::At(ui::kTopLeft, {kTextLeft, 12.0f}, {kTextWidth, 44.0f}));
    DropIn<MainMenu_PlayerNameElement>(panel, name.Owner()).playerName = name;

    Label& caption =
        ui::Text(root, "REP", ui::kCaption.Left(), ui::At(ui::kBottomLeft, {kTextLeft, 14.0f}, {56.0f, 32.0f}));
    DropIn<MainMenu_RepNameElement>(panel, caption.Owner());

    // Starts at 136 + 64 = 200, 8 past the caption's end at 192, and ends at 520 like the name
    // above. Of its 320, the figure takes 88 and the gap 8, so the bar grows to 224.
    SceneObject& progress = ui::Row(
        root, "Reputation", ui::At(ui::kBottomLeft, {kTextLeft + 64.0f, 14.0f}, {kTextWidth - 64.0f, 32.0f}), 8.0f);
    auto& reputation = DropIn<MainMenu_ReputationBarElement>(panel, progress);
    reputation.reputationFillBar = ui::Bar(progress, "Bar", ui::kAccent, ui::Grow(1.0f, {0.0f, 12.0f}));
    reputation.repValueText = ui::Text(progress, "0", ui::kFigure.Sized(24.0f).Right(), ui::Sized(88.0f, 32.0f));
}

template <class Counter>
Counter& AddCounter(PanleBase& panel, ui::Currency currency, float width) {
    Label& figure = ui::CurrencyPill(panel.Owner(), currency, ui::Sized(width));
    // CurrencyPill returns the figure, but the whole pill has to slide, so the counter goes on the
    // figure's parent. The figure must therefore stay a direct child of its pill.
    auto& counter = DropIn<Counter>(panel, *figure.Owner().Parent());
    counter.valueText = figure;
    return counter;
}

/// In the tickets' pill, between the emblem and the figure.
void AddRefillTimer(MainMenu_TicketUIElement& tickets) {
    constexpr ui::TextLook kLook = ui::kCaption.With(&TextStyle::letterSpacing, 0.0f);

    // Moves the figure's left side to 188. The timer starts at 76, so it has 112 to itself.
    tickets.valueText->Get<UiRect>()->Stretch(188.0f, 0.0f, 28.0f, 0.0f);
    SceneObject& row = ui::Row(tickets.Owner(), "Refill", ui::At(ui::kMiddleLeft, {76.0f, 0.0f}), 0.0f);
    tickets.minsTimerText = ui::Text(row, "0", kLook);
    // The row has no gap of its own, so the space after the m is what parts minutes from seconds.
    tickets.mText = ui::Text(row, "m ", kLook);
    tickets.secsTimerText = ui::Text(row, "0", kLook);
    tickets.sText = ui::Text(row, "s", kLook);
    tickets.fullText = ui::Text(row, "FULL", ui::kCaption);
}

void BuildBalances(MenuBase& bar) {
    SceneObject& row = ui::Row(bar.Owner(), "Balances", ui::AtEdge(ui::kTopRight));
    PanleBase& panel = AddPanel(bar, row, MainMenuPanels::PlayerStateResorucesPanel);
    // Wider than the other pills because it also holds the refill timer.
    AddRefillTimer(AddCounter<MainMenu_TicketUIElement>(panel, ui::Currency::Tickets, 272.0f));
    AddCounter<MainMenu_StreetCreditElement>(panel, ui::Currency::StreetCredits, 208.0f);
    AddCounter<MainMenu_GemUIElement>(panel, ui::Currency::Gems, 208.0f);
    AddCounter<MainMenu_CoinsUIElement>(panel, ui::Currency::Coins, 264.0f);
}

}  // namespace

void BuildTopBar(const Frame& frame) {
    MainMenu_MenuBase& bar = AddNamedMenu(frame, frame.top, MainMenuMenus::PlayerStats_Menu);
    BuildPlayerPlate(bar);
    BuildBalances(bar);
}

}  // namespace menu
