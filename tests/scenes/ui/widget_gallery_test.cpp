/*
 * Builds three sample pages out of the widget library, a menu, a settings dialog and a driving
 * display, and checks them on the screen sizes a player might have. Each Build function fills a
 * page object that Show puts on a new canvas in a restarted engine, and one frame runs before
 * anything is looked at. The first test checks where graphics land, how large and reachable
 * controls are and how many batches painting takes; the second taps a segmented choice with
 * injected touches.
 */
#include "engine/canvas/inspect.hpp"
#include "engine/canvas/paint/canvas_renderer.hpp"
#include "engine/canvas/tree.hpp"
#include "engine/input/inject.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/frame.hpp"
#include "engine/render/screen.hpp"
#include "scenes/ui/widgets.hpp"
#include "support/engine_test.hpp"

#include <cstdlib>

namespace {

using namespace ui;

void BuildMenuPage(SceneObject& page) {
    ScreenHeader(page, "SELECT MODE", {.name = "Home", .icon = "arrow_back", .key = "Escape"});
    SceneObject& top = Row(page, "Top", AtEdge(kTopRight));
    CurrencyPill(top, Currency::Coins).text = "1,284,500";
    CurrencyPill(top, Currency::Gems).text = "36";
    CurrencyPill(top, Currency::Tickets).text = "4/5";
    CurrencyPill(top, Currency::StreetCredits).text = "710";
    IconButton(top, {.name = "Settings", .icon = "settings"});

    SceneObject& cards = Row(page, "Cards", Across(kMiddle, 40.0f, 560.0f, kEdge), 24.0f);
    cards.Get<Layout>()->stretch = true;
    const CardParts city = Card(cards, {"FreeRoam", "FREE ROAM", "location_city"}, "The harbour is yours", Grow());
    Chip(city.button.Owner(), "NEW", kGood, "bolt", At(kTopLeft, Vec2(24.0f)));
    Card(cards, {"Highway", "HIGHWAY", "speed", "H", kPrimary}, "How far can you get?", Grow());
    // The control that cannot be used: the tap check in the first test expects no tap point for
    // it.
    Card(cards, {"Valet", "VALET", "local_parking", "", kGems}, "Thirty levels", Grow()).button.interactable = false;

    SceneObject& car = PanelColumn(cards, "Car", Sized(520.0f), 8.0f);
    Text(car, "YOUR CAR", kCaption.Left());
    Text(car, "BOWLINE GT", kHeading.Left());
    StatRow(car, "Top speed", "241", "speed");
    Bar(car, "Speed").fillAmount = 0.7f;
    StatRow(car, "Handling", "58", "sync_alt");
    // At 2 % the filled part is far narrower than the bar, unlike the 70 % above.
    Bar(car, "Handling", kPrimary).fillAmount = 0.02f;
    Spacer(car);
    Text(car, "A light coupé that slides when asked to, and only then.", kBody.Left());
    Spacer(car);
    Divider(car);
    SceneObject& line = Row(car, "Rating", Sized(0.0f, 64.0f));
    Stars(line, 2);
    Spacer(line);
    Amount(line, Currency::Gems, "120");

    SceneObject& left = Row(page, "Rewards", AtEdge(kBottomLeft));
    Badge(IconButton(left, {"Daily", "DAILY", "card_giftcard", "", kPrimary}).Owner());
    Highlight(IconButton(left, {"Weekly", "WEEKLY", "emoji_events", "", kGems}).Owner());
    SceneObject& right = Row(page, "Actions", AtEdge(kBottomRight), 24.0f);
    SecondaryButton(right, {"Garage", "GARAGE", "build"});
    Amount(ContentOf(PrimaryButton(right, {.name = "Buy", .label = "BUY", .color = kGood})), Currency::Coins, "2,500",
           kFigure.In(kInk));
    PrimaryButton(right, {"Start", "START", "play_arrow", "Return"});
}

void BuildSettingsPage(SceneObject& page) {
    Blur(page);
    const ModalParts modal =
        Modal(page, {.name = "Settings", .title = "SETTINGS", .icon = "settings", .width = 1080.0f, .dims = false});
    CloseButton(modal);
    const Place wide = Sized(600.0f);
    SliderBar(NamedRow(modal.body, "Music", "music_note"), "Music", wide).SetValue(0.5f);
    Switch(NamedRow(modal.body, "Effects", "volume_up"), "Effects").SetOn(true);
    // The second test finds the segments by these names, and their order gives the indices it
    // hears: Wheel is 0 and Arrows is 1.
    Segments(NamedRow(modal.body, "Steering", "sports_esports"), "Steering",
             {{"Wheel", "Wheel", "trip_origin"}, {"Arrows", "Arrows", "code"}}, wide);
    Selector(NamedRow(modal.body, "Quality", "tune"), "Quality", {"Low", "Medium", "High"}, wide).SetValue(1);
    Field(NamedRow(modal.body, "Name", "person"), "Name", "Your name", wide);
    SceneObject& footer = Footer(modal);
    SecondaryButton(footer, {"Privacy", "PRIVACY", "shield"}, Grow());
    PrimaryButton(footer, {"Done", "DONE", "check"}, Grow());
}

// Draws around the centre of the rect, so (0, 0) is its middle. Streets run 200 units either way
// while the map's panel is 288 across, so their ends lie outside it and are left to the clip that
// BuildDrivingPage adds.
void PaintStreets(const Painter& painter, const Rect& rect) {
    const Painter map = painter.Moved(rect.Center(), 20.0f);
    for (const float at : {-110.0f, 0.0f, 90.0f}) {
        map.Line({at, -200.0f}, {at, 200.0f}, 18.0f, kRaised.Scaled(1.6f));
        map.Line({-200.0f, at}, {200.0f, at}, 18.0f, kRaised.Scaled(1.6f));
    }
    // The route keeps to the streets: along x = 0, then y = 90, then x = -110, all among the
    // positions drawn above.
    map.Polyline(std::array{Vec2(), Vec2(0, 90), Vec2(-110, 90), Vec2(-110, 200)}, 10.0f, kAccent);
    // The inner corner at y = -10 lies between the tails at y = -20, which makes this arrow a
    // concave polygon.
    map.Polygon(std::array{Vec2(0, 24), Vec2(18, -20), Vec2(0, -10), Vec2(-18, -20)}, kText);
}

void BuildDrivingPage(SceneObject& page) {
    SceneObject& map = Area(Panel(page, "Minimap", AtEdge(kTopLeft, Vec2(288.0f)), kRound), "Streets", Fill(4.0f));
    map.Add<UiClip>(kRound);
    map.Add<Drawing>(PaintStreets);

    SceneObject& mission = Panel(page, "Mission", AtEdge(kTop, {0.0f, 72.0f}), kRound);
    Arrange(mission, Layout::Flow::Row, kGap, {kPadding, 0.0f});
    // The string holds an icon tag and a colour tag, hence the markup style.
    Text(mission, "<icon=flag> Park in the <color=#22D3C5>marked</color> bay", kLabel.WithMarkup());
    Text(page, "DRIFT 1,280", kTitle.In(kPrimary).OverScene(), At(kTop, {0.0f, 200.0f}));

    SceneObject& top = Row(page, "Top", AtEdge(kTopRight));
    CurrencyPill(top, Currency::Coins).text = "9,450";
    IconButton(top, {.name = "Pause", .icon = "pause", .key = "Escape"});

    SceneObject& dial = Panel(page, "Dial", AtEdge(kBottom, Vec2(280.0f)), kRound);
    Gauge(dial, "Revs", kPrimary, {-125.0f, 125.0f, 14.0f}, Fill(16.0f)).fillAmount = 0.66f;
    // Both gauges fill the same area. Read as degrees, the first spans 250 and leaves a gap from
    // 125 to 235; this one runs backwards from 215 to 145, inside the gap with 20 to spare at
    // either end.
    Gauge(dial, "Nitro", kAccent, {215.0f, 145.0f, 14.0f}, Fill(16.0f)).fillAmount = 0.5f;
    Text(dial, "118", kDisplay.Sized(88.0f), At(kMiddle, {-4.0f, 12.0f}));
    Text(dial, "KM/H", kCaption, At(kMiddle, {0.0f, -52.0f}));

    SceneObject& arrows = Row(page, "Arrows", AtEdge(kBottomLeft), kPadding);
    ControlFace(arrows, {.name = "Left", .icon = "chevron_left", .key = "A"}, Sized(176.0f, 176.0f));
    ControlFace(arrows, {.name = "Right", .icon = "chevron_right", .key = "D"}, Sized(176.0f, 176.0f));
    SceneObject& pedals = Row(page, "Pedals", AtEdge(kBottomRight), kPadding);
    // The pedals are 128, 160 and 256 high, so the alignment decides which edge they share.
    pedals.Get<Layout>()->align = kBottom;
    ControlFace(pedals, {"Nitro", "", "bolt", "Left Shift", kAccent}, Sized(128.0f, 128.0f));
    ControlFace(pedals, {"Brake", "BRAKE", "keyboard_double_arrow_down", "S"}, Sized(176.0f, 160.0f), kPadding);
    ControlFace(pedals, {"Gas", "GAS", "keyboard_double_arrow_up", "W"}, Sized(152.0f, 256.0f), kPadding);
}

class WidgetGalleryTest : public EngineTest {
protected:
    // The size is set through a free function rather than on the fixture's engine, so it is put
    // back here and not left to the next test.
    ~WidgetGalleryTest() override { screen::SetSize(1280, 720); }

    // Restarting first drops the page shown before; otherwise FindAll and PlaceGraphics would find
    // its widgets as well.
    void Show(void (*buildPage)(SceneObject&)) {
        Restart();
        Build([&] {
            SceneObject::Create("Camera").Add<Camera>();
            buildPage(NewCanvas("Page"));
        });
        Step();
    }
};

// With QUAYSTRIDE_PICTURES set to a folder, this also leaves a picture of each page there.
TEST_F(WidgetGalleryTest, EveryWidgetIsWholeAndLargeEnoughToTapAtEverySize) {
    const std::pair<const char*, void (*)(SceneObject&)> pages[] = {
        {"menu", BuildMenuPage}, {"settings", BuildSettingsPage}, {"driving", BuildDrivingPage}};
    for (const auto& [name, buildPage] : pages) {
        Show(buildPage);
        for (const glm::ivec2& size : {glm::ivec2(1280, 720), {1024, 768}, {2400, 1080}, {960, 540}}) {
            const std::string title = fmt::format("{}-{}x{}", name, size.x, size.y);
            SCOPED_TRACE(title);
            // No frame runs between this and the checks, so the placement has to follow the new
            // size when asked for it.
            screen::SetSize(size.x, size.y);

            // Half a pixel of slack on each side absorbs rounding: at 1280 x 720 the bounds may
            // reach from -0.5 to 1280.5 and 720.5.
            const Rect whole{Vec2(-0.5f), screen::Size() + 0.5f};
            for (const canvas::Placed& placed : canvas::PlaceGraphics(Canvas::Space::Screen)) {
                const Rect bounds = placed.placement.ScreenBounds();
                EXPECT_TRUE(whole.Contains(bounds.min) && whole.Contains(bounds.max)) << placed.graphic->Describe();
            }
            for (const Ref<Control>& control : FindAll<Control>()) {
                const Vec2 target = control->Get<UiRect>()->ResolvedSize();
                // The shorter side decides, since a long, thin control is still hard to hit.
                EXPECT_GE(std::min(target.x, target.y), kTouch - 0.01f) << control->Describe();
                // A tap point must exist exactly when the control is interactable. The lookup goes
                // by name, so two controls of one name on a page could answer for each other.
                EXPECT_EQ(canvas::FindTapPoint(control->Owner().name).point.has_value(), control->interactable);
            }

            // Painting finds any icon name that the font lacks.
            DrawList list;
            canvas::PaintAll(Canvas::Space::Screen, list);
            // A widget that splits the batches shows up here, whatever the page looks like.
            EXPECT_LE(list.batches.size(), 8U);
            if (const char* folder = std::getenv("QUAYSTRIDE_PICTURES")) {
                render::SaveScreenshot(fmt::format("{}/{}.png", folder, title));
            }
        }
    }
}

TEST_F(WidgetGalleryTest, ATappedSegmentIsMarkedAndStaysInItsPlace) {
    Show(BuildSettingsPage);
    const Ref<SegmentedChoice> choice = FindFirst<SegmentedChoice>();
    std::vector<int> chosen;
    // The callback holds a reference to chosen, which is declared first and so outlives the
    // subscription.
    const Subscription hearingChosen = choice->OnChosen.Subscribe([&](int index) { chosen.push_back(index); });

    for (const char* name : {"Arrows", "Wheel"}) {
        const Vec2 point = canvas::FindTapPoint(name).point.value();
        inject::FingerDown(0, point);
        inject::FingerUp(0, point);
        Run(0.5f);
        // The point was found before the tap. Getting the same one half a second later shows that
        // choosing a segment did not move it.
        EXPECT_EQ(canvas::FindTapPoint(name).point, point);
        EXPECT_TRUE(choice->marks[chosen.back()]->IsActive());
        // With two segments, 1 minus the index is the other one: 0 after Arrows, 1 after Wheel. A
        // third segment would need another check.
        EXPECT_FALSE(choice->marks[1 - chosen.back()]->IsActive());
    }
    EXPECT_THAT(chosen, testing::ElementsAre(1, 0));
}

}  // namespace
