/*
 * Builds what scores a drive and what shows the score: detectors on the car, gates at the tunnels,
 * the scoring systems, the popups during the drive, the result sheet after it, and the reward
 * cards and level-up panels. Most of the work is wiring. A popup kind joins a collector, a
 * listener and a template under one log manager, while the result sheet fills two ordered lists of
 * elements, first the figures and then the buttons. The order of adding matters throughout, since
 * it sets the order of callbacks and of the lists.
 */
#include "scenes/scoring/scoring.hpp"

#include "art/city/plan/city_layout.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "engine/canvas/ui_rect.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/core/tags.hpp"
#include "game/progression/reputation/rep_handler.hpp"
#include "game/progression/reputation/reward_manager.hpp"
#include "game/progression/score/score_collectors.hpp"
#include "game/progression/score/score_system.hpp"
#include "game/progression/stunts/car_passing.hpp"
#include "game/progression/stunts/slide_collectors.hpp"
#include "game/progression/stunts/traffic_collectors.hpp"
#include "game/ui/framework/menus/play_menus.hpp"
#include "game/ui/framework/panels/encounter_panels.hpp"
#include "game/ui/hud/game_play_ui_handler.hpp"
#include "game/ui/hud/popups/log_score_listeners.hpp"
#include "game/ui/hud/popups/score_log_element_base.hpp"
#include "game/ui/hud/popups/ui_log_score_manager.hpp"
#include "game/ui/hud/results/free_mode_reputation_elements.hpp"
#include "game/ui/hud/results/free_mode_result_elements.hpp"
#include "game/ui/hud/results/score_lines.hpp"
#include "game/ui/hud/results/watch_ad_elements.hpp"
#include "game/ui/menus/level_up/level_up_panel_handler.hpp"
#include "kits/car/chassis.hpp"
#include "kits/tween/canvas_tweens.hpp"
#include "scenes/hud/hud.hpp"
#include "scenes/ui/widgets.hpp"

namespace scoring {
namespace {

using namespace ui;

constexpr Vec2 kPopupSize{400.0f, 88.0f};
constexpr Vec2 kComboSize{400.0f, 120.0f};
constexpr float kLineCountTime = 0.5f;  ///< Seconds for each line of a result.

// Drift, donut, zigzag, collectables, kiss, near miss, overtake, paint exchange.

struct PopupLook {
    // Shown on the popup, and also the stem of its template's name: "DRIFT" gives "DRIFT Popup".
    std::string title;
    std::string icon;
    Color color;
};

/// A stunt's popup: its name over its amount, on a pill that stands out from the road.
template <class Element>
Template PopupTemplate(const PopupLook& look) {
    // The look is passed in as a temporary, so its parts are copied into the lambda. A captured
    // reference would dangle by the time a popup is built.
    return Template(look.title + " Popup", [title = look.title, icon = look.icon,
                                            color = look.color](SceneObject& root) {
        root.Add<UiRect>().Pin(kMiddle, {0.0f, 0.0f}, kPopupSize);
        root.Add<UiGroup>();
        SceneObject& sheet = Panel(root, "Sheet", Fill(), kRound);
        Shape(sheet, "Edge", color, kRound, At(kMiddleLeft, {12.0f, 0.0f}, Vec2(64.0f)));
        // The icon is centred on the disc behind it: 22 + 44 / 2 = 44, and 12 + 64 / 2 = 44.
        // Change one and the other has to follow.
        Symbol(sheet, icon, kInk, At(kMiddleLeft, {22.0f, 0.0f}, Vec2(44.0f)));
        Text(sheet, title, kCaption.In(color).Left(), At(kTopLeft, {96.0f, 8.0f}, {280.0f, 28.0f}));
        // The element type is what tells one stunt's popup from another's. It sits on the root and
        // needs a text member, which receives the amount label.
        auto& element = root.Add<Element>();
        element.text = Text(sheet, "", kFigure.Sized(40.0f).Left(), At(kBottomLeft, {96.0f, 4.0f}, {280.0f, 44.0f}));
    });
}

/// The combo: the run's score, with its multiplier and how far it is to the next one.
Template ComboTemplate() {
    return Template("Combo", [](SceneObject& root) {
        root.Add<UiRect>().Pin(kMiddle, {0.0f, 0.0f}, kComboSize);
        root.Add<UiGroup>();
        SceneObject& sheet = Panel(root, "Sheet", Fill(), kRadius);
        auto& combo = root.Add<CurrentScoreLogElement>();
        Text(sheet, "STUNT SCORE", kCaption.Left(), At(kTopLeft, {24.0f, 12.0f}, {220.0f, 28.0f}));
        combo.text = Text(sheet, "0", kFigure.Sized(48.0f).Left(), At(kTopLeft, {24.0f, 44.0f}, {240.0f, 52.0f}));
        // The figure shows the multiplier alone; the chip's own "x" follows it.
        Label& multiplier = Chip(sheet, "1.0", kPrimary, {}, At(kTopRight, {20.0f, 20.0f}, {112.0f, 56.0f}));
        // Chip returns its label, so the second text is added to the label's parent, the chip
        // itself. Together they read "1.0x", and code that updates the multiplier writes only the
        // number.
        const TextLook chipLook = kCaption.In(kPrimary).With(&TextStyle::typeface, Typeface::Bold);
        Text(multiplier.GetTransform().Parent()->Owner(), "x", chipLook);
        combo.multiplierValueText = multiplier;
        // The bar begins exactly where the score ends: 120 - 14 - 10 = 96 from the top, and 44 +
        // 52 = 96. A taller score line would run into it.
        combo.multiplierFilling = Bar(sheet, "Fill", kPrimary, Across(kBottom, 14.0f, 10.0f, 24.0f));
    });
}

// Sets up one kind of stunt popup. The listener type names its own collector through Collected, so
// the two cannot be mismatched. The pool parameter refers to a field of the manager, which is
// filled here with the same template that the listener gets.
template <class Listener, class Element>
void AddPopupKind(SceneObject& logger, const PopupLook& look, Template& pool) {
    const Template popup = PopupTemplate<Element>(look);
    pool = popup;
    // The collector has to exist before it can be handed to the listener.
    auto& collector = logger.Add<typename Listener::Collected>();
    auto& listener = logger.Add<Listener>();
    listener.collector = collector;
    listener.logTemplate = popup;
}

/// A result's line for a stunt: its name on the left and its count on the right.
template <class Line>
Line& AddStuntLine(PanleBase& panel, SceneObject& column, std::string name, std::string icon) {
    // The line component sits on the figure's own object, and the panel opens only what is in its
    // list. Lines therefore join the list in the order of the calls, which should match their
    // order on the sheet.
    Label& figure = StatRow(column, std::move(name), "0", std::move(icon));
    auto& line = figure.Owner().Add<Line>();
    line.scoreValueText = figure;
    line.durationToCalculate = kLineCountTime;
    panel.openUIElementsList.Add(line);
    return line;
}

/// A slide that stays where the layout puts it, so that its panel waits for its time.
template <class Element>
Element& InPlace(SceneObject& object, float duration) {
    // Start and end are the same point, so the element takes its time without moving: a duration
    // of 0.3 is a pause of 0.3. The position is read now, so the object must already be in its
    // layout.
    auto& element = object.Add<Element>();
    const Vec2 here = object.Get<UiRect>()->Position();
    element.SetPlaces(here, here);
    element.durationToMove = duration;
    return element;
}

}  // namespace

// Puts the stunt detectors on the car's root object. Most need nothing more; the kiss detector
// needs a point at the nose and the near-miss detector needs the body's collider.
void AddStuntDetectors(const Chassis& chassis) {
    SceneObject& root = chassis.car.Owner();
    root.Add<DreftCarCollector>();
    root.Add<DonutCarScoreCollector>();
    root.Add<ZigZagCarCollector>();
    root.Add<CollectablesCarCollector>();

    const BoxCollider& body = chassis.collider;
    // The nose is the middle of the collider moved forward by half its length. With the body at
    // height 0.5, a centre of (0, 0.2, 0.1) and a length of 4, it lands at (0, 0.7, 2.1). The sum
    // holds for a body that is a direct child of the car, without a rotation or scale of its own.
    const Vec3 middle = body.Owner().GetTransform().LocalPosition() + body.center;
    SceneObject& nose = root.AddChild("Nose", middle + Vec3(0.0f, 0.0f, body.size.z * 0.5f));
    root.Add<KissCarCollector>().frontOftheCar = nose.GetTransform();
    root.Add<NearHitCarCollector>().m_collider = chassis.collider;
    root.Add<OvertakeCarCollector>();
    root.Add<PaintExchangeCarCollector>();
    root.Add<CarPassing>();
}

void AddPassThroughGates(const CityLayout& layout) {
    constexpr Vec3 kGateSize{14.0f, 5.0f, 1.0f};  ///< Across the road, in metres.
    for (const CityPlace& place : layout.plan.viewpoints) {
        // Only viewpoints with one of these two exact names get a gate. A layout without them gets
        // none, and no error is raised.
        if (place.name != "tunnelMouth" && place.name != "tunnel") continue;
        SceneObject& gate = SceneObject::Create("PassThroughGate");
        gate.tag = tags::kPassThroughColider;
        // A box is placed by its centre, so it is raised by half its height, 2.5, to stand on the
        // road and reach 5 above it.
        gate.GetTransform().SetPose(place.position + kUp * (kGateSize.y * 0.5f), FromYaw(place.yaw));
        // As a trigger it reports a car that passes through without stopping it.
        gate.Add<BoxCollider>(kGateSize).isTrigger = true;
    }
}

void BuildScoring() {
    SceneObject& object = SceneObject::Create("Scoring");
    // The score system comes before the reputation handler, and so is ahead of it in the order of
    // callbacks.
    object.Add<ScoreSystem>();
    object.Add<RepHandler>();
}

hud::GiveWay& BuildScorePopups(const Hud& hud) {
    // The column is 256 high. The popups take 44 to 132 from the bottom and the combo takes the
    // top 120, from 136 up, which leaves a gap of 4. A larger popup or combo needs a taller
    // column.
    SceneObject& column = Area(hud.score, "StuntPopups", hud::UnderBalances({kPopupSize.x, 256.0f}));
    SceneObject& popups = Area(column, "Popups", At(kBottom, {0.0f, 44.0f}, kPopupSize));
    SceneObject& comboPlace = Area(column, "ComboPlace", At(kTop, {}, kComboSize));

    SceneObject& logger = hud.listeners.AddChild("ScoreLog");
    auto& manager = logger.Add<UILogScoreManager>();
    manager.logParent = popups.GetTransform();
    manager.currentLogParent = comboPlace.GetTransform();
    manager.currentScorePoolObject = ComboTemplate();
    // A sparkle at the popup's corner while it pops in.
    SceneObject& sparkle =
        Symbol(popups, "auto_awesome", kPrimary, At(kTopLeft, {-20.0f, -20.0f}, Vec2(48.0f))).Owner();
    // The sparkle is a child of the popups' area, hidden until the manager shows it.
    sparkle.SetActive(false);
    manager.particle = sparkle;

    // Each call fills a different pool of the manager. The listener, the element and the pool must
    // belong to the same stunt, and the compiler does not check that the pool does.
    AddPopupKind<DriftLogScore, DriftScoreLogElement>(logger, {"DRIFT", "tornado", kAccent}, manager.driftPoolObject);
    AddPopupKind<DountLogScore, DountScoreLogElement>(logger, {"DONUT", "autorenew", kPrimary},
                                                      manager.dountPoolObject);
    AddPopupKind<ZigZagLogScore, ZigZagScoreLogElement>(logger, {"ZIGZAG", "swap_calls", kGems},
                                                        manager.zigzagPoolObject);
    AddPopupKind<KissLogScore, KissScoreLogElement>(logger, {"KISS", "favorite", kBad}, manager.kissPoolObject);
    AddPopupKind<NearHitLogScore, NearHitScoreLogElement>(logger, {"NEAR MISS", "bolt", kPrimary},
                                                          manager.nearhitPoolObject);
    AddPopupKind<OverTakeLogScore, OverTakeScoreLogElement>(logger, {"OVERTAKE", "fast_forward", kGood},
                                                            manager.overtakePoolObject);
    AddPopupKind<PaintExchangeLogScore, PaintScoreLogElement>(logger, {"PAINT SWAP", "format_paint", kBad},
                                                              manager.paintPoolObject);
    // Collectables score in every frame of a drift: they have a pool and a collector, and no popups of their own.
    manager.collectablesPoolObject = PopupTemplate<CollectablesScoreLogElement>({"PICKUP", "stars", kPrimary});
    logger.Add<CollectablesScoreCollector>();

    // The running score is shown in the combo's place, not among the popups. Its template is read
    // back from the manager, so this must stay after the line that sets it.
    auto& running = logger.Add<CurrentScoreLogScore>();
    running.logTemplate = manager.currentScorePoolObject;
    running.parent = comboPlace.GetTransform();

    UiGroup& shown = popups.Add<UiGroup>();
    // The popups lie over the driving screen, so they must not catch touches meant for what is
    // beneath them.
    shown.blocksPointer = false;
    // Only the popups' area gets this component. The combo is in a sibling area and is not covered
    // by it.
    return popups.Add<hud::GiveWay>();
}

// Builds the sheet shown after a free drive. The figures belong to one panel and the buttons to
// another, and the result menu lists them in that order. The sheet is left inactive and is reached
// through the hub.
void BuildDriveResult(const Hud& hud) {
    // Under the player's bar, which comes down over the result.
    SceneObject& root = Area(hud.results, "DriveResult", Fill(0.0f, 0.0f, 0.0f, hud::kPlayerBarHeight));
    const ModalParts modal = Modal(root, {.name = "DriveResultSheet",
                                          .title = "DRIVE COMPLETE",
                                          .icon = "sports_score",
                                          .width = 1280.0f,
                                          .dims = false});
    SceneObject& columns = Row(modal.body, "Columns", {}, 48.0f);
    columns.Get<Layout>()->align = {0.5f, 1.0f};
    // The two columns and their gap take 560 + 48 + 560 = 1168 of the sheet's 1280. The remaining
    // 112 is all there is for its margins.
    SceneObject& stunts = Column(columns, "Stunts", Sized(560.0f), 0.0f);
    SceneObject& totals = Column(columns, "Totals", Sized(560.0f), 0.0f);

    // One panel on the body gathers the lines of both columns, so the stunts come before the
    // totals in its list.
    auto& lines = modal.body.Add<EncounterMiddleFinishedPanel>();
    Text(stunts, "STUNTS", kCaption.Left());
    AddStuntLine<DirftScoreUIElement>(lines, stunts, "Drift", "tornado");
    AddStuntLine<DountScoreUIElement>(lines, stunts, "Donuts", "autorenew");
    AddStuntLine<ZigzagScoreUIElement>(lines, stunts, "Zigzags", "swap_calls");
    AddStuntLine<NearHitScoreUIElement>(lines, stunts, "Near misses", "bolt");
    AddStuntLine<OverTakeScoreUIElement>(lines, stunts, "Overtakes", "fast_forward");
    AddStuntLine<KissScoreUIElement>(lines, stunts, "Kisses", "favorite");
    AddStuntLine<PaintScoreUIElement>(lines, stunts, "Paint swaps", "format_paint");

    Text(totals, "THIS DRIVE", kCaption.Left());
    AddStuntLine<FreeModeCurrentScoreUIElement>(lines, totals, "Score", "emoji_events");
    AddStuntLine<FreeModeHighestScoreUIElement>(lines, totals, "Best", "military_tech");
    AddStuntLine<FreeModeCoinsUIElement>(lines, totals, "Coins earned", "paid");

    // The bar before the earned reputation, whose end it waits for.
    SceneObject& reputation = NamedRow(totals, "Reputation", "workspace_premium");
    SceneObject& repArea = Area(reputation, "Bar", Sized(248.0f, 56.0f));
    // The bar and the level badge are not counting lines, so they are added to the list by hand.
    // Without that the panel would not open them.
    auto& bar = InPlace<FreeModeRepBarUIElement>(repArea, 0.3f);
    bar.reputationFillBar = Bar(repArea, "Fill", kPrimary, Across(kBottom, 4.0f, 12.0f));
    bar.repValueText = Text(repArea, "0", kFigure.Sized(28.0f).Right(), Across(kTop, 0.0f, 36.0f));
    lines.openUIElementsList.Add(bar);
    SceneObject& badge = Shape(reputation, "Level", kPrimary, kRound, Sized(64.0f, 64.0f)).Owner();
    auto& level = InPlace<FreeModeLevelRepUIElement>(badge, 0.3f);
    level.repLeveltValue = Text(badge, "", kFigure.Sized(30.0f).In(kInk), Fill(6.0f));
    lines.openUIElementsList.Add(level);

    auto& earned = AddStuntLine<FreeModeRepScoreUIElement>(lines, totals, "Reputation earned", "trending_up");
    // Replaces the "0" that the shared helper writes, so that the gain has its sign before it is
    // counted.
    earned.scoreValueText->text = "+ 0";

    Divider(totals);
    SceneObject& balanceRow = NamedRow(totals, "Your coins", "account_balance_wallet");
    Label& balance = CurrencyPill(balanceRow, Currency::Coins, Sized(240.0f));
    // The pill's label is what comes back, so its parent is the pill. The element sits on the pill
    // and writes to the label.
    auto& cash = InPlace<FreeModeCashUIElement>(*balance.Owner().Parent(), 0.3f);
    cash.cashValueText = balance;
    lines.openUIElementsList.Add(cash);

    // The buttons come last, once every figure has counted: a doubling in the middle of the count would be lost.
    SceneObject& footer = Footer(modal);
    auto& buttons = footer.Add<EncounterBottomFinishedPanel>();
    UiGroup& face = footer.Add<UiGroup>();
    // The footer starts both invisible and deaf to input. Transparency alone would leave unseen
    // buttons that could still be pressed.
    face.alpha = 0.0f;
    face.interactable = false;

    Button& menu = SecondaryButton(footer, {"MainMenu", "MAIN MENU", "home"}, Grow());
    hud::Bind(menu, GamePlayUIAction::MainMenu);
    buttons.openUIElementsList.Add(InPlace<SlideElement>(menu.Owner(), 0.2f));
    Button& watch = PrimaryButton(footer, {"WatchAd", "DOUBLE COINS", "smart_display", "", kGood}, Grow(1.4f));
    hud::BindAdOffer(watch);
    auto& offer = InPlace<EndResultWatchAdUIElement>(watch.Owner(), EndResultWatchAdUIElement::kMoveInTime);
    buttons.openUIElementsList.Add(offer);
    // A drive that earned nothing has nothing to double.
    buttons.OnOpenFinished.Subscribe(&face, [&face, watching = Ref<SceneObject>(watch.Owner())] {
        // The coins are read when the buttons finish opening, not when the sheet is built. The
        // result is applied both ways: 0 hides the offer, and 1 or more shows it, even if it had
        // been hidden earlier.
        watching->SetActive(FreeModeCoinsUIElement::DriveCoins() > 0);
        // Presses count from here on, while the 0.2 fade is still running.
        face.interactable = true;
        tween::Fade(face, 1.0f, 0.2f);
    });
    // Once the ad has paid, the offer is gone.
    EndResultWatchAdUIElement::OnGiveRewards.Subscribe(&offer, [&offer] { offer.Owner().SetActive(false); });

    auto& result = root.Add<EndGameResultFreeRoamMenu>();
    // Nothing closes it: the main menu follows it.
    result.openPanelsList = {lines, buttons};
    root.SetActive(false);
    hud.hub.endGameResultFreeRoamMenu = result;
}

void BuildCarRewardCard(SceneObject& root, const std::string& carName) {
    root.Add<UiRect>().Pin(kMiddle, {}, {320.0f, 176.0f});
    SceneObject& tile = Tile(root, "Tile", Fill());
    IconTile(tile, "directions_car", kAccent, At(kTopLeft, {24.0f, 20.0f}, Vec2(72.0f)));
    Text(tile, "NEW CAR", kCaption.In(kAccent).Left(), At(kTopLeft, {112.0f, 42.0f}, {184.0f, 28.0f}));
    // The name is copied because it is upper-cased in place and the caller's string is const.
    std::string shown = carName;
    // The characters pass through unsigned char because std::toupper is undefined for negative
    // values other than EOF. The work goes byte by byte: "Roadster 7" becomes "ROADSTER 7".
    std::ranges::transform(shown, shown.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    Text(tile, shown, kFigure.In(kAccent), Across(kBottom, 20.0f, 48.0f));
}

// Prepares the level-up panel as a template inside a holder, with the reward manager beside its
// handler. No panel is built yet. GameManager's instance must already exist, because its table of
// level rewards is read here.
void BuildLevelUpPanels(SceneObject& parent, Ref<SceneObject> startPanel) {
    SceneObject& holder = Area(parent, "LevelUp");
    auto& panels = holder.Add<LevelUpPanelHandler>();
    panels.panelParent = holder.GetTransform();

    const Template cashItem("CashRewardItem", [](SceneObject& root) {
        root.Add<UiRect>().Pin(kMiddle, {}, {232.0f, 176.0f});
        SceneObject& tile = Tile(root, "Tile", Fill());
        IconTile(tile, "paid", kPrimary, At(kTop, {0.0f, 20.0f}, Vec2(72.0f)));
        root.Add<CashRewardChangeText>().cashValueText =
            Text(tile, "", kFigure.In(kPrimary), Across(kBottom, 20.0f, 48.0f));
    });

    // The cash item is captured by value, since the panel may be built after this function has
    // returned.
    panels.levelUpPanelElement = Template("LevelUpPanel", [cashItem](SceneObject& root) {
        root.Add<UiGroup>();
        const ModalParts modal = Modal(root, {.name = "LevelUpSheet",
                                              .title = "NEW LEVEL",
                                              .icon = "military_tech",
                                              .width = 960.0f,
                                              .color = kPrimary});
        auto& element = root.Add<LevelUpPanelElement>();
        SceneObject& stage = Area(modal.body, "Stage", Sized(0.0f, 240.0f));
        // The stage is layered from back to front: glow, sun, stars, and the level number last, so
        // that it stays readable. At 125 times their drawn size of 0.64, the stars measure 80.
        element.backGroundEffectGameObject =
            Shape(stage, "Glow", kPrimary.WithAlpha(0.18f), kRound, At(kMiddle, {}, Vec2(232.0f))).Owner();
        element.sunEffectGameObject =
            Shape(stage, "Sun", kPrimary.WithAlpha(0.3f), kRound, At(kMiddle, {}, Vec2(176.0f))).Owner();
        // Drawn small, and grown 125 times.
        element.starsEffectGameObject =
            Symbol(stage, "auto_awesome", kPrimary.WithAlpha(0.5f), At(kTopRight, {24.0f, 8.0f}, Vec2(0.64f))).Owner();
        element.levelText = Text(stage, "", kDisplay.Sized(148.0f).In(kPrimary), Fill());
        element.levelUpText = Text(modal.body, "REPUTATION LEVEL REACHED", kHeading.Sized(40.0f));
        Text(modal.body, "REWARDS", kCaption);
        // The row starts empty. The element is given both this parent and the template for a cash
        // reward to place in it.
        element.rewardsListParent = Row(modal.body, "Rewards", {}, 24.0f).GetTransform();
        element.cashLevelUpRewardPrefab = cashItem;
        Button& close = PrimaryButton(Footer(modal), {"Accept", "COLLECT", "check", "Return"}, Grow());
        // The button is wired to the element on its own root, so each panel closes itself and no
        // other.
        close.Wire(element, &LevelUpPanelElement::ClosingThisPanel);
    });

    auto& rewards = holder.Add<RewardManager>();
    rewards.levelsUpRewards = GameManager::Instance()->levelsRewardScriptableObject;
    rewards.StartPanel = startPanel;
}

}  // namespace scoring
