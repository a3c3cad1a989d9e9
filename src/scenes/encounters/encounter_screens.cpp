#include "scenes/encounters/encounter_screens.hpp"

#include "engine/animation/animator.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/label.hpp"
#include "engine/canvas/ui_rect.hpp"
#include "game/encounters/controllers/encounter_controller_base.hpp"
#include "game/ui/framework/menus/play_menus.hpp"
#include "game/ui/framework/panels/encounter_panels.hpp"
#include "game/ui/hud/encounters/encounter_elements.hpp"
#include "game/ui/hud/encounters/encounter_log_element.hpp"
#include "game/ui/hud/results/encounter_reward_elements.hpp"
#include "scenes/hud/hud.hpp"
#include "scenes/ui/widgets.hpp"

namespace encounters {
namespace {

using namespace ui;

constexpr float kBannerHeight = 88.0f;
constexpr float kOfferHeight = 176.0f;
constexpr float kOfferWidth = 720.0f;
constexpr float kSlide = 480.0f;        ///< Units that take the top widgets out of sight.
constexpr float kLineCountTime = 0.8f;  ///< Seconds for each figure of a result.
constexpr float kResultWidth = 1080.0f;
constexpr float kBesideWidth = 640.0f;  ///< A result beside the controls: clear of the car, which drives in the middle.
constexpr float kBesideHeight = 600.0f;  ///< The sheet's own height, so that it stands at the top.

/// A slide that stays where the layout puts it, so that its panel waits for its time.
template <class Element>
Element& Staying(SceneObject& object, float duration) {
    auto& element = object.Add<Element>();
    const Vec2 here = object.Get<UiRect>()->Position();
    element.SetPlaces(here, here);
    element.durationToMove = duration;
    return element;
}

/// From above the top edge.
template <class Element>
Element& FromTop(SceneObject& object, float duration) {
    auto& element = object.Add<Element>();
    const Vec2 shown = object.Get<UiRect>()->Position();
    element.SetPlaces(shown, shown + Vec2(0.0f, kSlide));
    element.durationToMove = duration;
    return element;
}

EncounterPopUpPanel& BuildOffer(SceneObject& layer, const EncounterLook& look) {
    SceneObject& root = Area(layer, look.kind + " Offer",
                             At(kTop, {0.0f, kEdge + kBannerHeight + 2.0f * kGap}, {kOfferWidth, kOfferHeight}));
    SceneObject& sheet = Panel(root, "Sheet", Fill(), kRadius);
    Shape(sheet, "Edge", look.color, kRadius, Across(kTop, 0.0f, 8.0f));
    IconTile(sheet, look.icon, look.color, At(kMiddleLeft, {kPadding, 0.0f}, Vec2(kTouch)));
    auto& popUp = root.Add<EncounterPopUpPanel>();
    const float textLeft = kPadding + kTouch + kPadding;
    popUp.topPanelText = Text(sheet, look.kind, kCaption.In(look.color).Left(),
                              At(kTopLeft, {textLeft, 28.0f}, {kOfferWidth - textLeft - kPadding, 32.0f}));
    popUp.middlePanelText =
        Text(sheet, "", kHeading.Left(), At(kTopLeft, {textLeft, 64.0f}, {kOfferWidth - textLeft - 200.0f, 56.0f}));
    popUp.valueText =
        Text(sheet, "", kDisplay.Sized(72.0f).Right(), At(kMiddleRight, {kPadding, 0.0f}, {240.0f, 88.0f}));
    Text(sheet, look.hasAccept ? "Accept to start" : "", kCaption.Left(),
         At(kBottomLeft, {textLeft, 20.0f}, {400.0f, 28.0f}));
    auto& slide = FromTop<PopUpEncounterElement>(sheet, 0.25f);
    popUp.openUIElementsList = {slide};
    popUp.closeUIElementsList = {slide};
    root.SetActive(false);
    return popUp;
}

AcceptEnncounterElement& BuildAccept(const Hud& hud, const EncounterLook& look) {
    Button& button = PrimaryButton(hud.encounters, {"Accept", "ACCEPT", "flag", "E", look.color},
                                   At(kBottomRight, {kEdge, 544.0f + kTouch + kGap}));
    hud::Bind(button, GamePlayUIAction::AcceptEncounter);
    auto& accept = button.Owner().Add<AcceptEnncounterElement>();
    UiGroup& group = button.Owner().Add<UiGroup>();
    group.alpha = 0.0f;
    group.interactable = false;
    group.blocksPointer = false;
    accept.canvasGroup = group;
    // The stunt popups under the balances reach down over it, and a car that passes the point can set one off.
    if (hud.stuntPopups) hud.stuntPopups->to.Add(group);
    accept.button = button;
    // A ring that swells out of the button and fades, over and over, calling for a press. A dimmed button has none.
    constexpr float kRing = 6.0f;
    Image& ring = Shape(button.Owner(), "Pulse", look.color, kRadius + kRing, Fill(-kRing));
    ring.hollow = true;
    ring.borderWidth = kRing;
    ring.blocksPointer = false;
    ring.Owner().Get<UiRect>()->ignoreLayout = true;  // Round the whole face, apart from its row of words.
    UiGroup& glow = ring.Owner().Add<UiGroup>();
    glow.blocksPointer = false;
    auto& pulse = ring.Owner().Add<Animator>();
    pulse.unscaled = true;
    pulse.clips.Add(
        {.name = "Pulse",
         .length = 1.2f,
         .loops = true,
         .pose = [ring = Ref<Transform>(ring.GetTransform()), glow = Ref<UiGroup>(glow)](float phase, const Animator&) {
             const float eased = 1.0f - (1.0f - phase) * (1.0f - phase);
             ring->SetLocalScale(Vec3(1.0f + 0.12f * eased, 1.0f + 0.35f * eased, 1.0f));
             glow->alpha = 0.9f * (1.0f - eased);
         }});
    accept.animator = pulse;
    accept.firstLine = ring.Owner();
    return accept;
}

struct Banner {
    EncounterInGamePanel& panel;
    SceneObject& row;
    Ref<TimerEncounterElement> timer;
};

Banner BuildBanner(SceneObject& layer, const EncounterLook& look) {
    SceneObject& root = Area(layer, look.kind + " Banner", At(kTop, {0.0f, kEdge + 12.0f}, {0.0f, kBannerHeight}));
    Arrange(root, Layout::Flow::Row, 0.0f);
    SceneObject& sheet = Panel(root, "Sheet", {}, kRound);
    Arrange(sheet, Layout::Flow::Row, 16.0f, {24.0f, 0.0f});
    IconTile(sheet, look.icon, look.color, Sized(56.0f, 56.0f));
    // The kind's name over its figures, so that the banner stays clear of the balances on a narrow screen.
    SceneObject& lines = Column(sheet, "Lines", {}, 4.0f);
    Text(lines, look.kind, kCaption.In(look.color).Left(), Sized(0.0f, 28.0f));
    SceneObject& row = Row(lines, "Figures", Sized(0.0f, 48.0f), 24.0f);
    auto& panel = root.Add<EncounterInGamePanel>();
    auto& name = Staying<EncounterNameOfPanelElement>(sheet, 0.1f);
    panel.openUIElementsList.Add(name);
    panel.closeUIElementsList.Add(name);
    Ref<TimerEncounterElement> timer;
    if (look.hasTimer) {
        SceneObject& clock = Row(row, "Clock", {}, 8.0f);
        Symbol(clock, "timer", kText, Sized(40.0f, 40.0f));
        Label& figure = Text(clock, "00:00", kFigure.Sized(40.0f), Sized(128.0f, 48.0f));
        timer = Staying<TimerEncounterElement>(clock, 0.1f);
        timer->timeValueText = figure;
        panel.openUIElementsList.Add(timer);
        panel.closeUIElementsList.Add(timer);
    }
    root.SetActive(false);
    return {panel, row, timer};
}

EncounterLogElement& BuildLog(SceneObject& layer, const EncounterLook& look) {
    // An entry shows at its parent's origin, wherever it was laid: so its parent holds the place.
    SceneObject& place = Area(layer, look.kind + " Notice",
                              At(kTop, {0.0f, kEdge + kBannerHeight + 3.0f * kGap + kOfferHeight}, {0.0f, 64.0f}));
    SceneObject& root = Area(place, "Entry", Sized(0.0f, 64.0f));
    Arrange(root, Layout::Flow::Row, 0.0f);
    Chip(root, look.kind + " ON", look.color, look.icon);
    root.Add<UiGroup>();
    auto& log = root.Add<EncounterLogElement>();
    log.timeToDisolve = 1.5f;
    root.SetActive(false);
    return log;
}

/// Retry and continue, which answer once their menu has opened, and look the same while they wait.
void AddResultButtons(SceneObject& footer, PanleBase& buttons, EncountersEndMenu& menu, bool retry,
                      const Place& place = Grow()) {
    if (retry) {
        Button& again = SecondaryButton(footer, {"Retry", "RETRY", "replay", "R"}, place);
        again.disabledTint = kWhite;
        hud::Bind(again, GamePlayUIAction::RetryEncounter);
        again.Owner().Add<EncounterReplayElement>().menu = menu;
        auto& slide = Staying<SlideElement>(again.Owner(), 0.15f);
        buttons.openUIElementsList.Add(slide);
        buttons.closeUIElementsList.Add(slide);
    }
    Button& onward = PrimaryButton(footer, {"Continue", "CONTINUE", "arrow_forward", "Return"}, place);
    onward.disabledTint = kWhite;
    hud::Bind(onward, GamePlayUIAction::ResumeEncounter);
    onward.Owner().Add<EncounterResumeElement>().menu = menu;
    auto& slide = Staying<SlideElement>(onward.Owner(), 0.15f);
    buttons.openUIElementsList.Add(slide);
    buttons.closeUIElementsList.Add(slide);
}

struct Result {
    EncountersEndMenu& menu;
    SceneObject& body;
};

/// The coins and reputation lines, which count up to the rewards that the score system holds: 0 after a fail, which
/// still pays its 0 through the same events as a win.
template <class Coins>
void AddRewardLines(SceneObject& body, PanleBase& lines) {
    Label& coins = StatRow(body, "Coins", "0", "paid");
    auto& coinLine = coins.Owner().Add<Coins>();
    coinLine.scoreValueText = coins;
    coinLine.durationToCalculate = kLineCountTime;
    Label& rep = StatRow(body, "Reputation", "+ 0", "workspace_premium");
    auto& repLine = rep.Owner().Add<EncounterRepElement>();
    repLine.scoreValueText = rep;
    repLine.durationToCalculate = kLineCountTime;
    lines.openUIElementsList.Add(coinLine);
    lines.openUIElementsList.Add(repLine);
    lines.closeUIElementsList.Add(coinLine);
    lines.closeUIElementsList.Add(repLine);
}

template <class Coins, class WatchAd>
Result BuildWin(const Hud& hud, const EncounterLook& look) {
    // Beside the controls, the result leaves the car and the road ahead in view: it is driven on under it.
    const Place besideControls = At(kTopLeft, {kEdge, hud::kPlayerBarHeight + kGap}, {kBesideWidth, kBesideHeight});
    SceneObject& root = Area(hud.results, look.kind + " Win",
                             look.keepsControls ? besideControls : Fill(0.0f, 0.0f, 0.0f, hud::kPlayerBarHeight));
    const ModalParts modal = Modal(root, {.name = "Sheet",
                                          .title = look.winTitle,
                                          .icon = "emoji_events",
                                          .width = look.keepsControls ? kBesideWidth : kResultWidth,
                                          .color = kPrimary,
                                          .dims = false});
    auto& lines = modal.body.Add<EncounterMiddleFinishedPanel>();
    AddRewardLines<Coins>(modal.body, lines);

    auto& menu = root.Add<EncountersEndMenu>();
    SceneObject& footer = Footer(modal);
    // In the narrow sheet beside the controls, the buttons stand one over the other, as wide as it.
    Place buttonPlace = Grow();
    if (look.keepsControls) {
        Layout& layout = *footer.Get<Layout>();
        layout.flow = Layout::Flow::Column;
        layout.stretch = true;
        buttonPlace = {};
    }
    auto& buttons = footer.Add<EncounterBottomFinishedPanel>();
    AddResultButtons(footer, buttons, menu, look.canRetry, buttonPlace);
    Button& watch = PrimaryButton(footer, {"WatchAd", "DOUBLE", "smart_display", "", kGood}, buttonPlace);
    hud::BindAdOffer(watch);
    auto& offer = Staying<WatchAd>(watch.Owner(), 0.15f);
    buttons.openUIElementsList.Add(offer);
    // The offer reports no closing step of its own: the others carry the panel's close.
    buttons.closeUIElementsList.Add(offer);
    menu.openPanelsList = {lines, buttons};
    menu.closePanelsList = {lines, buttons};
    return {menu, modal.body};
}

Result BuildFail(const Hud& hud, const EncounterLook& look) {
    SceneObject& root = Area(hud.results, look.kind + " Fail", Fill(0.0f, 0.0f, 0.0f, hud::kPlayerBarHeight));
    const ModalParts modal = Modal(root, {.name = "Sheet",
                                          .title = look.failTitle,
                                          .icon = "sentiment_dissatisfied",
                                          .width = kResultWidth,
                                          .color = kBad,
                                          .dims = false});
    auto& lines = modal.body.Add<EncounterMiddleFinishedPanel>();
    // Only a kind that can be retried asks for another go.
    const char* const lineText = look.canRetry ? "No reward this time. Try it again?" : "No reward this time.";
    Label& line = Text(modal.body, lineText, kBody);
    auto& slide = Staying<SlideElement>(line.Owner(), 0.2f);
    lines.openUIElementsList = {slide};
    lines.closeUIElementsList = {slide};
    // No offer to double a fail, so its coins line is the plain one, which no watched ad reaches.
    AddRewardLines<EncounterCoinsElement>(modal.body, lines);
    auto& menu = root.Add<EncountersEndMenu>();
    SceneObject& footer = Footer(modal);
    auto& buttons = footer.Add<EncounterBottomFinishedPanel>();
    AddResultButtons(footer, buttons, menu, look.canRetry);
    menu.openPanelsList = {lines, buttons};
    menu.closePanelsList = {lines, buttons};
    return {menu, modal.body};
}

}  // namespace

Overlays BuildOverlays(const Hud& hud) {
    UiGroup& blackout = Group(hud.overlay, "EncounterBlackout");
    Shape(blackout.Owner(), "Dark", kBlack, 0.0f);
    blackout.alpha = 0.0f;
    blackout.blocksPointer = false;
    UiGroup& flash = Group(hud.overlay, "CameraFlash");
    Shape(flash.Owner(), "Light", kWhite, 0.0f);
    flash.alpha = 0.0f;
    flash.blocksPointer = false;
    return {blackout, flash};
}

template <class Coins, class WatchAd>
EncounterScreens BuildScreens(const Hud& hud, const EncounterLook& look) {
    SceneObject& layer = hud.encounters;
    EncounterPopUpPanel& popUp = BuildOffer(layer, look);
    Ref<AcceptEnncounterElement> accept;
    if (look.hasAccept) accept = BuildAccept(hud, look);
    Ref<EncounterInGamePanel> inGame;
    Ref<TimerEncounterElement> timer;
    Ref<SceneObject> banner;
    if (look.hasAccept) {
        const Banner built = BuildBanner(layer, look);
        inGame = built.panel;
        timer = built.timer;
        banner = built.row;
    }
    EncounterLogElement& log = BuildLog(layer, look);
    const Result win = BuildWin<Coins, WatchAd>(hud, look);
    Ref<EncountersEndMenu> fail;
    Ref<SceneObject> failBody;
    if (!look.failTitle.empty()) {
        const Result lost = BuildFail(hud, look);
        fail = lost.menu;
        failBody = lost.body;
    }
    return {popUp, log, win.menu, fail, accept, inGame, timer, banner, win.body, failBody};
}

void Wire(EncounterControllerBase& controller, const EncounterScreens& screens, const Overlays& overlays,
          SceneObject& particles) {
    controller.popUpEncounterElement = screens.popUp;
    controller.encounterLogElement = screens.log;
    controller.winMenu = screens.winMenu;
    controller.failMenu = screens.failMenu;
    controller.acceptEnncounterElement = screens.accept;
    controller.encounterInGamePanel = screens.inGame;
    controller.timerEncounterElement = screens.timer;
    controller.blackoutCanvasGroup = overlays.blackout;
    controller.particleEffect = particles;
    controller.pauseTheGameWhenFinished = true;
}

template EncounterScreens BuildScreens<CameraEncounterCoinsElement, CameraWatchAdUIElement>(const Hud&,
                                                                                            const EncounterLook&);
template EncounterScreens BuildScreens<ChaseEncounterCoinsElement, ChaseWatchAdUIElement>(const Hud&,
                                                                                          const EncounterLook&);
template EncounterScreens BuildScreens<CheckPointEncounterCoinsElement, CheckPointWatchAdUIElement>(
    const Hud&, const EncounterLook&);
template EncounterScreens BuildScreens<DriftEncounterCoinsElement, DriftWatchAdUIElement>(const Hud&,
                                                                                          const EncounterLook&);
template EncounterScreens BuildScreens<RaceEncounterCoinsElement, RaceWatchAdUIElement>(const Hud&,
                                                                                        const EncounterLook&);

}  // namespace encounters
