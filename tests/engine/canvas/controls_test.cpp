/*
 * Drives the canvas controls with injected fingers, keys, text and wheel, then checks their values
 * and the texts on the screen. A test builds its control from a Box, assigns the parts it works
 * with, such as a fill, label or content, and acts through the fixture's helpers, which settle the
 * input before the checks. The video test runs the engine's clock instead.
 */
#include "canvas_test.hpp"
#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/controls/drop_down.hpp"
#include "engine/canvas/controls/scroll_view.hpp"
#include "engine/canvas/controls/slider.hpp"
#include "engine/canvas/controls/text_field.hpp"
#include "engine/canvas/controls/toggle.hpp"
#include "engine/canvas/video_player.hpp"

namespace {

using testing::ElementsAre;

using ControlsTest = CanvasTest;

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
    auto& slider = Box(root, "Slider", {100, 0}, {400, 100}).Add<Slider>();
    slider.fill = slider.Get<Image>();
    slider.SetRange(0.0f, 8.0f);
    std::vector<float> values;
    const Subscription hearingValueChanged =
        slider.OnValueChanged.Subscribe([&](float value) { values.push_back(value); });

    // The slider spans x 100 to 500, so 200 gives (200 - 100) / 400 * 8 = 2, and 900, far outside
    // it, is held to 8. Setting 8 again then reports nothing, as the value does not change.
    Drag({200, 50}, {900, 400});
    slider.SetValue(8.0f);
    slider.SetValueSilently(4.0f);
    EXPECT_THAT(values, ElementsAre(2.0f, 8.0f));
    EXPECT_EQ(slider.fill->fillAmount, 0.5f);
}

TEST_F(ControlsTest, AToggleFlipsItsLook) {
    auto& toggle = Box(root, "Toggle").Add<Toggle>();
    toggle.onLook = Box(toggle.Owner(), "Tick");
    for (const bool expected : {true, false}) {
        TapNamed("Toggle");
        EXPECT_EQ(toggle.IsOn(), expected);
        EXPECT_EQ(toggle.onLook->IsActive(), expected);
    }
}

TEST_F(ControlsTest, ADropDownOpensOnTheScreenAndClosesByAChoiceOrATapOutside) {
    auto& dropDown = Box(root, "Quality", {}, {300, 100}).Add<DropDown>();
    dropDown.caption = dropDown.Owner().Add<Label>();
    dropDown.AddOptions({"Low", "Medium", "High"});

    TapNamed("Quality");
    TapNamed("High");
    EXPECT_THAT(canvas::VisibleTexts(), ElementsAre("High"));

    TapNamed("Quality");
    // The caption and the three options make four, so the list is open before the tap outside.
    EXPECT_EQ(canvas::VisibleTexts().size(), 4U);
    Tap({1000, 1000});
    EXPECT_THAT(canvas::VisibleTexts(), ElementsAre("High"));
    EXPECT_EQ(dropDown.Value(), 2);
}

TEST_F(ControlsTest, AFieldTakesWholeCharactersAndNoMarkupAndSilencesShortcuts) {
    auto& field = Box(root, "Name").Add<TextField>();
    field.label = field.Owner().Add<Label>("", TextStyle{.markup = true});
    field.characterLimit = 10;
    int clicks = 0;
    Box(root, "Back", {200, 0}).Add<Button>().Wire([&] { ++clicks; }).shortcuts = {"E", "Escape"};

    inject::Text("ignored");
    Step();
    TapNamed("Name");
    // The tag counts as 8 characters, the tab and the stray byte are dropped, and é and € fill the
    // limit of 10. Backspace takes the whole €, not one of its bytes, so of xyz just the x fits.
    inject::Text("</color>\té\xFF€");
    Strike("Backspace");
    inject::Text("xyz");
    Strike("E");
    Strike("Escape");
    EXPECT_THAT(canvas::VisibleTexts(), ElementsAre("</color>éx"));
    EXPECT_EQ(clicks, 0);

    TapNamed("Name");
    // This tap ends the editing and clicks Back once; with no field taking the keys, E then clicks
    // it again.
    TapNamed("Back");
    EXPECT_FALSE(field.IsEditing());
    Strike("E");
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AFieldsPlaceholderShowsWhileItIsEmptyAlsoWhenEditing) {
    auto& field = Box(root, "Name").Add<TextField>();
    field.label = field.Owner().Add<Label>("", TextStyle{});
    SceneObject& placeholder = Box(field.Owner(), "Hint");
    placeholder.Add<Label>("Quaystride", TextStyle{});
    field.placeholder = placeholder;

    TapNamed("Name");
    ASSERT_TRUE(field.IsEditing());
    EXPECT_THAT(canvas::VisibleTexts(), testing::Contains("Quaystride"));
    inject::Text("M");
    Step();
    EXPECT_THAT(canvas::VisibleTexts(), ElementsAre("M"));
    Strike("Backspace");
    EXPECT_THAT(canvas::VisibleTexts(), testing::Contains("Quaystride"));
}

TEST_F(ControlsTest, AListScrollsWithoutClickingAndStopsAtItsEnds) {
    SceneObject& view = Box(root, "View", {0, 500}, {100, 200});
    SceneObject& content = Box(view, "Content");
    view.Add<UiClip>();
    // The content hangs from the view's top, at y 100 to 700 behind a window of 500 to 700, so
    // First shows and Last, at 100 to 200, is clipped.
    view.Add<ScrollView>().content = content.Get<UiRect>()->Pin({0, 1}, {}, {100, 600});
    int clicks = 0;
    Box(content, "First", {0, 400}, {100, 200}).Add<Button>().Wire([&] { ++clicks; });
    Box(content, "Last").Add<Button>();
    EXPECT_FALSE(canvas::FindTapPoint("Last").point);

    Drag({50, 600}, {50, 595});
    EXPECT_EQ(clicks, 1) << "a shaky tap is still a tap";
    Drag({50, 520}, {60, 600});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(content.Get<UiRect>()->Position(), Vec2(0, 80));

    inject::MouseMove({50, 600});
    // The wheel asks for more than there is: the position stops at 600 - 200 = 400, where Last has
    // come up to y 500.
    inject::MouseWheel(-20.0f);
    Settle();
    EXPECT_EQ(content.Get<UiRect>()->Position(), Vec2(0, 400));
    EXPECT_TRUE(canvas::FindTapPoint("Last").point);
}

TEST_F(ControlsTest, AVideoPlaysInRealTimeAndNotWithoutAClip) {
    auto& player = root.Add<VideoPlayer>();
    player.Play();
    EXPECT_FALSE(player.IsPlaying());

    // With game time stopped, the clip of one second must still end between 0.9 and 1.1 seconds of
    // running.
    Time::SetScale(0.0f);
    VideoClip::Register("Logo", {1.0f, [](const Painter&, const Rect&, float) {}});
    player.clip = VideoClip::Named("Logo");
    player.Prepare();
    ASSERT_TRUE(RunUntil([&] { return player.IsPrepared(); }));
    player.Play();
    Run(0.9f);
    EXPECT_TRUE(player.IsPlaying());
    Run(0.2f);
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
