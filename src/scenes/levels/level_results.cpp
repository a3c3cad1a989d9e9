/*
 * Builds the win and fail screens as trees of objects and fills the lists by which their menus
 * open and close them. Each builder makes a sheet first, then panels on its header, frame or
 * footer, then the elements that join a panel's open list, and last the menu that lists the
 * panels. LevelResultScreens, which sits on the HUD's listeners, receives both menus. The win
 * screen alone has figures that count up, so it alone holds its buttons back until the count is
 * done.
 */
#include "scenes/levels/level_results.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "engine/canvas/ui_rect.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/progression/score/score_system.hpp"
#include "game/ui/framework/menus/level_result_menus.hpp"
#include "game/ui/framework/panels/valet_panels.hpp"
#include "game/ui/hud/results/level_result_screens.hpp"
#include "game/ui/hud/results/result_count_gate.hpp"
#include "game/ui/hud/results/result_widgets.hpp"
#include "game/ui/hud/results/valet_reward_elements.hpp"
#include "scenes/hud/hud.hpp"
#include "scenes/sound/audio_sources.hpp"
#include "scenes/sound/sound_bank.hpp"
#include "scenes/ui/widgets.hpp"

namespace {

using namespace ui;

constexpr float kSheetWidth = 1040.0f;
constexpr float kStarSize = 96.0f;
constexpr float kStarDrop = 70.0f;  ///< Units that a star falls into its place.
constexpr float kButtonSlide = 0.25f;
constexpr float kDimmed = 0.4f;  ///< The look of an offer that has nothing to give.

/// A slide between where the layout puts it and a place below, so that it rises into view.
template <class Element>
Element& RisingIn(SceneObject& object, float drop = 0.0f) {
    // The place is read once, while the screen is built, so the object must already have its
    // UiRect. The second place lies `drop` units lower: from (10, 50) a drop of 20 gives (10, 30),
    // and the default of zero makes both places the same.
    auto& element = object.Add<Element>();
    const Vec2 here = object.Get<UiRect>()->Position();
    element.SetPlaces(here, here - Vec2(0.0f, drop));
    element.durationToMove = kButtonSlide;
    return element;
}

// A row of the result. The element sits on the figure's own object, is given that label, and joins
// the end of the panel's open list, so the order of the calls is the order of the list. It is
// returned so that a caller can still change it, as the reputation row does with its first text.
template <class Element>
Element& Line(PanleBase& panel, SceneObject& column, std::string name, std::string icon) {
    Label& figure = StatRow(column, std::move(name), "0", std::move(icon));
    auto& line = figure.Owner().Add<Element>();
    line.scoreValueText = figure;
    line.durationToCalculate = 0.6f;
    panel.openUIElementsList.Add(line);
    return line;
}

/// A place for a star, with both of its looks held above it, to fall in.
ValetStarsUIElement& AddStar(SceneObject& row) {
    SceneObject& slot = Area(row, "Star", Sized(kStarSize, kStarSize));
    auto& star = slot.Add<ValetStarsUIElement>();
    // "Place" is made without an offset, while both looks start kStarDrop, 70 units, above the
    // slot's middle; that gap is the length of the fall.
    star.transformToGoto = slot.AddChild("Place").GetTransform();
    star.unFillStar =
        Symbol(slot, "star", kMuted.WithAlpha(0.45f), At(kMiddle, {0.0f, kStarDrop}, Vec2(kStarSize))).Owner();
    star.fillStar = Symbol(slot, "star", kPrimary, At(kMiddle, {0.0f, kStarDrop}, Vec2(kStarSize))).Owner();
    star.filledStarSound = AddAudioSource(slot.AddChild("Filled"), bank::kStarFilled);
    star.unfilledStarSound = AddAudioSource(slot.AddChild("Empty"), bank::kStarEmpty);
    return star;
}

/// The run's stunts in one row, which count up in every frame. Each is named: an icon alone would leave a newcomer
/// guessing.
void AddStuntCounts(SceneObject& body) {
    SceneObject& row = Row(body, "Stunts", {}, 32.0f);
    auto& lines = row.Add<ValetScoreHandlerUI>();
    const auto count = [&row](std::string icon, std::string name) -> Label& {
        // The icon's name also names the pair, so it is used here first and moved into the symbol
        // afterwards; the other way round, the pair would take its name from a string already
        // moved from.
        SceneObject& pair = Row(row, icon, {}, 8.0f);
        Symbol(pair, std::move(icon), kMuted, Sized(32.0f, 32.0f));
        Label& figure = Text(pair, "0", kLabel);
        Text(pair, std::move(name), kCaption);
        return figure;
    };
    lines.driftScoreText = count("tornado", "DRIFTS");
    lines.nearhitScoreText = count("bolt", "NEAR MISSES");
    lines.kissScoreText = count("favorite", "KISSES");
    lines.overtakeScoreText = count("fast_forward", "OVERTAKES");
}

ModalParts Sheet(SceneObject& root, std::string name, std::string title, std::string icon, Color color) {
    return Modal(root, {.name = std::move(name),
                        .title = std::move(title),
                        .icon = std::move(icon),
                        .width = kSheetWidth,
                        .color = color,
                        .dims = false});
}

/// "LEVEL 7", beside the title.
template <class Panel>
Panel& AddLevelCaption(const ModalParts& sheet) {
    // The panel goes on the header and the number on the chip's own label. The win screen takes
    // this panel as its top one; the fail screen takes it as its middle one, where the level
    // number is the only element in the open list.
    auto& panel = sheet.header.Add<Panel>();
    Label& caption = Chip(sheet.header, "Level", kAccent);
    auto& number = caption.Owner().Add<LevelNumberUIElement>();
    number.levelNumberValue = caption;
    number.durationToMove = 0.25f;
    panel.openUIElementsList.Add(number);
    return panel;
}

/// `share` of the footer's width: the main button's is the widest, and one with a long label needs more than one.
Button& AddButton(SceneObject& footer, const ButtonInfo& info, GamePlayUIAction action, bool primary = false,
                  float share = 1.0f) {
    // The footer lays out the holder and the button fills it, so a slide put on the holder carries
    // the button along. A primary button ignores `share`: in the win footer the parts are 1, 1,
    // 1.3 and 1.4, so NEXT gets 1.4 of 4.7, about 30 per cent of what is shared out.
    SceneObject& holder = Area(footer, info.name + "Place", Grow(primary ? 1.4f : share, {0.0f, 88.0f}));
    Button& button = primary ? PrimaryButton(holder, info, Fill()) : SecondaryButton(holder, info, Fill());
    if (action == GamePlayUIAction::ShowRewardedAds) return hud::BindAdOffer(button);
    return hud::Bind(button, action);
}

/// The figures count before the buttons answer; a tap anywhere, or the key of the main button, finishes the count.
void HoldButtonsUntilCounted(SceneObject& root, PanleBase& figures, SceneObject& footer) {
    // Call this once the sheet and its footer are complete: anything added to the root later would
    // come after the catcher and could lie over it.
    auto& gate = root.Add<ResultCountGate>();
    gate.counting = figures;
    gate.counted = root;
    // One group on the footer holds all the buttons at once. It starts out unable to answer and at
    // the waiting alpha, so no button works before the gate has run.
    UiGroup& buttons = footer.Add<UiGroup>();
    buttons.interactable = false;
    buttons.alpha = ResultCountGate::kWaitingAlpha;
    gate.buttons = buttons;
    // Last, so that it lies over the whole sheet.
    SceneObject& catcher = Area(root, "FinishCount");
    catcher.Add<Image>(kClear);
    MakeButton(catcher, {.key = "Return"}).Wire(gate, &ResultCountGate::FinishCount);
    gate.catcher = catcher;
}

ValetWinMenu& BuildWinScreen(SceneObject& parent) {
    SceneObject& root = Area(parent, "LevelWon");
    const ModalParts sheet = Sheet(root, "LevelWonSheet", "PARKED!", "emoji_events", kGood);
    auto& top = AddLevelCaption<ValetFinishedTopPanel>(sheet);

    auto& middle = sheet.frame.Add<ValetWinPanel>();
    middle.panelPart = ValetPanelPartBehaviour::Top;
    SceneObject& stars = Row(sheet.body, "Stars", {}, 24.0f);
    // The stars enter the open list before the rows of figures, from left to right.
    for (int star = 0; star < 3; ++star) middle.openUIElementsList.Add(AddStar(stars));
    SceneObject& figures = Column(sheet.body, "Figures", Sized(kSheetWidth - 96.0f), 0.0f);
    Line<ValetCurrentParkScoreUIElement>(middle, figures, "Parking score", "local_parking");
    Line<ValetHighestScoreUIElement>(middle, figures, "Best", "military_tech");
    // This row is wired by hand, since Line starts its figure at "0" and sets no time for a move.
    // Its count takes the same 0.6 seconds as the others.
    Label& clock = StatRow(figures, "Time left", "00:00", "timer");
    auto& timer = clock.Owner().Add<TimerUIElement>();
    timer.scoreValueText = clock;
    timer.durationToMove = 0.2f;
    timer.durationToCalculate = 0.6f;
    middle.openUIElementsList.Add(timer);
    Line<ValetCoinsUIElement>(middle, figures, "Coins", "paid");
    // Line has already written "0" here; the text is replaced so that the row shows a gain from
    // the start.
    Line<ValetRepScoreUIElement>(middle, figures, "Reputation", "trending_up").scoreValueText->text = "+ 0";
    AddStuntCounts(sheet.body);

    SceneObject& footer = Footer(sheet);
    auto& bottom = footer.Add<ValetFinishedBottomPanel>();
    const Button& home = AddButton(footer, {"MainMenu", "MENU", "home"}, GamePlayUIAction::MainMenu);
    bottom.openUIElementsList.Add(RisingIn<HomeButtonUIElement>(*home.Owner().Parent()));
    const Button& retry = AddButton(footer, {"Retry", "RETRY", "replay"}, GamePlayUIAction::Retry);
    bottom.openUIElementsList.Add(RisingIn<RetryButtonUIElement>(*retry.Owner().Parent()));
    const Button& watch = AddButton(footer, {"WatchAd", "x2 COINS", "smart_display", "", kGood},
                                    GamePlayUIAction::ShowRewardedAds, false, 1.3f);
    // The slide goes on the button's holder and the dimming below on the button itself, so neither
    // overwrites the other. Of the elements here only this one is also in the close list.
    auto& offer = RisingIn<ValetWatchAdUIElement>(*watch.Owner().Parent());
    bottom.openUIElementsList.Add(offer);
    bottom.closeUIElementsList.Add(offer);
    // A level that earned no coins has none to double: the offer stands dimmed, and answers nothing.
    UiGroup& offerFace = watch.Owner().Add<UiGroup>();
    // The offer is judged anew at each change to GameOver and keeps that look until the next one.
    // The coins are cut to a whole number first: 0.9 counts as nothing earned and leaves the offer
    // at an alpha of 0.4, while 1.0 brings it to full. Without a ScoreSystem it is dimmed as well.
    PlayerManager::GameStateChanged.Subscribe(&offerFace, [&offerFace](GameState state, GameState) {
        if (state != GameState::GameOver) return;
        const Ref<ScoreSystem> score = ScoreSystem::Instance();
        const bool earned = score && TruncateToInt(score->coinLevelScore) > 0;
        offerFace.alpha = earned ? 1.0f : kDimmed;
        offerFace.interactable = earned;
    });
    const Button& next =
        AddButton(footer, {"NextLevel", "NEXT", "arrow_forward", "Return"}, GamePlayUIAction::NextLevel, true);
    bottom.openUIElementsList.Add(RisingIn<ContinueButtonUIElement>(*next.Owner().Parent()));
    HoldButtonsUntilCounted(root, middle, footer);

    // The menu comes last because its lists take the three panels, which must exist by then; both
    // lists run from top to bottom.
    auto& menu = root.Add<ValetWinMenu>();
    menu.openPanelsList = {top, middle, bottom};
    menu.closePanelsList = {top, middle, bottom};
    return menu;
}

// Nothing counts up here, so there is no gate and the footer's buttons are not held back. RETRY is
// the main button and takes the Return key, with 1.4 of 2.4 parts of the footer, about 58 per
// cent.
ValetFailMenu& BuildFailScreen(SceneObject& parent) {
    SceneObject& root = Area(parent, "LevelFailed");
    const ModalParts sheet = Sheet(root, "LevelFailedSheet", "WRECKED", "car_crash", kBad);
    auto& middle = AddLevelCaption<ValetFailMiddlePanel>(sheet);
    Text(sheet.body, "The guest's car took one hit too many.", kBody);
    Text(sheet.body, "Drive around the parked cars, pillars and cones, and try again.", kCaption);

    SceneObject& footer = Footer(sheet);
    auto& bottom = footer.Add<ValetFailBottomPanel>();
    const Button& home = AddButton(footer, {"MainMenu", "MENU", "home"}, GamePlayUIAction::MainMenu);
    bottom.openUIElementsList.Add(RisingIn<HomeButtonUIElement>(*home.Owner().Parent()));
    const Button& retry = AddButton(footer, {"Retry", "RETRY", "replay", "Return"}, GamePlayUIAction::Retry, true);
    bottom.openUIElementsList.Add(RisingIn<RetryButtonUIElement>(*retry.Owner().Parent()));

    auto& menu = root.Add<ValetFailMenu>();
    menu.openPanelsList = {middle, bottom};
    menu.closePanelsList = {middle, bottom};
    return menu;
}

}  // namespace

void BuildLevelResults(const Hud& hud) {
    // Under the player's bar, which comes down over a result.
    SceneObject& root = Area(hud.results, "LevelResult", Fill(0.0f, 0.0f, 0.0f, hud::kPlayerBarHeight));
    // Both menus are set right after the component is added, and each builder returns its menu
    // only when its panels are in place.
    auto& screens = hud.listeners.Add<LevelResultScreens>();
    screens.winMenu = BuildWinScreen(root);
    screens.failMenu = BuildFailScreen(root);
}
