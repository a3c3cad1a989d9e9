#include "art/highway/coast_road.hpp"
#include "driver/game_view.hpp"
#include "driver/pilot.hpp"
#include "driver/protocol.hpp"
#include "driver/replay.hpp"
#include "engine/platform/temporary_folder.hpp"
#include "game/core/resources/player_data_manager.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "kits/car/enter_exit.hpp"
#include "play_support/levels.hpp"

#include <algorithm>

// Whole games played as a player would, by keys and taps, each kept in replays/ as the playtest commands that it gave
// with their answers. CTest plays them again with `playtest --replay`, which fails at the first answer that differs;
// scripts/record-replays runs this program when the game is meant to change. Each recording checks that its run reached
// what its name says, so that one recorded anew still shows it.

namespace {

class Recording : public Levels {
protected:
    Recording() {
        settings = replay::StartOfARun(dataFolder, contentFolder);
        settings.transcript = [this](const std::string& command) { commands.push_back(command); };
    }

    /// Plays what was played once more from its commands alone, on a new start, and writes them down with their
    /// answers as `name`.replay. The run played again must end as this one did, or the commands miss something.
    void Keep(const std::string& name, std::string about) {
        ASSERT_FALSE(HasFailure()) << "the run did not reach what it is kept for";
        game->Transcribe("state");
        const std::string ending = Protocol(*game).Answer("state");
        game.reset();

        replay::Run run{{std::move(about), "Recorded by scripts/record-replays."}, replay::WithLooks(commands)};
        const TemporaryFolder data;
        Driver again(replay::StartOfARun(data.Path(), contentFolder));
        replay::Record(again, run);
        again.GetEngine().Quit();
        const auto lastLook = std::find_if(run.steps.rbegin(), run.steps.rend(),
                                           [](const replay::Step& step) { return step.command == "state"; });
        EXPECT_EQ(lastLook->answer, ending) << "played again from its commands, the run ends elsewhere";
        replay::Write(fmt::format("{}/{}.replay", QUAYSTRIDE_REPLAYS, name), run);
    }

    void BackToTheMenu() {
        TapWhenReady("Pause");
        TapWhenReady("MainMenu");
        ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("FreeRoam"); }, 20.0f));
    }

    /// From the menu into the night city, and the drift lot won there, its coins doubled by an ad.
    void WinTheDriftLotAndDoubleIt() {
        ASSERT_TRUE(EnterTheNightCity());
        ASSERT_TRUE(game->RunUntil([] { return DriverSeat::Get().activePlayerInCar; }, 20.0f));
        game->Run(2.5f);
        const int coins = PlayerDataManager::GetResourcesValueByID(PlayerResourcesName::Coins);
        WinTheDriftLot();
        ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("WatchAd"); }, 5.0f));
        game->Transcribe("screen");
        game->Tap("WatchAd");
        TapWhenReady("CloseAd", 40.0f);
        TapOnceShown("Continue");
        ASSERT_TRUE(game->RunUntil(
            [] {
                return EncounterControllersManager::Instance()->GetCurrentPlayerEncounterState() ==
                       EncounterState::OpenForEncounter;
            },
            20.0f));
        game->Run(1.0f);
        EXPECT_GT(PlayerDataManager::GetResourcesValueByID(PlayerResourcesName::Coins), coins);
    }

    std::vector<std::string> commands;
};

TEST_F(Recording, AFirstRun) {
    StartDriving();
    const Vec3 start = Position();
    Hold({"W"}, 3.0f);
    Hold({"W", "D"}, 1.5f);
    Hold({"W"}, 2.0f);
    Hold({"Space"}, 1.5f);
    Hold({});
    EXPECT_GT(Distance(Position(), start), 20.0f);
    BackToTheMenu();
    Keep("first_run", "A new player's first drive through the night city, and back to the menu.");
}

TEST_F(Recording, AValetLevelWon) {
    StartDriving();
    BackToTheMenu();
    TapWhenReady("Valet");
    TapWhenReady("Play");
    ASSERT_TRUE(game->RunUntil([&] { return Says("Get In The Car"); }, 20.0f));
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("Close"); }, 8.0f));
    game->Tap("Close");
    ASSERT_TRUE(GetIn());
    game->Run(6.5f);
    Pilot pilot(*game);
    ASSERT_TRUE(DriveToTheCarPark(pilot));
    ASSERT_TRUE(pilot.Drive(IntoBay(Spot(1))));
    GetOut();
    ASSERT_TRUE(game->RunUntil([&] { return Says("PARKED!"); }, 8.0f));
    EXPECT_EQ(Record().currentStarsInLevel, 3);
    TapWhenReady("NextLevel");
    game->Run(2.0f);
    Keep("valet_level_won", "The first valet level won with three stars by keys alone, and on to the next.");
}

TEST_F(Recording, AnEncounterWon) {
    StartDriving();
    BackToTheMenu();
    WinTheDriftLotAndDoubleIt();
    Keep("encounter_won", "The drift lot's challenge won in the night city, and its coins doubled by an ad.");
}

TEST_F(Recording, AGaragePurchase) {
    StartDriving();
    BackToTheMenu();
    WinTheDriftLotAndDoubleIt();
    BackToTheMenu();
    const int coins = PlayerDataManager::GetResourcesValueByID(PlayerResourcesName::Coins);
    // Each panel is given a moment to slide in.
    for (const char* button : {"Garage", "Tune", "PaintTab", "Chalk", "BuyPaint"}) {
        TapWhenReady(button);
        game->Run(1.0f);
    }
    EXPECT_LT(PlayerDataManager::GetResourcesValueByID(PlayerResourcesName::Coins), coins);
    for (const char* button : {"Back", "Home"}) {
        TapWhenReady(button);
        game->Run(1.5f);
    }
    EXPECT_TRUE(game->ReadScreen().HasButton("FreeRoam"));
    Keep("garage_purchase", "The drift lot's coins spent on a paint in the garage.");
}

TEST_F(Recording, AHighwayRunWithAWreck) {
    StartDriving();
    BackToTheMenu();
    TapWhenReady("Highway", 20.0f);
    ASSERT_TRUE(game->RunUntil(
        [&] { return DriverSeat::Get().activePlayerInCar || game->ReadScreen().HasButton("CloseAd"); }, 30.0f));
    if (game->ReadScreen().HasButton("CloseAd")) game->Tap("CloseAd");
    ASSERT_TRUE(
        game->RunUntil([] { return game_view::Mode() == "HighWay" && DriverSeat::Get().activePlayerInCar; }, 30.0f));
    game->Run(1.0f);
    // Into the lane beside the hard shoulder, and backing down it into the traffic until the car is wrecked.
    const Vec3 from = Position();
    ASSERT_TRUE(Pilot(*game).Drive({.points = {{highway::LaneOffset(1), 0.0f, from.z + 30.0f}}, .speed = 20.0f}));
    game->Place({highway::LaneOffset(1), 0.0f, Position().z}, 0.0f);
    Hold({"S"});
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("GiveUp"); }, 240.0f));
    Hold({});
    EXPECT_TRUE(game->ReadScreen().Shows("WRECKED"));
    game->Transcribe("screen");
    game->Tap("GiveUp");
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("MainMenu"); }, 10.0f));
    game->Tap("MainMenu");
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("Highway"); }, 20.0f));
    Keep("highway_wreck", "A run down the highway that ends in a wreck, given up, and back to the menu.");
}

}  // namespace
