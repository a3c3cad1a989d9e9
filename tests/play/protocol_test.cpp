/*
 * Sends text commands to a game whose scene holds one button and a door, and checks the JSON
 * replies together with their effect on the game. The scene is built in the start callback, which
 * also hands the label and button to the tests. Refused commands are checked to leave both the
 * frame count and the clock alone.
 */
#include "driver/protocol.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/label.hpp"
#include "engine/input/input.hpp"
#include "engine/time/wall_clock.hpp"
#include "play_support/play_test.hpp"

#include <filesystem>

using testing::HasSubstr;
using testing::StartsWith;

namespace garage {

// A base and a derived component let the tests search by the base's name for an object that was
// given only the derived one.
struct Door : Component {};
struct SlidingDoor final : Door {};

}  // namespace garage

namespace {

/// One button in the top left corner, which counts its clicks in its label, and a door.
class ProtocolTest : public PlayTest {
protected:
    ProtocolTest() {
        // The callback has to be set before Launch, which starts the game from these settings.
        settings.start = [this] {
            SceneObject& screen = SceneObject::Create("Screen");
            screen.Add<Canvas>();
            SceneObject& horn = screen.AddChild("Horn");
            horn.Add<UiRect>().Pin({0, 1}, {}, {300, 150});
            horn.Add<Image>();
            label = horn.Add<Label>("Honk");
            button = horn.Add<Button>();
            Keep(button->OnClick.Subscribe([this] { label->text += "!"; }));
            screen.AddChild("Gate", {1, 2.1f, 3}, FromYaw(90.0f)).Add<garage::SlidingDoor>();
        };
        Launch();
    }

    // Each line gets a new Protocol, so whatever links a touch's "down" to its later "up" has to
    // be kept by the game.
    std::string Ask(std::string_view line) { return Protocol(*game).Answer(line); }

    Ref<Label> label;
    Ref<Button> button;
};

TEST_F(ProtocolTest, TapsGoThroughTheHitTestWithPixelsFromTheTopLeft) {
    // The button is 300 by 150 canvas units, so its centre lies at 150, 75. The reply says 100, 50
    // because a canvas unit is two thirds of a pixel here.
    EXPECT_EQ(Ask("screen"),
              R"({"ok":true,"texts":["Honk"],"buttons":[{"name":"Horn","label":"Honk","x":100,"y":50}]})");
    for (const char* line :
         {"tap Horn", "tap 10 10", "tap 10 700", "touch 3 down 20 20", "touch 3 up 30 30", "run 0.1"}) {
        EXPECT_EQ(Ask(line), R"({"ok":true})") << line;
    }
    // Three of the six lines click: the tap by name, the tap at 10 10, and finger 3 going down and
    // up within the button. The tap at 10 700 is accepted but lands far below it, which shows that
    // y runs down from the top.
    EXPECT_EQ(label->text, "Honk!!!");

    button->Owner().SetActive(false);
    EXPECT_THAT(Ask("tap Horn"), StartsWith(R"({"ok":false,"error":)"));
}

TEST_F(ProtocolTest, KeysClockFindPicturesAndRecordingsWork) {
    for (const std::string& line : {std::string("key Left Shift down"), std::string("clock 1000"),
                                    "shot " + dataFolder + "/a b.png", "record " + dataFolder + "/mix.wav 2.5"}) {
        EXPECT_EQ(Ask(line), R"({"ok":true})") << line;
    }
    EXPECT_TRUE(input::IsHeld(Key("Left Shift")));
    // Recording plays the game on for its 2.5 seconds, so a clock set to 1000 reads 1002 in whole
    // seconds.
    EXPECT_EQ(WallClock::UnixSeconds(), 1002);
    EXPECT_GT(std::filesystem::file_size(dataFolder + "/a b.png"), 1000U);
    EXPECT_GT(std::filesystem::file_size(dataFolder + "/mix.wav"), 400'000U);
    EXPECT_THAT(Ask("find Door"), HasSubstr(R"([{"name":"Gate","position":[1,2.1,3],"yaw":)"));
    // Part of a type's name matches nothing, and finding nothing is still a successful answer with
    // an empty list.
    EXPECT_EQ(Ask("find oor"), R"({"ok":true,"objects":[]})");
}

TEST_F(ProtocolTest, ABadCommandIsRefusedAndChangesNothing) {
    for (const char* line : {"",
                             "fly",
                             "run",
                             "run -1",
                             "run nan",
                             "run 1 2",
                             "run 1e30",
                             "key W",
                             "key Nope down",
                             "key W sideways",
                             "type",
                             "tap Nothing",
                             "tap 5",
                             "tap 5 9999",
                             "touch 0 press 1 1",
                             "touch -1 down 1 1",
                             "place 1 2 3",
                             "clock soon",
                             "clock -5",
                             "shot /no/such/folder.png",
                             "record /no/such/folder.wav 1",
                             "record x.wav",
                             "quit now",
                             "tap \xff\xfe"}) {
        EXPECT_THAT(Ask(line), StartsWith(R"({"ok":false,"error":")")) << line;
    }
    // No frame may have run, so a line such as "run 1 2" has to be refused as a whole and not
    // after its first number was obeyed.
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(WallClock::UnixSeconds(), kStartClock);
}

}  // namespace
