/*
 * Builds the canvas of a gameplay scene and fills it. BuildHud first creates the layers, whose
 * order of creation is their order of drawing, and stores them in the GamePlayUIHandler; it then
 * gathers them in a Hud, which the builders of the single widgets take to find their layer, the
 * hub and the listeners. The Setting decides which of the optional widgets exist. Bind and
 * BindAdOffer are the shared ways to turn a button's click into a GamePlayUIAction.
 */
#include "scenes/hud/hud.hpp"

#include "game/core/save/save_data_manager.hpp"
#include "game/services/ads/ads_in_game_play.hpp"
#include "game/ui/framework/effects/blur.hpp"
#include "game/ui/framework/effects/button_feed_back.hpp"
#include "game/ui/framework/menus/play_menus.hpp"
#include "game/ui/hud/game_play_ui_handler.hpp"
#include "game/ui/hud/widgets/ad_offer_button.hpp"
#include "game/ui/hud/widgets/ads_showing_ui_element.hpp"
#include "game/ui/hud/widgets/flashes.hpp"
#include "game/ui/hud/widgets/live_balance.hpp"
#include "game/ui/hud/widgets/texts.hpp"
#include "kits/sound/sound.hpp"
#include "scenes/driver/on_foot_controls.hpp"
#include "scenes/hud/hud_parts_internal.hpp"
#include "scenes/hud/player_bar.hpp"
#include "scenes/sound/sound_bank.hpp"
#include "scenes/ui/widgets.hpp"

namespace hud {
namespace {

using namespace ui;

constexpr int kCanvasOrder = 10;
constexpr float kPillHeight = 72.0f;
constexpr float kOffScreen = 640.0f;  ///< Units that take a widget at the edge out of sight.

/// Red from the edges inward, so that the road stays in view.
void PaintDamage(const Painter& painter, const Rect&) { painter.TintEdges(Color::Hex(0xFF1430), {0.22f, 0.3f}); }

// Both flashes start transparent but active, so their components are running before anything is to
// be seen. BuildHud calls this before it makes the layers, so the controls stay visible over a
// flash.
void BuildFlashes(SceneObject& root) {
    UiGroup& blink = Group(root, "DoorBlink");
    blink.alpha = 0.0f;
    Shape(blink.Owner(), "Dark", kInk, 0.0f);
    blink.Owner().Add<GetInOutOfTheCarEffect>();

    UiGroup& damage = Group(root, "DamageFlash");
    damage.alpha = 0.0f;
    damage.Owner().Add<Drawing>(PaintDamage);
    damage.Owner().Add<DamagePanel>().damagePanel = damage;
}

void BuildBalances(const Hud& hud, Setting setting) {
    // The offset from the right leaves a touch target's width and 24 more units free for the pause
    // button in the corner.
    SceneObject& row = Row(hud.score, "Balances", At(kTopRight, {kEdge + kTouch + 24.0f, kEdge}, {0.0f, kTouch}));
    if (setting == Setting::City) {
        CurrencyPill(row, Currency::Tickets, Sized(144.0f)).Owner().Add<LiveBalance>(PlayerResourcesName::Tickets);
    }
    CurrencyPill(row, Currency::Coins, Sized(208.0f)).Owner().Add<LiveBalance>(PlayerResourcesName::Coins);
}

void BuildMissionLine(const Hud& hud) {
    SceneObject& banner = Panel(hud.general, "Mission", At(kTop, {0.0f, kEdge + 12.0f}, {0.0f, kPillHeight}), kRound);
    Arrange(banner, Layout::Flow::Row, kGap, {kPadding, 0.0f});
    Symbol(banner, "flag", kAccent, Sized(40.0f, 40.0f));
    // MissionsUI sits with the listeners and not on the banner, so a mission that changes while
    // the general layer is inactive still reaches the text.
    hud.listeners.Add<MissionsUI>().mission = Text(banner, "");
}

// Takes the present position as the shown one, so the element must be placed before this is
// called. The hidden place is 640 units to the right for a `side` of 1, to the left for -1.
void SlideFromSide(SlideElement& element, float side) {
    const Vec2 shown = element.Get<UiRect>()->Position();
    element.SetPlaces(shown, shown + Vec2(side * kOffScreen, 0.0f));
}

void BuildTicketOffer(const Hud& hud, SceneObject& parent) {
    Button& button = PrimaryButton(parent, {"WatchAd", "FREE TICKET", "smart_display", "E", kGood}, OfferPlace());
    auto& offer = button.Owner().Add<AdsShowingUIElement>();
    SlideFromSide(offer, 1.0f);
    button.Wire(offer, &AdsShowingUIElement::ButtonAdTicket);
    button.Owner().SetActive(false);
    hud.hub.adsShowingUIElement = offer;
}

// The notice stands under the minimap, with a gap of kEdge, and comes in from the left. Its timer
// lives on the listeners, apart from the panel that it slides.
void BuildAdNotice(const Hud& hud, SceneObject& parent) {
    const Place underMinimap = At(kTopLeft, {kEdge, kEdge + kMinimapSize + kEdge}, {kMinimapSize, kPillHeight});
    SceneObject& notice = Panel(parent, "AdNotice", underMinimap, kRound);
    Symbol(notice, "smart_display", kPrimary, At(kMiddleLeft, {24.0f, 0.0f}, Vec2(40.0f)));
    auto& slide = notice.Add<AdsForceUIELement>();
    SlideFromSide(slide, -1.0f);

    auto& ads = hud.listeners.Add<AdsInGamePlay>();
    ads.timerText = Text(notice, "", kLabel.Left(), Fill(80.0f, 0.0f, 24.0f, 0.0f));
    ads.adsUI = slide;
}

// Returns the group around the button, not the button, so what the hub switches or fades is the
// whole corner.
SceneObject& BuildPauseButton(SceneObject& root) {
    SceneObject& corner = Group(root, "PauseCorner").Owner();
    Bind(IconButton(corner, {.name = "Pause", .icon = "pause", .key = "Escape"}, AtEdge(kTopRight)),
         GamePlayUIAction::Pause);
    return corner;
}

SceneObject& BuildBlur(SceneObject& root) {
    Backdrop& backdrop = Blur(root);
    backdrop.Owner().Add<ControlBLurCanvas>().material = backdrop;
    backdrop.Owner().Add<PixelPerfectBlur>();
    backdrop.Owner().SetActive(false);
    return backdrop.Owner();
}

}  // namespace

// Adds a new GamePlayButton at each call, so a button should be bound once. The result is the same
// button, for further wiring.
Button& Bind(Button& button, GamePlayUIAction action) {
    auto& announcer = button.Owner().Add<GamePlayButton>();
    announcer.uiAction = action;
    return button.Wire(announcer, &GamePlayButton::InvokeAction);
}

Button& BindAdOffer(Button& button) {
    auto& announcer = button.Owner().Add<GamePlayButton>();
    announcer.uiAction = GamePlayUIAction::ShowRewardedAds;
    auto& offer = button.Owner().Add<AdOfferButton>();
    offer.announcer = announcer;
    // The content must already hold a label and an icon. Inactive ones are searched too, so a
    // button that is built hidden can still be bound. The group goes on the content, so fading the
    // words leaves the button's face as it is.
    SceneObject& content = ui::ContentOf(button);
    offer.label = content.GetInChildren<Label>(Inactive::Include);
    offer.icon = content.GetInChildren<Icon>(Inactive::Include);
    offer.words = content.Add<UiGroup>();
    // The click goes to the offer, which has the announcer in hand, and not straight to
    // InvokeAction: this is what lets it hold a tap until an ad is ready.
    return button.Wire(offer, &AdOfferButton::Press);
}

}  // namespace hud

Hud BuildHud(Setting setting) {
    SceneObject& root = ui::NewCanvas("Hud", hud::kCanvasOrder);
    SceneObject& listeners = root.AddChild("Listeners");
    auto& hub = listeners.Add<GamePlayUIHandler>();
    // The event belongs to the class and not to one button, so a single subscription gives the
    // click sound to the buttons that raise it.
    ButtonFeedBack::OnButtonClicked.Subscribe(&hub, [] { sound::PlayOneShot(bank::kClick); });

    // The layers, bottom first.
    hud::BuildFlashes(root);
    // Moving one of these lines changes what covers what. The fields must also be set before
    // `layers` is made below, which dereferences them.
    hub.characterUI = ui::Area(root, "OnFoot");
    hub.carUI = ui::Group(root, "Driving").Owner();
    hub.generalGameplayUI = ui::Area(root, "General");
    hub.minimap = ui::Group(root, "MinimapLayer").Owner();
    hub.scoreUIManagerCanvasGroup = ui::Group(root, "Score");
    hub.encounterManagerCanvasGroup = ui::Group(root, "Encounters");
    hub.adsCanvasGroup = ui::Group(root, "Ads");
    hub.pauseButton = hud::BuildPauseButton(root);
    hub.blurCanvas = hud::BuildBlur(root);
    SceneObject& results = ui::Area(root, "Results");
    // The hotel gets no bar, so there `hub.playerBar` keeps its initial value.
    if (setting != Setting::Hotel) hub.playerBar = hud::AddPlayerDataMenu(root);
    SceneObject& covers = ui::Area(root, "Covers");
    // The values must follow the order of Hud's members. A braced list is evaluated from left to
    // right, so Overlay is created here, after Covers, and ends up on top. `stuntPopups` is left
    // out and starts empty.
    const Hud layers{hub,
                     listeners,
                     *hub.characterUI,
                     *hub.carUI,
                     *hub.generalGameplayUI,
                     *hub.minimap,
                     hub.scoreUIManagerCanvasGroup->Owner(),
                     hub.encounterManagerCanvasGroup->Owner(),
                     results,
                     ui::Area(root, "Overlay"),
                     BuildOnFootControls(*hub.characterUI)};

    // Only the hotel begins with the driver on foot.
    layers.onFoot.SetActive(setting == Setting::Hotel);
    hud::BuildDrivingControls(layers);
    hud::BuildDoorButtons(layers);
    hud::BuildBalances(layers, setting);
    hud::BuildTicketOffer(layers, hub.adsCanvasGroup->Owner());
    if (setting == Setting::Hotel) {
        hud::BuildMissionLine(layers);
    } else {
        hud::BuildAdNotice(layers, hub.adsCanvasGroup->Owner());
    }
    // Read once, while the scene is built: finishing the first level does not remove the choice
    // from a HUD that already stands.
    if (!SaveDataManager::SaveData().hasPlayedHisFirstLevel) hud::BuildFirstControlChoice(layers.driving);
    // The screens go into Covers, which was made after the results and the player's bar and so
    // hides both.
    hud::BuildPauseScreen(layers, covers, setting);
    hud::BuildLevelUpScreen(layers, covers, setting);
    return layers;
}
