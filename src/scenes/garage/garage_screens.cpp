/*
 * Builds the garage's screens and joins them to the components that run them. BuildGarage makes
 * the menu, the turntable and the controllers, then calls one function for each panel. AddPanel
 * enters each panel in the switcher's list, from which the menu's opening and closing lists are
 * filled at the end, so a new panel has to be built before that loop. Widgets reach their
 * controllers as references stored in fields, and taps travel through Button::Wire. The buy
 * buttons are not told of changes: their looks ask a small function each frame what is on offer.
 */
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "game/core/resources/player_resources_controller.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/garage/body_kit/body_category_part_ui_button.hpp"
#include "game/garage/body_kit/body_customize_manager.hpp"
#include "game/garage/body_kit/body_customize_parts_ui_controller.hpp"
#include "game/garage/body_kit/body_kit_catalogue.hpp"
#include "game/garage/camera/garage_camera_lock_at_controller.hpp"
#include "game/garage/carousel/car_spawner_garage_selection.hpp"
#include "game/garage/carousel/main_menu_car_rotation.hpp"
#include "game/garage/carousel/main_menu_ui_garage_panel_handler.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/cars/car_info.hpp"
#include "game/garage/paint/car_paint_buttons_handler.hpp"
#include "game/garage/paint/car_paint_controller.hpp"
#include "game/garage/paint/paint_catalogue.hpp"
#include "game/garage/stats/stat_bars.hpp"
#include "game/garage/tabs/category_buttons_handler.hpp"
#include "game/garage/upgrades/game_play_store_manager.hpp"
#include "game/garage/upgrades/upgrade_button_ui_element.hpp"
#include "game/ui/framework/elements/garage_elements.hpp"
#include "game/ui/framework/navigation/main_menu_menu_handler.hpp"
#include "game/ui/framework/navigation/main_menu_panel_handler.hpp"
#include "game/ui/framework/panels/main_menu_panel_base.hpp"
#include "game/ui/menus/notices/notices.hpp"
#include "kits/camera_rig/virtual_camera.hpp"
#include "scenes/garage/buy_button_look.hpp"
#include "scenes/garage/garage.hpp"
#include "scenes/garage/kit_part_picture.hpp"
#include "scenes/garage/owned_mark.hpp"
#include "scenes/menu/menu_parts.hpp"
#include "scenes/ui/currency.hpp"

namespace {

using namespace menu;

/// Far enough to leave a 21:9 screen from anywhere on it.
constexpr Vec2 kPastLeft{-1400.0f, 0.0f};
constexpr Vec2 kPastRight{1400.0f, 0.0f};
constexpr Vec2 kUnder{0.0f, -420.0f};
constexpr Vec2 kAbove{0.0f, 420.0f};
// Multiplied by a row's order and added to kSlideTime: the fourth figure, of order 3, gets 0.09 s
// more than the first.
constexpr float kStagger = 0.03f;  ///< Seconds between neighbours that slide in turn.
/// A spin of about ten degrees a second at sixty frames, as the y of a quaternion whose w is 1.
constexpr float kIdleSpin = 0.00145f;

/// Shows the name of the car on show.
class GarageCarCaption final : public Component {
public:
    Ref<Label> carName;

private:
    void OnEnable() override {
        Listen(MainMenu_UIGaragePanelHandler::OnSetUpgradeCarData, &GarageCarCaption::Show);
        // The first car arrives while the garage is shut.
        const Ref<MainMenu_UIGaragePanelHandler> carousel = MainMenu_UIGaragePanelHandler::Instance();
        // Listening alone would miss a car announced before this was enabled. Without a carousel
        // or a current car the label keeps its text until the next announcement.
        if (carousel && carousel->currentGaragecar) Show(*carousel->currentGaragecar->carData);
    }

    void Show(CarDataScriptableObject& car) { carName->text = ToUpper(car.carName); }

    static std::string ToUpper(std::string text) {
        // The cast to unsigned char is needed because std::toupper is undefined for negative
        // values, which a plain char may hold. The text is changed byte by byte, so this suits
        // unaccented Latin letters and not multi-byte characters.
        for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        return text;
    }
};

/// Lets taps reach the garage from the moment it is chosen until home is, but not while its menu moves. The panel
/// switcher closes the menu's panels in its turn, and so the menu's own state cannot say.
class GarageTapGate final : public Component {
public:
    GarageTapGate(UiGroup& gated, const MenuBase& watched) : group(gated), menu(watched) {}

private:
    void OnEnable() override {
        // Shut until the first LateUpdate works out the real state.
        group.blocksPointer = false;
        Listen(MainMenu_MenuHandler::OnCameraZoomIn, [this] { chosen = true; });
        Listen(MainMenu_MenuHandler::OnCameraZoomOut, [this] { chosen = false; });
    }
    // Worked out afresh each frame from three conditions. After a zoom in, chosen is true but the
    // gate stays shut while the menu opens; once it has opened, taps pass. A zoom out clears
    // chosen, which shuts the gate whatever the menu reports.
    void LateUpdate() override { group.blocksPointer = chosen && !menu.IsOpening() && !menu.IsClosing(); }

    // Both are plain references, so the group and the menu have to live at least as long as this
    // component.
    UiGroup& group;
    const MenuBase& menu;
    bool chosen = false;
};

/// Names the paint last chosen.
class PaintCaption final : public Component {
public:
    Ref<Label> paintName;

private:
    void OnEnable() override {
        // The label stays empty until a paint is selected, as nothing is read at the start. The
        // event's second argument is not needed here.
        Listen(CarPaintButtonsHandler::OnSelectMaterial, [this](const CarPaintDataElement& paint, const std::string&) {
            std::string name = paint.partPaint;
            for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
            paintName->text = name;
        });
    }
};

// What the building functions share. It lives on BuildGarage's stack and holds references, so
// anything that runs later, such as a judge or a tap handler, must not capture it; the lambdas
// below capture the components themselves instead.
struct Garage {
    const Frame& frame;
    SceneObject& root;  ///< The named menu's.
    MainMenu_UIGaragePanelHandler& carousel;
    GamePlayStoreManager& store;
    MainMenu_PanelHandler& panels;
};

MainMenu_PanelBase& AddPanel(const Garage& garage, std::string name, MainMenuPanels panelName) {
    auto& panel = ui::Area(garage.root, std::move(name)).Add<MainMenu_PanelBase>();
    panel.namePanel = panelName;
    // Being in this list is what makes the panel known to the switcher, and to the loop in
    // BuildGarage that fills the menu's lists.
    garage.panels.listOfPanel.Add(panel);
    return panel;
}

// Puts an announcer on the button's own object and wires the tap to its InvokeAction. The type of
// the action is read from the announcer's uiAction field, so a caller names the announcer alone
// and may pass a braced or converted value.
template <class Announcer>
Announcer& Announce(Button& button, decltype(Announcer::uiAction) action) {
    auto& announcer = button.Owner().Add<Announcer>();
    announcer.uiAction = std::move(action);
    button.Wire(announcer, &Announcer::InvokeAction);
    return announcer;
}

/// Element of the carousel's list: a button that says what it is without saying it when tapped, unless `announces`.
MainMenu_UIButtonGaragePanel& AsGarageButton(const Garage& garage, Button& button, GaragePanelElement kind,
                                             bool announces = true) {
    auto& announcer = button.Owner().Add<MainMenu_UIButtonGaragePanel>();
    announcer.uiAction = kind;
    if (announces) button.Wire(announcer, &MainMenu_UIButtonGaragePanel::InvokeAction);
    // Listed even when it does not announce, so the carousel knows the TUNE button although a tap
    // on it sends no garage action.
    garage.carousel.listOfGaragePanelButtonElements.Add(announcer);
    return announcer;
}

// The list names all the panels wanted after the tap, those already up included: a category tab
// passes CategoryGaragePanel along with its own panel.
Button& SwitchPanels(Button& button, List<MainMenuPanels> names) {
    Announce<MainMenu_UIButtonPanel>(button, std::move(names));
    return button;
}

// The carousel.

void BuildLockedNotice(const Garage& garage, PanleBase& panel, SceneObject& parent) {
    SceneObject& notice = ui::Panel(parent, "Locked", ui::Sized(640.0f, 112.0f), ui::kRound);
    ui::Arrange(notice, Layout::Flow::Row, ui::kGap, {ui::kPadding, 0.0f});
    auto& group = notice.Add<UiGroup>();
    // Starts unseen and lets the pointer through, so that the notice does not catch taps or drags
    // meant for what lies beneath it.
    group.alpha = 0.0f;
    group.blocksPointer = false;
    ui::IconTile(notice, "lock", ui::kBad, ui::Sized(64.0f, 64.0f));
    SceneObject& words = ui::Column(notice, "Words", ui::Grow(), 2.0f);
    ui::Text(words, "LOCKED", ui::kCaption.Left());
    Label& reason = ui::Text(words, "", ui::kLabel.Left(), ui::Sized(480.0f, 44.0f));
    // Two components share the notice. This one holds the label for the reason and goes to the
    // carousel; the LockedMenuUIElement below holds the group and goes to the panel. Both are
    // needed, the first for the words and the second for the coming and going.
    auto& locked = notice.Add<MainMenu_LockedUIELement>();
    locked.reasonText = reason;
    garage.carousel.lockedMenuUIElement = locked;
    auto& element = notice.Add<LockedMenuUIElement>();
    element.canvasGroup = group;
    Hold(panel, element);
}

// Builds the carousel's screen: an arrow on either side, the car's name and worth, the locked
// notice, and the bar of actions. Most buttons are registered through AsGarageButton, so the
// carousel can find them by their GaragePanelElement.
void BuildSelection(const Garage& garage) {
    MainMenu_PanelBase& panel = AddPanel(garage, "Selection", MainMenuPanels::GarageCarSelectionPanel);
    SceneObject& area = panel.Owner();

    Button& previous = ui::IconButton(area, {.name = "PreviousCar", .icon = "chevron_left", .key = "Left"},
                                      ui::At(ui::kMiddle, {-430.0f, 40.0f}));
    AsGarageButton(garage, previous, GaragePanelElement::LeftButton);
    Slide<LeftButtonMenuUIElement>(panel, previous.Owner(), kPastLeft);
    Button& next = ui::IconButton(area, {.name = "NextCar", .icon = "chevron_right", .key = "Right"},
                                  ui::At(ui::kMiddle, {430.0f, 40.0f}));
    AsGarageButton(garage, next, GaragePanelElement::RightButton);
    Slide<RightButtonMenuUIElement>(panel, next.Owner(), kPastRight);

    SceneObject& caption = ui::Column(area, "Caption", ui::At(ui::kBottom, {0.0f, 200.0f}, {720.0f, 0.0f}), 8.0f);
    Slide<CarsNameMenuUIElement>(panel, caption, kUnder);
    Label& name = ui::Text(caption, "", ui::kDisplay.OverScene(), ui::Sized(720.0f, 96.0f));
    caption.Add<GarageCarCaption>().carName = name;
    SceneObject& worth = ui::Row(caption, "Worth", {}, 12.0f);
    ui::Text(worth, "WORTH", ui::kCaption.OverScene());
    // The zero only holds the place: the carousel gets the label and with it the price to show.
    garage.carousel.carPrice = ui::Amount(worth, ui::Currency::Coins, "0", ui::kFigure.Sized(30.0f).OverScene());

    // Where TUNE and DRIVE would be: a locked car has neither.
    SceneObject& noticeArea = ui::Area(area, "Notice", ui::At(ui::kBottom, {0.0f, 48.0f}, {640.0f, 112.0f}));
    BuildLockedNotice(garage, panel, noticeArea);

    SceneObject& bar = ui::Area(area, "Actions", ui::AtEdge(ui::kBottom, {1824.0f, 112.0f}));
    // The panel holds its buttons still while the bar comes and goes: DRIVE must not answer as it slides away.
    bar.Add<UiGroup>();
    Slide<SlideElement>(panel, bar, kUnder).durationToMove = kSlideTime;
    Button& home = ui::IconButton(bar, {.name = "Home", .label = "HOME", .icon = "arrow_back", .key = "Escape"},
                                  ui::At(ui::kMiddleLeft));
    // HOME does two things on a tap: it announces HomeButton to the garage, and LeadTo takes the
    // player to the home menu.
    AsGarageButton(garage, home, GaragePanelElement::HomeButton);
    LeadTo(home, MainMenuMenus::Home_Menu);

    SceneObject& actions = ui::Row(bar, "Row", ui::At(ui::kMiddleRight), ui::kGap);
    Button& tune = ui::SecondaryButton(actions, {.name = "Tune", .label = "TUNE", .icon = "tune", .key = "T"});
    // It only leads on: the UpgradeButton action buys, and is the upgrade screen's.
    AsGarageButton(garage, tune, GaragePanelElement::UpgradeButton, false);
    SwitchPanels(tune, {MainMenuPanels::CategoryGaragePanel, MainMenuPanels::UpgradePartsPanel,
                        MainMenuPanels::GarageCarStatsPanel});
    // The first place is where the button rests and the second where it hides, 420 units lower.
    // The element is added directly and not through Slide, so the panel is not handed it here,
    // unlike the bar that carries it.
    tune.Owner().Add<UpgradeMenuUIElement>().SetPlaces(tune.Get<UiRect>()->Position(),
                                                       tune.Get<UiRect>()->Position() + kUnder);
    Button& drive =
        ui::PrimaryButton(actions, {.name = "Drive", .label = "DRIVE", .icon = "play_arrow", .key = "Return"});
    AsGarageButton(garage, drive, GaragePanelElement::StartButton);
    drive.Owner().Add<StartButtonMenuUIElement>().SetPlaces(drive.Get<UiRect>()->Position(),
                                                            drive.Get<UiRect>()->Position() + kUnder);
    // Cars come from rewards: this stays closed, and never answers.
    Button& buy = ui::PrimaryButton(actions, {.name = "BuyCar", .label = "BUY"});
    AsGarageButton(garage, buy, GaragePanelElement::BuyingButton);
    // Both places are the hidden one, so a call to bring this button in would still leave it below
    // the screen.
    buy.Owner().Add<BuyingMenuUIElement>().SetPlaces(buy.Get<UiRect>()->Position() + kUnder,
                                                     buy.Get<UiRect>()->Position() + kUnder);
    buy.Owner().SetActive(false);
}

// The bars.

template <class Row, class Bar>
Bar& AddStatRow(PanleBase& panel, SceneObject& column, std::string title, int order) {
    // The title is used twice: here it names the row, and the next line moves it into the label.
    // Swapping the two would name the row after an emptied string.
    SceneObject& row = ui::PanelColumn(column, title, {}, 6.0f);
    ui::Text(row, std::move(title), ui::kCaption.Left());
    Image& preview = ui::Bar(row, "Bar", ui::kText.WithAlpha(0.45f), ui::Sized(0.0f, 14.0f));
    // Added to the parent of the preview's image, so that both fills share one trough. The accent
    // fill is the later of the two and lies over the pale one, which shows only where it reaches
    // further.
    Image& value = ui::BarFill(*preview.Owner().Parent(), ui::kAccent);
    auto& bar = row.Add<Bar>();
    bar.placeHoldersImages = preview;
    bar.filledImages = value;
    Slide<Row>(panel, row, kPastLeft, kSlideTime + kStagger * static_cast<float>(order));
    return bar;
}

// Builds four figures and a rating that draws on them. The rows of the figures differ only in
// their two component types, the title and the order, so AddStatRow makes them all.
void BuildStats(const Garage& garage) {
    MainMenu_PanelBase& panel = AddPanel(garage, "Stats", MainMenuPanels::GarageCarStatsPanel);
    panel.Owner().Add<GarageStatsPanel>();
    SceneObject& column =
        ui::Column(panel.Owner(), "Figures", ui::At(ui::kMiddleLeft, {ui::kEdge, -24.0f}, {420.0f, 0.0f}), 12.0f);
    auto& speed = AddStatRow<MaxSpeedCarMenuUIElement, MaxSpeedStatsUI>(panel, column, "TOP SPEED", 0);
    auto& acceleration =
        AddStatRow<AccelerationCarMenuUIElement, AccelerationStatsUI>(panel, column, "ACCELERATION", 1);
    auto& power = AddStatRow<PowerCarMenuUIElement, PowerStatsUI>(panel, column, "POWER", 2);
    auto& handling = AddStatRow<HandlingCarMenuUIElement, HandlingStatsUI>(panel, column, "HANDLING", 3);

    SceneObject& ratingRow = ui::PanelColumn(column, "Rating", {}, 6.0f);
    ui::Text(ratingRow, "RATING", ui::kCaption.Left().In(ui::kPrimary));
    Image& preview = ui::Bar(ratingRow, "Bar", ui::kText.WithAlpha(0.45f), ui::Sized(0.0f, 22.0f));
    Image& value = ui::BarFill(*preview.Owner().Parent(), ui::kPrimary);
    // The rating holds references to the four bars above, which is why its row is built after
    // theirs and AddStatRow returns its bar.
    auto& rating = ratingRow.Add<RatingStatsUI>();
    rating.placeHoldersImages = preview;
    rating.filledImages = value;
    rating.speedStats = speed;
    rating.accelerationStats = acceleration;
    rating.powerStats = power;
    rating.handlingStats = handling;
    // Fifth in the stagger, after orders 0 to 3: kSlideTime plus 0.12 s.
    Slide<RatingCarMenuUIElement>(panel, ratingRow, kPastLeft, kSlideTime + kStagger * 4.0f);
}

// The customisation screen.

/// A buy button at the foot of a tab, which only a choice brings in: it is in the panel's closing list alone.
template <class Element>
Element& AddBuyButton(PanleBase& panel, const ui::ButtonInfo& info) {
    Button& buy = ui::PrimaryButton(panel.Owner(), info, ui::AtEdge(ui::kBottom));
    auto& slide = buy.Owner().Add<Element>();
    // The button rests at the bottom edge and hides 420 units below it. The resting place is read
    // from the rect, so this has to follow the creation of the button.
    slide.SetPlaces(buy.Get<UiRect>()->Position(), buy.Get<UiRect>()->Position() + kUnder);
    slide.durationToMove = kSlideTime;
    buy.interactable = false;
    // Closing the panel therefore puts away a button that a choice brought in, while opening the
    // panel leaves it down until something is chosen.
    panel.closeUIElementsList.Add(slide);
    return slide;
}

/// A price on a buy button, in coins or gems.
std::pair<Label&, PriceTag> AddPriceTag(const Button& buy) {
    // Makes both currency icons and an empty label within the button's content. The coin icon
    // starts visible and the gem icon hidden; once there is an offer, BuyButtonLook::ShowPrice
    // picks the icon and writes the number.
    SceneObject& content = ui::ContentOf(buy);
    PriceTag tag{ui::CurrencyIcon(content, ui::Currency::Coins, ui::Sized(40.0f, 40.0f)).Owner(),
                 ui::CurrencyIcon(content, ui::Currency::Gems, ui::Sized(40.0f, 40.0f)).Owner()};
    tag.coins->name = "CoinsEmblem";
    tag.gems->name = "GemsEmblem";
    tag.gems->SetActive(false);
    return {ui::Text(content, "", ui::kFigure.In(ui::kInk), ui::Sized(110.0f, 44.0f)), tag};
}

// One row of the table in BuildCategories: the value the tab announces, the face of its button,
// and the panel it shows below the bar.
struct Tab {
    MainCategoryPanel tab;
    ui::ButtonInfo button;
    MainMenuPanels panel;
};

void BuildCategories(const Garage& garage) {
    MainMenu_PanelBase& panel = AddPanel(garage, "Categories", MainMenuPanels::CategoryGaragePanel);
    // A little right of the middle, clear of the figures' column on the left of a wide screen.
    SceneObject& bar = ui::Row(panel.Owner(), "Tabs", ui::At(ui::kTop, {84.0f, kTopBarHeight + 8.0f}), ui::kGap);
    Slide<CategoryViewUIElement>(panel, bar, kAbove);

    Button& back = ui::IconButton(bar, {.name = "Back", .icon = "arrow_back", .key = "Escape"});
    // Leads back to the carousel and its figures within the garage, where HOME leaves for another
    // menu. Both answer to Escape, so the panels of these two buttons must not be up together.
    SwitchPanels(back, {MainMenuPanels::GarageCarSelectionPanel, MainMenuPanels::GarageCarStatsPanel});

    auto& handler = panel.Owner().Add<CategoryButtonsHandler>();
    panel.Owner().Add<MainCategoryController>();
    const Tab tabs[] = {
        {MainCategoryPanel::Show_Parts,
         {.name = "PartsTab", .label = "PERFORMANCE", .icon = "speed"},
         MainMenuPanels::UpgradePartsPanel},
        {MainCategoryPanel::Show_Body,
         {.name = "BodyTab", .label = "BODY KIT", .icon = "directions_car"},
         MainMenuPanels::CustomizePartsPanel},
        {MainCategoryPanel::Show_Paint,
         {.name = "PaintTab", .label = "PAINT", .icon = "format_paint"},
         MainMenuPanels::PaintPartsPanel},
    };
    for (const Tab& tab : tabs) {
        Button& button = ui::SecondaryButton(bar, tab.button);
        auto& tabButton = button.Owner().Add<MainCategoryButtonUI>();
        tabButton.uiAction = tab.tab;
        tabButton.openMark = ui::Highlight(button.Owner(), ui::kAccent, ui::kRadius);
        tabButton.openMark->SetActive(false);
        // The tab's looks first: they read the switcher's lock before the switch takes it.
        button.Wire(tabButton, &MainCategoryButtonUI::InvokeAction);
        // The bar's own panel is in the list so that it stays up while its tabs change.
        // PERFORMANCE also keeps the figures, which gives the same three panels as TUNE; BODY KIT
        // and PAINT show two.
        List<MainMenuPanels> shown{MainMenuPanels::CategoryGaragePanel, tab.panel};
        if (tab.panel == MainMenuPanels::UpgradePartsPanel) shown.Add(MainMenuPanels::GarageCarStatsPanel);
        SwitchPanels(button, shown);
        handler.listOfButtons.Add(tabButton);
    }
}

// The name is used both for the object and for the label on the button; the icon is the name of a
// symbol.
struct PartLook {
    const char* name;
    const char* icon;
};

// Builds the button of one performance part and fills in the fields of its component. The kinds of
// part differ in type alone, so PartButton needs an OnSelect and all the fields set below:
// filledUpgradeImages, maxedUpgrade, canUpgradeFrameIcon and selectedFrames.
template <class PartButton>
void AddPartButton(PanleBase& panel, SceneObject& grid, const PartLook& look, int order) {
    SceneObject& face = ui::Panel(grid, look.name, ui::Sized(320.0f, ui::kTouch), ui::kRadius);
    Button& button = ui::MakeButton(face);
    // The slide goes on the same object as the button: PartButton is at once the element that
    // moves and the one that hears the tap. A higher order takes longer, up to 0.3 s more for
    // order 10.
    auto& part = Slide<PartButton>(panel, face, kPastRight, kSlideTime + kStagger * static_cast<float>(order));
    button.Wire(part, &PartButton::OnSelect);

    ui::IconTile(face, look.icon, ui::kAccent, ui::At(ui::kMiddleLeft, {18.0f, 0.0f}, {56.0f, 56.0f}));
    ui::Text(face, look.name, ui::kLabel.Sized(24.0f).Left(), ui::At(ui::kTopLeft, {88.0f, 14.0f}, {160.0f, 34.0f}));
    SceneObject& pips = ui::Row(face, "Pips", ui::At(ui::kBottomLeft, {88.0f, 20.0f}), 8.0f);
    // One pip for each level. Only the coloured inner shape goes into the list, so the dark well
    // stays visible when a level is not reached. Entry 0 is the first pip made, and so stands for
    // the first level.
    for (int i = 0; i < kMaxPartLevel; ++i) {
        Image& pip = ui::Shape(pips, "Pip", ui::kWell, 4.0f, ui::Sized(28.0f, 12.0f));
        part.filledUpgradeImages.Add(ui::Shape(pip.Owner(), "Filled", ui::kAccent, 4.0f).Owner());
    }
    // Where the can-upgrade icon would be, which a maxed part never shows: clear of the longest name and the pips.
    part.maxedUpgrade = ui::Text(face, "MAX", ui::kFigure.Sized(26.0f).In(ui::kPrimary),
                                 ui::At(ui::kMiddleRight, {12.0f, 0.0f}, {56.0f, 40.0f}))
                            .Owner();
    part.canUpgradeFrameIcon =
        ui::Symbol(face, "arrow_circle_up", ui::kGood, ui::At(ui::kMiddleRight, {14.0f, 0.0f}, {44.0f, 44.0f})).Owner();
    // A part that opens maxed keeps the icon as it was, and nothing was affordable before the first opening.
    part.canUpgradeFrameIcon->SetActive(false);
    part.selectedFrames = ui::Highlight(face, ui::kAccent, ui::kRadius);
    part.selectedFrames->SetActive(false);
}

void BuildUpgrades(const Garage& garage) {
    MainMenu_PanelBase& panel = AddPanel(garage, "Upgrades", MainMenuPanels::UpgradePartsPanel);
    SceneObject& grid =
        ui::Grid(panel.Owner(), "Parts", 2, ui::At(ui::kTopRight, {ui::kEdge, kTopBarHeight + 112.0f}), ui::kGap);
    // Counts the parts in the order they are added, which is also their order in the grid. A part
    // put in the middle moves those after it along in both the layout and the stagger.
    int order = 0;
    AddPartButton<TurbaineUpgradeButton>(panel, grid, {"TURBO", "air"}, order++);
    AddPartButton<ChipTuniningUpgradeButton>(panel, grid, {"CHIP TUNE", "memory"}, order++);
    AddPartButton<PistonsUpgradeButton>(panel, grid, {"PISTONS", "settings"}, order++);
    AddPartButton<ExhustUpgradeButton>(panel, grid, {"EXHAUST", "local_fire_department"}, order++);
    AddPartButton<CrankUpgradeButtton>(panel, grid, {"CRANKSHAFT", "autorenew"}, order++);
    AddPartButton<ClutchUpgradeButton>(panel, grid, {"CLUTCH", "adjust"}, order++);
    AddPartButton<DifferntialUpgradeButton>(panel, grid, {"DIFFERENTIAL", "device_hub"}, order++);
    AddPartButton<GearBoxUpgradeButton>(panel, grid, {"GEARBOX", "swap_vert"}, order++);
    AddPartButton<StabilizerUpgradeButton>(panel, grid, {"STABILISERS", "straighten"}, order++);
    AddPartButton<ShockAbsorbersUpgradeButton>(panel, grid, {"SHOCKS", "compress"}, order++);
    AddPartButton<WheelsUpgradeButton>(panel, grid, {"WHEELS", "trip_origin"}, order++);

    // The price of the chosen part, on the button that buys it.
    auto& price = AddBuyButton<UpgradeComponantUIElement>(
        panel, {.name = "BuyUpgrade", .label = "UPGRADE", .icon = "bolt", .key = "B"});
    // AddBuyButton returns the sliding element; the button sits on the same object.
    Button& buy = *price.Get<Button>();
    SceneObject& content = ui::ContentOf(buy);
    ui::CurrencyIcon(content, ui::Currency::Coins, ui::Sized(40.0f, 40.0f));
    // The three labels start empty and are handed over through the element, which the store
    // receives at the end of this function.
    price.upgradeValueText = ui::Text(content, "", ui::kFigure.In(ui::kInk), ui::Sized(150.0f, 44.0f));
    price.cashText = ui::Text(content, "", ui::kCaption.In(ui::kInk), ui::Sized(90.0f, 32.0f));
    price.upgradeText = ui::Text(content, "", ui::kCaption.In(ui::kInk), ui::Sized(0.0f, 32.0f));
    // The same action that TUNE is registered under, but here the tap is wired to announce it, and
    // so this is the button that buys.
    Announce<MainMenu_UIButtonGaragePanel>(buy, GaragePanelElement::UpgradeButton);
    // The store writes the price, or says the part is maxed.
    buy.Owner().Add<BuyButtonLook>(buy, *price.upgradeValueText, []() -> std::optional<Offer> {
        // Looked up at each call and not captured, so a store that is absent gives no offer. The
        // same goes for no chosen part, and for one that has reached kMaxPartLevel: in these cases
        // the button is dimmed without a red price.
        const Ref<GamePlayStoreManager> store = GamePlayStoreManager::Instance();
        if (!store || !store->TempValue || store->TempValue->upgradeTimes >= kMaxPartLevel) return std::nullopt;
        // The fraction is dropped: 1250.9 is judged as 1250. Anything below 1 becomes 0, which
        // BuyButtonLook treats as too dear.
        return Offer{PlayerResourcesName::Coins, TruncateToInt(store->currentUpgradePrice)};
    });
    // Passed to the store so that it can move the button and write on it.
    garage.store.upgradeButton = price;
}

/// Whether the part of a button is the one its category has on the shown car.
bool IsFitted(const BodyCustomizeUIButton& part) {
    // Answers false when there is no spawner, no car on show, or no data on the button yet. The
    // marks ask this repeatedly, so it has to cope with a button that has not been filled in.
    const Ref<CarSpawnerGarageSelection> spawner = CarSpawnerGarageSelection::Instance();
    CarData* car = spawner ? spawner->CurrentCar() : nullptr;
    if (car == nullptr || part.buttonData == nullptr) return false;
    for (const ShowBodyCategoryPart category :
         {ShowBodyCategoryPart::FrontBumper, ShowBodyCategoryPart::RearBumper, ShowBodyCategoryPart::RocketBunny,
          ShowBodyCategoryPart::SideSkirts, ShowBodyCategoryPart::Spoiler}) {
        // Matches by GUID. The first category with an entry for the part settles the answer, even
        // when that answer is no, so this relies on a part being recorded under one category only.
        const auto entry = car->carBodyCustomizeData.Category(category).FindBy(
            &CarPartCustomizeDataDataInfoSaveData::guid, part.buttonData->GUID);
        if (entry) return entry->isThisPartSelected;
    }
    return false;
}

/// Where a look of a part button says that the part is had, it says FITTED instead for the one on the car, so that
/// the car's own stays plain while another is tried on.
void AddFittedMark(SceneObject& look, const Label& had, const BodyCustomizeUIButton& part) {
    // Chip returns the label inside the chip. Its parent is the chip itself, with background and
    // icon, and that is what has to be shown or hidden; the same step is taken for the other chip
    // below.
    SceneObject& fitted = *ui::Chip(look, "FITTED", ui::kAccent, "check").Owner().Parent();
    fitted.name = "Fitted";
    // The test holds the part by reference. That works because the look lies under the object that
    // carries the part, so the mark does not outlive it.
    look.Add<OwnedMark>([&part] { return IsFitted(part); }, fitted, had.Owner().Parent());
}

/// A part of the body-kit tab: a picture of the part on the car, and below it its looks: for sale (its name and
/// price), stock, owned, and locked.
void BuildBodyPartButton(SceneObject& root) {
    // Builds one button of the body-kit grid with its texts left empty. The component gets a
    // reference to each piece it has to fill in or switch, so a piece added here also needs a
    // field there before it can change.
    root.Add<UiRect>().size = {232.0f, 216.0f};
    SceneObject& face = ui::Panel(root, "Face", ui::Fill(), ui::kRadius);
    auto& part = root.Add<BodyCustomizeUIButton>();
    part.button = ui::MakeButton(face);
    part.button->Wire(part, &BodyCustomizeUIButton::OnClick);
    auto& picture = root.Add<KitPartPicture>();
    picture.part = part;
    picture.picture = ui::Shape(face, "Picture", kWhite, 0.0f, ui::At(ui::kTop, {0.0f, 10.0f}, {216.0f, 108.0f}));

    // The three columns ForSale, Stock and Owned use this same rectangle, so no more than one
    // should be active at a time. ForSale is the one left on here.
    const ui::Place looks = ui::Fill(16.0f, 8.0f, 16.0f, 112.0f);
    SceneObject& forSale = ui::Column(face, "ForSale", looks, 8.0f);
    part.nonDefaultUI = forSale;
    // The fields icon, defaultIcon and ownedIcon all take text labels, one in each look, so the
    // part's name has to be written to the label of the look that shows.
    part.icon = ui::Text(forSale, "", ui::kLabel.Sized(28.0f), ui::Sized(200.0f, 40.0f));
    SceneObject& price = ui::Row(forSale, "Price", {}, 8.0f);
    part.cashIcon = ui::CurrencyIcon(price, ui::Currency::Coins, ui::Sized(32.0f, 32.0f)).Owner();
    part.gemIcon = ui::CurrencyIcon(price, ui::Currency::Gems, ui::Sized(32.0f, 32.0f)).Owner();
    part.value_Text = ui::Text(price, "", ui::kFigure.Sized(30.0f), ui::Sized(110.0f, 40.0f));

    SceneObject& stock = ui::Column(face, "Stock", looks, 8.0f);
    part.defaultUI = stock;
    part.defaultIcon = ui::Text(stock, "", ui::kLabel.Sized(28.0f), ui::Sized(200.0f, 40.0f));
    AddFittedMark(stock, ui::Chip(stock, "STANDARD", ui::kMuted), part);
    stock.SetActive(false);

    SceneObject& owned = ui::Column(face, "Owned", looks, 8.0f);
    part.owned = owned;
    part.ownedIcon = ui::Text(owned, "", ui::kLabel.Sized(28.0f), ui::Sized(200.0f, 40.0f));
    AddFittedMark(owned, ui::Chip(owned, "OWNED", ui::kGood, "check"), part);
    owned.SetActive(false);

    part.lockedUI = ui::Symbol(face, "lock", ui::kBad, ui::At(ui::kTopRight, {10.0f, 10.0f}, {36.0f, 36.0f})).Owner();
    part.lockedUI->SetActive(false);
    // An empty area: the field has an object to switch on and off, but nothing is drawn for it.
    part.canUnlockedUI = ui::Area(face, "CanUnlock", ui::Fill());
    part.canUnlockedUI->SetActive(false);
    part.backGround = face.Get<Image>();
    part.selectedUI = ui::Highlight(face, ui::kAccent, ui::kRadius);
    part.selectedUI->SetActive(false);
}

// One row of the table in BuildBodyKits: a category of parts and the face of the button that
// chooses it.
struct Category {
    ShowBodyCategoryPart category;
    ui::ButtonInfo button;
};

void BuildBodyKits(const Garage& garage) {
    MainMenu_PanelBase& panel = AddPanel(garage, "BodyKits", MainMenuPanels::CustomizePartsPanel);
    SceneObject& categories = ui::Row(panel.Owner(), "Categories", ui::At(ui::kBottom, {0.0f, 200.0f}), ui::kGap);
    Slide<BodyCategoryUIElement>(panel, categories, kUnder);
    const Category kinds[] = {
        {ShowBodyCategoryPart::FrontBumper, {.name = "FrontBumper", .label = "FRONT", .icon = "north"}},
        {ShowBodyCategoryPart::RearBumper, {.name = "RearBumper", .label = "REAR", .icon = "south"}},
        {ShowBodyCategoryPart::RocketBunny, {.name = "WideBody", .label = "WIDE BODY", .icon = "open_in_full"}},
        {ShowBodyCategoryPart::SideSkirts, {.name = "SideSkirts", .label = "SKIRTS", .icon = "horizontal_rule"}},
        {ShowBodyCategoryPart::Spoiler, {.name = "Spoiler", .label = "SPOILER", .icon = "flight"}},
    };
    // These buttons only pass on their category; they hold no parts themselves. The parts appear
    // in the single grid below, which all five categories share.
    for (const Category& kind : kinds) {
        Button& button = ui::IconButton(categories, kind.button);
        auto& category = button.Owner().Add<BodyCategoryPartUIButton>();
        category.categoryPart = kind.category;
        button.Wire(category, &BodyCategoryPartUIButton::OnClick);
    }

    SceneObject& column =
        ui::Column(panel.Owner(), "Column", ui::At(ui::kTopRight, {ui::kEdge, kTopBarHeight + 112.0f}), ui::kGap);
    // The same element type as for the row of categories, with another way in: this column comes
    // from the right, the row from below.
    Slide<BodyCategoryUIElement>(panel, column, kPastRight);
    auto& tab = panel.Owner().Add<BodyCustomizePartsUIController>();
    // The grid is left empty. The tab gets it as the parent, along with the template, and fills it
    // with a button for each part it shows.
    tab.buttonsParent = ui::Grid(column, "Parts", 2, {}, ui::kGap).GetTransform();
    tab.bodyCustomizeButtonTemplate = Template("BodyPart", BuildBodyPartButton);

    auto& slide = AddBuyButton<BodyUpgradeButtonUIElement>(
        panel, {.name = "BuyPart", .label = "BUY PART", .icon = "shopping_cart", .key = "B"});
    Button& buy = *slide.Get<Button>();
    // The purchase is a component of its own beside the slide on the button's object, and the tap
    // goes to that component.
    buy.Wire(slide.Owner().Add<BuyBodyCustomizeUIButton>(), &BuyBodyCustomizeUIButton::OnClicked);
    tab.bodyUpgradeButton = slide;
    // The binding copies the pair, but its first member is a reference, so price is still the very
    // label on the button.
    const auto [price, tag] = AddPriceTag(buy);
    buy.Owner().Add<BuyButtonLook>(
        buy, price,
        [&tab]() -> std::optional<Offer> {
            // Null until a part is chosen, and tested before use. The judge holds the tab by
            // reference, which sits on the panel above this button.
            const CarBodyCustomizeDataElement* part = tab.CurrentBodyData();
            // A part that the save has no entry for is not sold.
            const CarPartCustomizeDataDataInfoSaveData* entry =
                part != nullptr ? BodyCustomizeManager::OwnershipOf(*part) : nullptr;
            if (entry == nullptr || entry->isThisPartPurchased) return std::nullopt;
            // With a price of 500 gems and 300 in the purse the button shows 500 in red on a
            // dimmed face; from 500 gems on it is bright.
            return Offer{part->playerResources, part->value};
        },
        tag);
}

// False also when the save has no record of the paint. The ticks on the swatches and the chip in
// the header both ask this, so they agree on which paint the car wears.
bool IsOnTheCar(const CarPaintDataElement& paint) {
    const CarPaintCustomizeDataDataInfoSaveData* record = CarPaintController::RecordOf(paint);
    return record != nullptr && record->isThisPaintSelected;
}

// Builds one swatch as nested shapes: a root of 112 units, a face inset by 6 to 100, and the paint
// inset by 8 more to 84. The highlight and the tick belong to the root, so they are not confined
// to the face.
void BuildSwatch(SceneObject& root) {
    root.Add<UiRect>().size = {112.0f, 112.0f};
    auto& swatch = root.Add<CarPaintButtonUI>();
    Image& face = ui::Shape(root, "Face", ui::kRaised, ui::kRound, ui::Fill(6.0f));
    face.blocksPointer = true;
    swatch.paintImage = ui::Shape(face.Owner(), "Paint", kWhite, ui::kRound, ui::Fill(8.0f));
    // The gradient runs from white to a darker grey, so it shades the swatch without giving it a
    // hue of its own.
    swatch.paintImage->gradient = {kWhite, kWhite.Scaled(0.72f)};
    ui::MakeButton(face.Owner()).Wire(swatch, &CarPaintButtonUI::Select);
    swatch.frames = ui::Highlight(root, ui::kAccent, ui::kRound);
    swatch.frames->SetActive(false);
    // The car's own paint is ticked, whichever is being tried.
    Image& tick =
        ui::Shape(root, "OnCar", ui::kGood, ui::kRound, ui::At(ui::kTopRight, {-6.0f, -6.0f}, {40.0f, 40.0f}));
    tick.borderWidth = 3.0f;
    tick.borderColor = ui::kInk;
    ui::Symbol(tick.Owner(), "check", ui::kInk, ui::Fill(6.0f));
    // elementData may still be null when the mark first asks, so it is tested before it is
    // followed.
    root.Add<OwnedMark>([&swatch] { return swatch.elementData != nullptr && IsOnTheCar(*swatch.elementData); },
                        tick.Owner());
}

void BuildPaints(const Garage& garage) {
    MainMenu_PanelBase& panel = AddPanel(garage, "Paints", MainMenuPanels::PaintPartsPanel);
    SceneObject& sheet = ui::PanelColumn(panel.Owner(), "Swatches",
                                         ui::At(ui::kTopRight, {ui::kEdge, kTopBarHeight + 112.0f}), ui::kGap);
    SceneObject& header = ui::Row(sheet, "Header", {}, ui::kGap);
    ui::Text(header, "PAINT", ui::kHeading.Left());
    sheet.Add<PaintCaption>().paintName =
        ui::Text(header, "", ui::kLabel.Right().In(ui::kMuted), ui::Grow(1.0f, {0.0f, 44.0f}));
    Slide<CategoryViewUIElement>(panel, sheet, kPastRight);

    // Made before the chip and the buy button, since both capture it to learn the paint now
    // selected.
    auto& swatches = panel.Owner().Add<CarPaintButtonsHandler>();
    SceneObject& onCar = *ui::Chip(header, "ON YOUR CAR", ui::kGood, "check").Owner().Parent();
    onCar.name = "OnYourCar";
    // Unlike the tick on a swatch, which speaks for its own paint, this chip speaks for the
    // selected one: it goes when another paint is tried and returns with the car's own.
    sheet.Add<OwnedMark>(
        [&swatches] { return swatches.currentDataSelected != nullptr && IsOnTheCar(*swatches.currentDataSelected); },
        onCar);
    // Empty as on the body-kit tab: the handler makes the swatches from the template under this
    // parent.
    swatches.buttonsParent = ui::Grid(sheet, "Grid", 5, {}, ui::kGap).GetTransform();
    swatches.paintButtonTemplate = Template("PaintSwatch", BuildSwatch);

    auto& slide = AddBuyButton<BuyPaintCutomizeUIButton>(
        panel, {.name = "BuyPaint", .label = "BUY PAINT", .icon = "format_paint", .key = "B"});
    Button& buy = *slide.Get<Button>();
    const auto [price, tag] = AddPriceTag(buy);
    // One component both slides and buys here, so the slide gets the price label and, below, the
    // tap. The label is the one that BuyButtonLook writes to as well.
    slide.value = price;
    buy.Wire(slide, &BuyPaintCutomizeUIButton::OnClicked);
    swatches.bodyPaintButton = slide;
    buy.Owner().Add<BuyButtonLook>(
        buy, price,
        [&swatches]() -> std::optional<Offer> {
            // Follows the same rule as for body parts: no selection, no record or a paint already
            // bought means nothing to buy, and the button is dimmed.
            const CarPaintDataElement* paint = swatches.currentDataSelected;
            // A paint that the save has no record of is not sold.
            const CarPaintCustomizeDataDataInfoSaveData* record =
                paint != nullptr ? CarPaintController::RecordOf(*paint) : nullptr;
            if (record == nullptr || record->isThisPaintPurchased) return std::nullopt;
            return Offer{paint->playerResources, paint->value};
        },
        tag);
}

// What turns the car and watches it.

void BuildTurntable(const Frame& frame, SceneObject& menuRoot) {
    auto& turntable = frame.showroom.turntable.Add<MainMenuCarRotation>();
    turntable.rotationValue = kIdleSpin;

    auto& spawner = frame.logic.Add<CarSpawnerGarageSelection>();
    // Needs a GameManager that already exists and has its carContainer, as the instance is used
    // unchecked.
    spawner.garageContanier = GameManager::Instance()->carContainer;
    // The turntable is both what the rotation turns and where cars are spawned.
    spawner.locationToSpawn = frame.showroom.turntable.GetTransform();

    frame.showroom.garageCamera.Owner().Add<GarageCameraLockAtController>();

    // Under the garage's buttons: a drag here turns the car.
    Image& area = ui::Shape(menuRoot, "TurnArea", kWhite.WithAlpha(0.0f), 0.0f, ui::Fill());
    // The image is fully transparent, so it is there only for the pointer, and without this flag
    // it would not catch the drags.
    area.blocksPointer = true;
    area.Owner().Add<CarDragHandler>();
}

}  // namespace

void BuildGarage(const Frame& frame) {
    // The menu's object holds only what goes with it. The panels stand beside it, awake from the start, so that they
    // hear about the first car; their elements wait out of sight.
    SceneObject& root = ui::Area(frame.screens, "Garage");
    MainMenu_MenuBase& menu = AddNamedMenu(frame, root, MainMenuMenus::Garage_Menu);
    // The group and the gate sit on the root and not on the menu's own object, so that they cover
    // the panels beside it too.
    root.Add<GarageTapGate>(root.Add<UiGroup>(), menu);
    // Made before the panels, so that their buttons, added later, lie over the turning area and
    // get their taps first.
    BuildTurntable(frame, menu.Owner());

    SceneObject& logic = frame.logic;
    // Members in a braced list are initialised from left to right, so the carousel, the store and
    // the switcher are added in that order. They have to exist before the panels, which register
    // with them as they are built.
    const Garage garage{frame, root, logic.Add<MainMenu_UIGaragePanelHandler>(), logic.Add<GamePlayStoreManager>(),
                        logic.Add<MainMenu_PanelHandler>()};
    // The same container the spawner was given, so the store and the carousel work on the same
    // cars.
    garage.store.carsContainer = GameManager::Instance()->carContainer;
    logic.Add<BodyCustomizeManager>();
    logic.Add<CarPaintController>();

    BuildSelection(garage);
    BuildStats(garage);
    BuildCategories(garage);
    BuildUpgrades(garage);
    BuildBodyKits(garage);
    BuildPaints(garage);

    // The garage opens on the carousel and its figures, and closes whatever is open.
    for (const Ref<MainMenu_PanelBase>& panel : garage.panels.listOfPanel) {
        // Of the six panels built above, two go into both lists and the other four into the
        // closing list alone, so an open tab is put away with the garage but does not come back
        // with it.
        const MainMenuPanels name = panel->namePanel;
        if (name == MainMenuPanels::GarageCarSelectionPanel || name == MainMenuPanels::GarageCarStatsPanel) {
            menu.openPanelsList.Add(panel);
        }
        menu.closePanelsList.Add(panel);
    }
}
