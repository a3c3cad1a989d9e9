/*
 * Plays the game from launch through menus and drives by taps, keys and typed text, and reads the
 * outcome from the screen and the save data. MenuTest holds the routes that its tests share, and
 * they hang together: BackToTheMenu needs a screen that offers Pause, and Drive needs the main
 * menu that it leads to. LongMenuTest adds a search for the way home and uses it between thousands
 * of random taps.
 */
#include "game/core/save/save_data_manager.hpp"
#include "play_support/play_test.hpp"

#include <fmt/ranges.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <set>

using testing::ElementsAre;

// The menus, the pause and the HUD, played by taps alone.

namespace {

class MenuTest : public PlayTest {
protected:
    // Ready means that the scene is loaded and the loading text is gone. The list must then match
    // exactly and in order, so a scene left loaded from the place before fails here.
    void AwaitLoaded(std::string_view scene) {
        ASSERT_TRUE(AwaitScene(scene)) << scene;
        ASSERT_TRUE(game->RunUntil([&] { return !game->ReadScreen().Shows("LOADING"); }));
        EXPECT_THAT(game->LoadedScenes(), ElementsAre("Boot", "Core", scene));
    }

    void BackToTheMenu() {
        TapWhenReady("Pause");
        TapWhenReady("MainMenu");
        AwaitLoaded("MainMenu");
        // The title greets only a player who has not driven yet in this run: back from a drive, it is home at once.
        ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("FreeRoam"); }, 5.0f));
        EXPECT_FALSE(game->ReadScreen().Shows("TAP TO START"));
    }

    // The city's name serves twice, as the button to tap and as the scene to wait for. W is let go
    // before the speed is read, so that it isn't still held when the next menu is tapped.
    void Drive(std::string_view city) {
        TapWhenReady("FreeRoam");
        TapWhenReady(city);
        AwaitLoaded(city);
        TapWhenReady("Gas", 5.0f);
        game->SetKey("W", true);
        game->Run(3.0f);
        game->SetKey("W", false);
        EXPECT_GT(game_view::FindPlayer()->speed, 20.0f) << city;
    }

    static const SaveData& Save() { return SaveDataManager::SaveData(); }
};

TEST_F(MenuTest, RoundsOfSettingsDriveAndPauseLeaveNoErrorAndTheSettingsSurviveARestart) {
    Launch();
    AwaitLoaded("NightCity");
    // Each round overwrites the name of the one before, so Telford is what the restart has to
    // bring back. The middle round saves by the button and the other two by Return, which covers
    // both ways.
    for (const std::string name : {"Ada", "Brunel", "Telford"}) {
        BackToTheMenu();
        TapWhenReady("Settings");
        TapWhenReady("EditProfile", 4.0f);
        TapWhenReady("NameField");
        game->Type(name);
        if (name == "Brunel") {
            game->Run(1.0f);
            game->Tap("SaveName");
        } else {
            // While the panel still slides in; the field holds the keyboard.
            game->Press("Return");
        }
        game->Run(1.0f);
        EXPECT_EQ(Save().playerName, name);
        TapWhenReady("Home");

        Drive("DayCity");
        TapWhenReady("Pause");
        game->Run(1.0f);
        // A pause is a time scale of exactly 0. After Resume both the scale of 1 and the driving
        // controls have to be back.
        EXPECT_EQ(Time::Scale(), 0.0f);
        TapWhenReady("Resume");
        game->Run(0.5f);
        EXPECT_EQ(Time::Scale(), 1.0f);
        EXPECT_TRUE(game->ReadScreen().HasButton("Gas"));

        BackToTheMenu();
        Drive("NightCity");
    }

    BackToTheMenu();
    TapWhenReady("Settings");
    TapWhenReady("SteeringWheel");
    TapWhenReady("QualityLow");
    const Driver::Screen screen = game->ReadScreen();
    const Vec2 music =
        screen.buttons.Find([](const Driver::Control& shown) { return shown.name == "Music"; })->position;
    // The tap lands 100 to the left of the position given for the Music control, which turns the
    // volume down. The value that results is remembered rather than foretold, and the restart must
    // give back the same one.
    game->Tap(music - Vec2(100, 0));
    game->Run(0.5f);
    const float musicVolume = Save().musicVolume;
    EXPECT_LT(musicVolume, 0.4f);

    // The second launch finds a save, so it opens on the main menu, where the first one opened on
    // the night city.
    Launch();
    AwaitLoaded("MainMenu");
    EXPECT_EQ(Save().playerName, "Telford");
    EXPECT_EQ(Save().musicVolume, musicVolume);
    EXPECT_TRUE(Save().isUsingSteeringWheel);
    EXPECT_EQ(Save().qualityLevel, 0);
    // No tap went to this volume, so it has to stay as it was while the music's changed.
    EXPECT_EQ(Save().sfxVolume, 0.5f);
}

TEST_F(MenuTest, ThePrivacyPolicyWithNoBrowserToShowItSaysWhereItIs) {
    Launch();
    AwaitLoaded("NightCity");
    BackToTheMenu();
    TapWhenReady("Settings");
    TapWhenReady("Privacy");
    game->Run(0.5f);
    EXPECT_FALSE(game->ReadScreen().Shows("The policy is here:")) << "nothing is said before the tap";
    // Without a window there is no browser, as on a machine that has none.
    TapWhenReady("PrivacyPage");
    game->Step();
    const Driver::Screen screen = game->ReadScreen();
    EXPECT_TRUE(screen.Shows("There is no web browser on this machine to show it. The policy is here:"));
    // The path is picked out of the screen's texts by its ending. Find gives null when no text
    // fits, so that is asserted before the path is looked up on the disk.
    const auto* const place = screen.texts.Find([](const std::string& text) { return text.ends_with("privacy.html"); });
    ASSERT_NE(place, nullptr);
    EXPECT_TRUE(std::filesystem::is_regular_file(*place)) << *place;
    game->Shot(testing::TempDir() + "privacy_without_browser.png");

    // Closed and opened again, the panel starts clean.
    TapWhenReady("ClosePrivacy");
    TapWhenReady("Privacy");
    game->Run(0.5f);
    EXPECT_FALSE(game->ReadScreen().Shows("The policy is here:"));
}

}  // namespace

namespace {

class LongMenuTest : public MenuTest {
protected:
    /// From wherever the taps have led, by the ways back that the screens show, or by Escape where none does.
    void FindTheWayHome(int afterTaps) {
        // The order is a ranking, for the first name that the screen shows is taken. With both
        // CloseAd and Pause on show, the ad is closed first.
        static constexpr std::string_view kWaysBack[] = {"CloseAd", "ClosePrivacy", "CloseProfile", "MainMenu",
                                                         "Pause",   "Back",         "Home",         "Start"};
        std::string route;
        // Home is looked for before each tap and not after the last one, so it has to be reached
        // within eleven taps or presses; the twelfth ends in the failure below.
        for (int step = 0; step < 12; ++step) {
            // Running out of time is no failure here: a screen still without buttons matches none
            // of the ways back, and so gets Escape.
            std::ignore = game->RunUntil([&] { return !game->ReadScreen().buttons.IsEmpty(); }, 8.0f);
            const Driver::Screen screen = game->ReadScreen();
            if (screen.HasButton("FreeRoam") && screen.HasButton("Settings")) return;
            const auto way =
                std::ranges::find_if(kWaysBack, [&](std::string_view name) { return screen.HasButton(name); });
            if (way == std::end(kWaysBack)) {
                route += "Escape ";
                game->Press("Escape");
            } else {
                route += fmt::format("{} ", *way);
                game->Tap(*way);
            }
            game->Run(1.0f);
        }
        ADD_FAILURE() << "no way home after " << afterTaps << " taps, by " << route
                      << "to a screen that shows: " << fmt::format("{}", fmt::join(game->ReadScreen().texts, " | "));
    }
};

/// Taps anywhere and on anything, at any moment, from a seed: every screen offers a way on within a few seconds, and
/// now and then the way home is looked for and found.
TEST_F(LongMenuTest, SeededRandomTapsNeverFindAScreenWithoutAWayOut) {
    constexpr int kTaps = 3000;
    constexpr float kLongestWait = 8.0f;  ///< Seconds: a loading screen and a slide-in.
    // The seed is fixed so that a failure can be played again. The standard fixes the engine's
    // numbers but not those of the distributions, so another standard library may tap differently.
    std::mt19937 random(20261228);
    const auto chance = [&](float p) { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random) < p; };
    // Both bounds are inclusive, hence the count less one. The count must be at least 1, which the
    // wait for buttons below ensures.
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };

    Launch();
    AwaitLoaded("NightCity");
    std::map<std::string, int> tapped;
    std::set<std::string> scenes;
    for (int tap = 0; tap < kTaps && !HasFailure(); ++tap) {
        game->Run(std::uniform_real_distribution<float>(0.0f, 0.6f)(random));
        scenes.insert(game->LoadedScenes().Last());
        Driver::Screen screen = game->ReadScreen();
        if (screen.buttons.IsEmpty()) {
            const bool cameBack = game->RunUntil([&] { return !game->ReadScreen().buttons.IsEmpty(); }, kLongestWait);
            ASSERT_TRUE(cameBack) << "stuck after " << tap << " taps on a screen that shows: "
                                  << fmt::format("{}", fmt::join(game->ReadScreen().texts, " | "));
            // The screen read before the wait had no buttons, and picking from it would break
            // pick's rule.
            screen = game->ReadScreen();
        }
        // Each chance is rolled only if those before it failed. Of 3000 taps about 15 look for the
        // way home, 149 press Escape, 567 hit a random point, and the remaining 2269 or so go to a
        // button.
        if (chance(0.005f)) {
            ++tapped["(the way home)"];
            FindTheWayHome(tap);
        } else if (chance(0.05f)) {
            game->Press("Escape");
        } else if (chance(0.2f)) {
            game->Tap(Vec2(pick(settings.width), pick(settings.height)));
        } else {
            const Driver::Control& button = screen.buttons[pick(screen.buttons.Count())];
            ++tapped[button.name];
            game->Tap(button.position);
        }
    }
    // Wherever the last tap led, home must be within reach from there too.
    FindTheWayHome(kTaps);
    Log::Info("scenes seen: {}", fmt::join(scenes, " "));
    for (const auto& [name, count] : tapped) Log::Info("  {} x{}", name, count);
    // Guards against a run that passes because its taps never got out of one or two scenes.
    EXPECT_GE(scenes.size(), 3U);
}

}  // namespace
