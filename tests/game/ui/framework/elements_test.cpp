/*
 * Checks how single sliding elements and their buttons behave: when they move and report, when
 * they can be pressed, and how they scale under a finger or while glowing. MakeElement builds a
 * button that slides between kHidden and kShown, and ShowElement also opens it and waits for the
 * slide to end. Fingers are injected at the screen's centre, where the element rests once shown.
 * Events are noted as words, and TakeStory hands back those heard since it was last asked.
 */
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/input/inject.hpp"
#include "engine/render/screen.hpp"
#include "game/progression/daily/daily_reward_manager.hpp"
#include "game/ui/framework/effects/blur.hpp"
#include "game/ui/framework/effects/button_feed_back.hpp"
#include "game/ui/framework/elements/garage_elements.hpp"
#include "screen_test.hpp"

namespace {

class ElementTest : public ScreenTest {
protected:
    /// The element, as a button in the middle of the screen.
    template <class T>
    static T& MakeElement() {
        T* element = nullptr;
        Build([&] {
            SceneObject& object = SceneObject::Create("Canvas").Add<Canvas>().Owner().AddChild("Element");
            object.Add<UiRect>().size = Vec2(400.0f);
            object.Add<Image>();
            object.Add<Button>();
            object.Add<ButtonFeedBack>();
            element = &object.Add<T>();
            element->SetPlaces(kShown, kHidden);
        });
        return *element;
    }

    /// One that has slid in.
    template <class T>
    T& ShowElement() {
        T& element = MakeElement<T>();
        element.Open();
        Run(1.1f);
        return element;
    }

    void PressCentre() {
        inject::FingerDown(0, screen::Size() * 0.5f);
        Run(0.2f);
    }
    // The move gets a step of its own, so the button can see the finger leave before it lifts. The
    // 0.4 s afterwards let the scale return to rest.
    void Release(Vec2 position) {
        inject::FingerMove(0, position);
        Step();
        inject::FingerUp(0, position);
        Run(0.4f);
    }

    static float ScaleOf(const Component& element) { return element.GetTransform().LocalScale().x; }
};

TEST_F(ElementTest, WhileTimeStandsAPlainSlideMovesAndAStatRowOnlyAsksForItsRefill) {
    SlideElement& plain = MakeElement<HomeMenuUIELement>();
    SlideElement& stat = MakeElement<PowerCarMenuUIElement>();
    Note(plain.OnOpenElement, "plain");
    Note(stat.OnOpenElement, "stat");
    Note(PowerCarMenuUIElement::OnOpenPower, "refill");

    // Run still lets the plain slide finish at time scale zero. The stat row raises its refill at
    // once but stays at kHidden, and it slides and reports only when time moves again.
    Time::SetScale(0.0f);
    plain.Open();
    stat.Open();
    Run(1.1f);
    EXPECT_EQ(TakeStory(), "refill plain");
    EXPECT_EQ(PlaceOf(stat), kHidden);
    Time::SetScale(1.0f);
    Run(1.1f);
    EXPECT_EQ(TakeStory(), "stat");
}

TEST_F(ElementTest, AnElementClosedWhileItSlidesInEndsHiddenAndStillReportsBoth) {
    SlideElement& element = MakeElement<HomeMenuUIELement>();
    Note(element.OnOpenElement, "in");
    Note(element.OnCloseElement, "out");
    element.Open();
    Run(0.2f);
    // The slide in is cut off after 0.2 s. Its opening is still reported, but after the closing,
    // hence "out in".
    element.Close();
    Run(1.0f);
    EXPECT_EQ(TakeStory(), "out in");
    EXPECT_EQ(PlaceOf(element), kHidden);
}

TEST_F(ElementTest, AButtonSlideCanBePressedFromItsMainStepToItsClosing) {
    SlideElement& element = ShowElement<StartButtonMenuUIElement>();
    const Button& button = *element.Get<Button>();
    EXPECT_FALSE(button.interactable);
    // Having slid in is not enough for this button; this call unlocks it. Close locks it again at
    // once, with no frame in between, whereas the upgrade button below is usable as soon as it is
    // shown.
    element.HandleOnOpen();
    EXPECT_TRUE(button.interactable);
    element.Close();
    EXPECT_FALSE(button.interactable);
    EXPECT_TRUE(ShowElement<UpgradeMenuUIElement>().Get<Button>()->interactable);
}

TEST_F(ElementTest, AButtonAnswersAFingerAlsoInThePause) {
    SlideElement& element = ShowElement<HomeMenuUIELement>();
    Note(ButtonFeedBack::OnButtonClicked, "click");
    Time::SetScale(0.0f);

    // The first round lifts the finger near a corner, off the button, which must cancel the click.
    // The second lifts it in place and must count.
    for (const bool slidesOff : {true, false}) {
        PressCentre();
        EXPECT_FLOAT_EQ(ScaleOf(element), 1.1f);
        Release(slidesOff ? Vec2(1.0f) : screen::Size() * 0.5f);
        EXPECT_EQ(ScaleOf(element), 1.0f);
        EXPECT_EQ(TakeStory(), slidesOff ? "" : "click");
    }

    // The glow holds the scale near 1.1 until a click ends it, all of this with time still at a
    // standstill.
    element.Get<ButtonFeedBack>()->Glow();
    Run(1.0f);
    EXPECT_NEAR(ScaleOf(element), 1.1f, 1e-3f);
    PressCentre();
    Release(screen::Size() * 0.5f);
    Run(0.5f);
    EXPECT_EQ(ScaleOf(element), 1.0f);
}

TEST_F(ElementTest, TheDailyButtonPulsesWhileARewardIsReadyAlsoAfterAClick) {
    SlideElement& element = ShowElement<DailyRewardUIElement>();
    // The threshold sits just under the peak of 1.1. Expecting false means watching the whole 2 s
    // without a swell.
    const auto swells = [&] { return RunUntil([&] { return ScaleOf(element) > 1.09f; }, 2.0f); };
    // The second visit shows that the click which ended the first pulse does not keep a later
    // signal from starting it again.
    for (int visit = 0; visit < 2; ++visit) {
        DailyRewardManager::OnDailyRewardReady.Raise(true);
        EXPECT_TRUE(swells());
        PressCentre();
        Release(screen::Size() * 0.5f);
    }
    DailyRewardManager::OnDailyRewardReady.Raise(true);
    ASSERT_TRUE(swells());
    DailyRewardManager::OnDailyRewardReady.Raise(false);
    EXPECT_FALSE(swells());
}

TEST_F(ElementTest, TheBlurIsAsWideAsItIsHigh) {
    auto& blur = Spawn<PixelPerfectBlur>([](PixelPerfectBlur& made) {
        made.Owner().Add<Backdrop>();
        made.m_blurAmount = 0.01f;
    });
    Step();
    const Vec2 pixels = blur.Get<Backdrop>()->blur * screen::Size();
    // The stored blur is a fraction of each axis, so equal pixels need unequal fractions. On a
    // screen of 2000 by 1000, an amount of 0.01 means 10 pixels both ways: 0.005 across and 0.01
    // down.
    EXPECT_FLOAT_EQ(pixels.x, pixels.y);
    EXPECT_FLOAT_EQ(pixels.y, 0.01f * screen::Size().y);
}

}  // namespace
