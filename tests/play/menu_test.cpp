#include "game/core/save/save_data_manager.hpp"
#include "play/play_test.hpp"

using testing::ElementsAre;

// The menus, the pause and the HUD, played by taps alone.

namespace {

class MenuTest : public PlayTest {
protected:
    void AwaitLoaded(std::string_view scene) {
        ASSERT_TRUE(AwaitScene(scene)) << scene;
        ASSERT_TRUE(game->RunUntil([&] { return !game->ReadScreen().Shows("LOADING"); }));
        EXPECT_THAT(game->LoadedScenes(), ElementsAre("Boot", "Core", scene));
    }

    void BackToTheMenu() {
        TapWhenReady("Pause");
        TapWhenReady("MainMenu");
        AwaitLoaded("MainMenu");
        TapWhenReady("Start");
    }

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
    for (const std::string name : {"Ada", "Brunel", "Telford"}) {
        BackToTheMenu();
        TapWhenReady("Settings");
        TapWhenReady("EditProfile", 4.0f);
        TapWhenReady("NameField");
        game->Type(name);
        game->Run(1.0f);
        game->Tap("SaveName");
        game->Run(1.0f);
        EXPECT_EQ(Save().playerName, name);
        TapWhenReady("Home");

        Drive("DayCity");
        TapWhenReady("Pause");
        game->Run(1.0f);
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
    game->Tap(music - Vec2(100, 0));
    game->Run(0.5f);
    const float musicVolume = Save().musicVolume;
    EXPECT_LT(musicVolume, 0.4f);

    Launch();
    AwaitLoaded("MainMenu");
    EXPECT_EQ(Save().playerName, "Telford");
    EXPECT_EQ(Save().musicVolume, musicVolume);
    EXPECT_TRUE(Save().isUsingSteeringWheel);
    EXPECT_EQ(Save().qualityLevel, 0);
    EXPECT_EQ(Save().sfxVolume, 0.5f);
}

}  // namespace
