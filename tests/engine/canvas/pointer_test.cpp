/*
 * Checks which object receives a press, drag, click or shortcut, and what the tap finder reports
 * about a button. A Recorder notes the events its object hears as words in a string, and the tests
 * compare that text, order included, after settling the input. Take empties the string, so a
 * comparison covers what came since the last one.
 */
#include "canvas_test.hpp"
#include "engine/canvas/controls/button.hpp"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Recorder final : public Component, public PointerHandler, public DragHandler {
public:
    std::string Take() { return std::exchange(heard, {}); }

    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnDrag(const PointerEvent& event) override { heard += fmt::format("drag{} ", event.pointerId); }

private:
    std::string heard;
};

using PointerTest = CanvasTest;

TEST_F(PointerTest, FingersKeepTheirOwnObjectsAlsoWhileTimeStandsStill) {
    Time::SetScale(0.0f);
    auto& left = Box(root, "Left").Add<Recorder>();
    auto& right = Box(root, "Right", {200, 0}).Add<Recorder>();
    // The icon covers Right but handles no events, so they have to go up to the Recorder on its
    // parent.
    Box(right.Owner(), "Icon");

    inject::FingerDown(1, {50, 50});
    inject::FingerDown(2, {250, 50});
    // Finger 1 slides over Right, yet its drag stays with Left, where it was pressed, and Right
    // hears of finger 2 alone. Released there, finger 1 gives Left an up but no click.
    inject::FingerMove(1, {260, 50});
    inject::FingerUp(2, {250, 50});
    Settle();
    EXPECT_EQ(right.Take(), "down up click exit ");
    EXPECT_EQ(left.Take(), "down exit drag1 ");

    inject::FingerUp(1, {260, 50});
    Settle();
    EXPECT_EQ(left.Take(), "up ");
    EXPECT_EQ(right.Take(), "");
}

TEST_F(PointerTest, APressEndsWithoutAClickWhenFocusGoesOrItsObjectIsCoveredOrDestroyed) {
    auto& recorder = Box(root, "Button").Add<Recorder>();
    inject::MouseMove({50, 50});
    inject::SetMouseButton(MouseButton::Left, true);
    Settle();
    engine->SetFocused(false);
    Settle();
    EXPECT_EQ(recorder.Take(), "down up exit ");

    inject::FingerDown(0, {50, 50});
    Settle();
    // The cover appears between press and release, so the release finds another object on top and
    // the press ends without a click.
    SceneObject& cover = Box(root, "Cover");
    inject::FingerUp(0, {50, 50});
    Settle();
    EXPECT_EQ(recorder.Take(), "down up exit ");

    cover.SetActive(false);
    inject::FingerDown(0, {50, 50});
    Settle();
    Destroy(recorder.Owner());
    Step();
    // No event is checked after this release: the engine just has to cope with a pressed object
    // that is gone.
    inject::FingerUp(0, {60, 50});
    Settle();
}

TEST_F(PointerTest, AButtonRunsAllItsCallsInOrderEvenWhenOneHidesItOrThrows) {
    auto& button = Box(root, "Button").Add<Button>();
    auto& recorder = button.Owner().Add<Recorder>();
    std::vector<int> order;
    const Subscription hearingClick = button.OnClick.Subscribe([&] { order.push_back(2); });
    // The calls run in the order wired and before the subscribers of OnClick, so 1 comes ahead of
    // 2 though 2 was subscribed first. The second call throws as its Ref is empty, which is
    // reported with the button's name and does not stop the third.
    button.Wire(button.Owner(), &SceneObject::SetActive, false)
        .Wire([] { Ref<Button>()->interactable = false; })
        .Wire([&] { order.push_back(1); });
    Tap({50, 50});
    EXPECT_THAT(order, ElementsAre(1, 2));
    EXPECT_EQ(recorder.Take(), "down up click ");
    ExpectError("Button");
}

TEST_F(PointerTest, TheKeyAndTheDriverReachAButtonOnlyWhenAPlayerCould) {
    auto& group = root.AddChild("Group").Add<UiGroup>();
    auto& button = Box(group.Owner(), "Go").Add<Button>();
    auto& cover = SceneObject::Create("Above").Add<Canvas>(1);
    // The sheet covers x 0 to 60 of a button 100 wide, its middle included, so a tap point has to
    // be found in the free strip. At 100 wide it leaves none.
    SceneObject& sheet = Box(cover.Owner(), "Sheet", {}, {60, 100});
    int clicks = 0;
    button.Wire([&] { ++clicks; }).shortcuts = {"E"};

    const struct {
        const char* reason;
        std::function<void(bool)> obstruct;
    } cases[] = {
        {"is hidden", [&](bool on) { group.Owner().SetActive(!on); }},
        {"is hidden", [&](bool on) { group.alpha = on ? 0.0f : 1.0f; }},
        {"is hidden", [&](bool on) { group.blocksPointer = !on; }},
        {"is hidden",
         [&](bool on) {
             button.Get<UiRect>()->SetPosition({on ? -200 : 0, 0});
         }},
        {"is hidden", [&](bool on) { group.GetTransform().SetLocalScale(Vec3(on ? 0.0f : 1.0f)); }},
        {"is not interactable", [&](bool on) { group.interactable = !on; }},
        {"is not interactable", [&](bool on) { button.interactable = !on; }},
        {"is covered by \"Sheet\"", [&](bool on) { sheet.Get<UiRect>()->size.x = on ? 100.0f : 60.0f; }},
    };
    for (const auto& [reason, obstruct] : cases) {
        SCOPED_TRACE(reason);
        clicks = 0;
        obstruct(true);
        EXPECT_THAT(canvas::FindTapPoint("Go").error, HasSubstr(reason));
        Strike("E");
        EXPECT_EQ(clicks, 0);

        obstruct(false);
        Strike("E");
        TapNamed("Go");
        // One click comes from the key and one from the tap.
        EXPECT_EQ(clicks, 2);
    }
    EXPECT_THAT(canvas::FindTapPoint("Stop").error, HasSubstr("no button"));
}

TEST_F(PointerTest, OneKeystrokeDoesNotPauseAndResumeAtOnce) {
    auto& pause = Box(root, "Pause").Add<Button>();
    auto& resume = Box(root, "Resume", {200, 0}).Add<Button>();
    // Both buttons listen to Escape, and the first stroke shows Resume. Were the same stroke to
    // reach it as well, it would hide itself again at once.
    pause.Wire(resume.Owner(), &SceneObject::SetActive, true).shortcuts = {"Escape"};
    resume.Wire(resume.Owner(), &SceneObject::SetActive, false).shortcuts = {"Escape"};
    resume.Owner().SetActive(false);

    Strike("Escape");
    EXPECT_TRUE(resume.Owner().IsActive());
    Strike("Escape");
    EXPECT_FALSE(resume.Owner().IsActive());
}

TEST_F(PointerTest, OnlyTextsThatShowAreListed) {
    SceneObject& button = Box(root, "Buy");
    button.Add<Button>();
    button.Add<Label>("<color=#FF0000>5</color> coins", TextStyle{.markup = true});
    Box(root, "Outside", {-200, 0}).Add<Label>("off the screen");
    Box(root, "Faded", {200, 0}).Add<Label>("faded").Owner().Add<UiGroup>().alpha = 0.0f;
    EXPECT_THAT(canvas::VisibleTexts(), ElementsAre("5 coins"));
    EXPECT_EQ(canvas::FindTappables().at(0).label, "5 coins");
}

}  // namespace
