/*
 * Injects raw key, text, finger and mouse changes and reads them back through the input queries
 * after stepping frames. Injected changes wait in a queue until Step takes them in. Changes that
 * would hide one another, such as a press and release of one key, are spread over several frames.
 */
#include "engine/input/actions.hpp"
#include "engine/input/inject.hpp"
#include "support/engine_test.hpp"

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, KeysGoByTheirNames) {
    EXPECT_EQ(Key::Named("left shift"), Key("Left Shift"));
    EXPECT_EQ(Key("Space").Name(), "Space");
    // "Any" is refused like an unknown name, and so is empty text.
    EXPECT_FALSE(Key::Named("Any"));
    EXPECT_FALSE(Key::Named(""));
}

TEST_F(InputTest, KeystrokesBetweenTwoFramesAreEachHeldForAFrame) {
    // Four changes to one key need four frames, down and up in turn. Nothing is held before the
    // first Step.
    for (const bool held : {true, false, true, false}) inject::SetKey("W", held);
    EXPECT_FALSE(input::IsHeld("W"));

    for (int stroke = 0; stroke < 2; ++stroke) {
        Step();
        EXPECT_TRUE(input::IsHeld("W") && input::WasPressed("W"));
        Step();
        EXPECT_TRUE(!input::IsHeld("W") && input::WasReleased("W"));
    }
    Step();
    EXPECT_FALSE(input::WasReleased("W") || inject::IsPending());
}

TEST_F(InputTest, BackspaceKeepsItsPlaceInTypedText) {
    inject::Text("ab");
    inject::SetKey("Backspace", true);
    inject::Text("c");
    Step();
    // The key arrives in the text as \b between the typed letters, so a reader can apply edits in
    // order. The text lasts one frame.
    EXPECT_EQ(input::TypedText(), "ab\bc");
    Step();
    EXPECT_EQ(input::TypedText(), "");
}

TEST_F(InputTest, FingersAndTheMouseAreTrackedApart) {
    inject::FingerDown(7, {10, 10});
    inject::MouseMove({50, 50});
    inject::SetMouseButton(MouseButton::Left, true);
    inject::FingerMove(7, {14, 10});
    inject::FingerUp(7, {15, 12});
    // Finger 8 never went down, so its release must add no entry.
    inject::FingerUp(8, {0, 0});
    Step();
    ASSERT_EQ(input::Fingers().size(), 2U);
    // The press is seen where it landed; the move and release wait for the next frame. There they
    // merge into one delta, (15, 12) - (10, 10) = (5, 2). The mouse is in Fingers but not in
    // TouchCount.
    EXPECT_EQ(input::Fingers()[0].position, Vec2(10, 10));
    EXPECT_EQ(input::TouchCount(), 1);

    Step();
    EXPECT_EQ(input::Fingers()[0].delta, Vec2(5, 2));
    EXPECT_TRUE(input::Fingers()[0].released);
    Step();
    ASSERT_EQ(input::Fingers().size(), 1U);
    // The mouse entry stays because its button is still held.
    EXPECT_EQ(input::Fingers()[0].id, Finger::kMouse);
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    inject::SetKey("W", true);
    inject::FingerDown(1, {10, 10});
    Step();
    engine->SetFocused(false);
    Step();
    EXPECT_TRUE(input::WasReleased("W"));
    EXPECT_TRUE(input::Fingers()[0].cancelled);
}

TEST_F(InputTest, AnActionIsOneWhicheverOfItsKeysAreHeld) {
    const StickAction move{.x = {{"A"}, {"D", "Right"}}, .y = {{"S"}, {"W"}}};
    inject::SetKey("D", true);
    inject::SetKey("W", true);
    Step();
    EXPECT_TRUE(move.x.positive.WasPressed());
    // Two full axes would give a length of about 1.41, so the diagonal is scaled down to 1.
    EXPECT_FLOAT_EQ(Length(move.Value()), 1.0f);

    inject::SetKey("Right", true);
    // Right goes down and D comes up in the same frame, so the positive side is held without a gap
    // and nothing changes.
    inject::SetKey("D", false);
    Step();
    EXPECT_FALSE(move.Changed());

    inject::SetKey("Right", false);
    Step();
    EXPECT_TRUE(move.x.positive.WasReleased());
    EXPECT_EQ(move.Value(), Vec2(0, 1));
}

}  // namespace
