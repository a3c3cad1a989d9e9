/*
 * Builds the home screen: a reward rail at the left, the settings button at the right and a row of
 * mode cards along the bottom. BuildHome runs first, because it returns the row, the rail and the
 * panel that later cards and reward buttons are attached to. It adds the two driving cards itself,
 * and the other two come from later calls. The order of those calls is the order of the cards in
 * the row, and it also decides how long each card takes to slide in.
 */
#include "art/menu/menu_pictures.hpp"
#include "game/ui/framework/effects/button_feed_back.hpp"
#include "game/ui/framework/elements/home_elements.hpp"
#include "game/ui/framework/panels/main_menu_panels.hpp"
#include "game/ui/menus/launch/free_roam_level_button.hpp"
#include "scenes/menu/menu_parts.hpp"

namespace menu {
namespace {

constexpr float kCardHeight = 304.0f;
constexpr float kCardGap = 32.0f;
constexpr float kRailWidth = 152.0f;
constexpr Vec2 kUnderEdge{0.0f, -440.0f};
constexpr Vec2 kPastLeftEdge{-280.0f, 0.0f};
constexpr float kStagger = 0.06f;  ///< Seconds by which each card arrives after the one before.

// The width comes last so that a card may leave it out. The four cards are 528, 432, 432 and 336
// wide, which with three gaps of 32 makes a row of 1824 units.
struct ModeCard {
    ui::ButtonInfo button;
    std::string subtitle;
    Drawing::Function picture;
    float width = 432.0f;
};

// Element is the type of the slide component, which differs from card to card.
template <class Element>
Button& AddCard(const Home& home, const ModeCard& card) {
    // Counted before the new card joins the row, or every card would be one step late. The first
    // card slides for 0.35 seconds, and one that finds three before it for 0.35 + 3 * 0.06 = 0.53.
    const float delay = kStagger * static_cast<float>(home.cards.GetTransform().ChildCount());
    Button& button =
        ui::PictureCard(home.cards, card.button, card.subtitle, card.picture, ui::Sized(card.width, kCardHeight))
            .button;
    Slide<Element>(home.modePanel, button.Owner(), kUnderEdge, kSlideTime + delay);
    return button;
}

void AddDrivingCards(const Frame& frame, const Home& home) {
    Button& freeRoam =
        AddCard<OpenWorldUIElement>(home, {{.name = "FreeRoam", .label = "FREE ROAM", .color = ui::kPrimary},
                                           "Races, chases and stunts in the city",
                                           art::PaintCityAtDusk,
                                           528.0f});
    Announce<MainMenuButton>(freeRoam, MainMenuUIAction::StartFreeRoam);
    frame.navigation.openWorldButton = freeRoam.Get<ButtonFeedBack>();

    Button& highway = AddCard<LongDistanceUIElement>(
        home, {{.name = "Highway", .label = "HIGHWAY"}, "The coast road never ends", art::PaintCoastRoad});
    // This tap calls EnterHighWay and not InvokeAction, so no level is set on the component.
    highway.Wire(highway.Owner().Add<FreeRoamLevelButton>(), &FreeRoamLevelButton::EnterHighWay);
}

}  // namespace

Home BuildHome(const Frame& frame) {
    // Two menus take the home screen away: the named one for the garage, and the mode menu for the levels and the
    // settings. So each of its three zones slides for the first, and what is in them for the second.
    MainMenu_MenuBase& named = AddNamedMenu(frame, frame.screens, MainMenuMenus::Home_Menu);
    auto& zones = named.Owner().Add<MainMenu_PanelBase>();
    Hold(named, zones);
    TakeTapsWhileOpen(named.Owner(), named);

    SceneObject& root = ui::Area(named.Owner(), "Modes");
    auto& modes = root.Add<ModeUIMenu>();
    auto& modePanel = root.Add<MainMenuSelectPanel>();
    Hold(modes, modePanel);
    TakeTapsWhileOpen(root, modes);
    frame.navigation.modeUIMenu = modes;

    // Slide returns the element that it added, whose owner is the area just made; the caller fills
    // that area.
    const auto addZone = [&](std::string name, Vec2 away) -> SceneObject& {
        return Slide<HomeMenuUIELement>(zones, ui::Area(root, std::move(name)), away).Owner();
    };
    const Vec2 railInset{ui::kEdge, kTopBarHeight};

    SceneObject& rail = ui::Column(addZone("Left", kPastLeftEdge), "Rewards",
                                   ui::At(ui::kTopLeft, railInset, {kRailWidth, 0.0f}), 24.0f);
    // The rail has a slide of its own inside a zone that slides too. The two elements sit on
    // different objects and belong to different panels, so neither overwrites the other's
    // position.
    Slide<HomeMenuUIELement>(modePanel, rail, kPastLeftEdge);

    Button& settings =
        ui::IconButton(addZone("Right", -kPastLeftEdge), {.name = "Settings", .label = "SETTINGS", .icon = "settings"},
                       ui::At(ui::kTopRight, railInset));
    // The minus sign mirrors the offset: {-280, 0} becomes {280, 0}, past the right edge.
    Slide<SettingsButtonUiELement>(modePanel, settings.Owner(), -kPastLeftEdge);
    Announce<MainMenuButton>(settings, MainMenuUIAction::ShowSettings);

    // The row itself gets no element for the mode panel, because each card is given its own and
    // they arrive one after another.
    const Home home{ui::Row(addZone("Bottom", kUnderEdge), "Cards", ui::AtEdge(ui::kBottom), kCardGap), rail,
                    modePanel};
    AddDrivingCards(frame, home);
    return home;
}

void AddValetCard(const Frame& frame, const Home& home) {
    const ModeCard card{
        {.name = "Valet", .label = "VALET", .color = ui::kBad}, "Park it for three stars", art::PaintHotel};
    // This card calls the navigation directly, with no announcer in between.
    AddCard<ParkingUIElement>(home, card).Wire(frame.navigation, &UIMenusManager::ShowValetLevels);
}

void AddGarageCard(const Frame& frame, const Home& home) {
    const ModeCard card{
        {.name = "Garage", .label = "GARAGE", .color = ui::kGems}, "Tune and paint", art::PaintWorkshop, 336.0f};
    // LeadTo hands the same button back, so its feedback component can be fetched in the same
    // expression.
    frame.navigation.garageButton =
        LeadTo(AddCard<GarageButtonUIElement>(home, card), MainMenuMenus::Garage_Menu).Get<ButtonFeedBack>();
}

}  // namespace menu
