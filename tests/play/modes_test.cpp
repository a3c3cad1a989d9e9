/*
 * Checks how the game modes seat the player, spawn cars, replay and move between levels, mostly by
 * raising their commands directly instead of tapping. LoadBareLevel swaps the game's levels for
 * two plain ones and loads the valet or the parking one, while the free roaming tests begin with
 * StartDriving alone. The tests note events as they arrive and compare the player, the car and the
 * number of drivers with the city layout and with what a replay should leave.
 */
#include "game/modes/modes.hpp"

#include "art/city/plan/city_layout.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/cars/car_info.hpp"
#include "game/modes/entering/teleport_point.hpp"
#include "game/modes/game_play_menus.hpp"
#include "game/modes/levels/levels_manager.hpp"
#include "game/modes/mode_handler.hpp"
#include "game/modes/mode_managers.hpp"
#include "game/modes/parking/car_id.hpp"
#include "game/modes/spawning/car_spawner.hpp"
#include "game/vehicle/checkers/checker_for_cars.hpp"
#include "kits/car/enter_exit.hpp"
#include "play_support/driving_test.hpp"

using testing::ElementsAre;

namespace {

class Modes : public DrivingTest {
protected:
    /// Replaces the game's levels with one of each kind that has no mission, and loads one of them.
    void LoadBareLevel(GameModeEnum mode) {
        StartDriving();
        // Held by reference, so the assignment below replaces the list in the game's own asset and
        // not a copy.
        auto& levels = assets::LoadFirst<LevelsContainerScriptableObject>()->levelsTemplates;
        const Template setPiece("SetPiece", [](SceneObject& root) {
            auto& starts = root.Add<LevelController>();
            // Two starts, 8 apart. The first lies on CarPark() itself, where the parking test
            // expects the car at every attempt.
            for (const float x : {0.0f, 8.0f})
                starts.carPositon.Add(root.AddChild("Start", CarPark() + kRight * x).GetTransform());
        });
        levels = {assets::Create<LevelsScriptableObjects>(), assets::Create<LevelsScriptableObjects>()};
        for (const auto& level : levels) level->parkingTemplate = setPiece;
        // Level 0 keeps the defaults and serves the valet mode. Only level 1 is marked as parking,
        // and the saved index has to agree with the mode before LoadMode runs.
        levels[1]->gameMode = GameModeEnum::Parking;
        levels[1]->carPostion = CarPostions::backOfHotel;
        SaveDataManager::SaveData().levelIndex = mode == GameModeEnum::Parking ? 1 : 0;
        LoadMode(mode, LevelsManager::kLevelScene);
    }

    static Vec3 CarPark() { return city::OnGround(Hotel().carPark.Center()); }
    static const HotelLayout& Hotel() { return CityLayout::Current().hotel; }
    static Vec3 PlayerPosition() { return game_view::FindPlayer().value().position; }
    // Counts inactive drivers as well, so one that is hidden, or a second one left over by a
    // replay, can't go unnoticed.
    static int Drivers() { return FindAll<EnterExitCharacter>(Inactive::Include).Count(); }
};

TEST_F(Modes, AFirstRunSeatsThePlayerAndAReplayStartsAfreshInOrder) {
    StartDriving();
    const CityPlace& start = CityLayout::Current().plan.playerStart;
    EXPECT_THAT(Flatten(Position()), IsNear(start.position, 0.01f));
    EXPECT_EQ(game_view::State(), "Playing");
    EXPECT_EQ(Car().Get<CarInfo>()->carData->carName, "Skerry");
    EXPECT_EQ(ModeManager::Instance()->CurruntMode()->GetPlayer().Get(), &Car().GetTransform());

    std::vector<std::string> heard;
    const auto note = [&](const char* what) {
        // Notes the game's state at the moment of the event: "reset false" says that the mode was
        // reset before the game was playing again.
        return [&heard, what] {
            heard.push_back(fmt::format("{} {}", what, GameManager::Instance()->GetGameState() == GameState::Playing));
        };
    };
    const Subscription hearingModeReset = FreeRoamingMode::OnModeReset.Subscribe(note("reset"));
    const Subscription hearingModeStart = FreeRoamingMode::OnModeStart.Subscribe(note("start"));
    const Subscription hearingModeReset2 = FreeRoamingModeUI::OnModeReset.Subscribe(note("screens reset"));
    const Subscription hearingModeStart2 = FreeRoamingModeUI::OnModeStart.Subscribe(note("screens start"));
    // No car bears this id, so the replay has to fall back on a car that exists and write that
    // car's id into the save, as checked below.
    SaveDataManager::SaveData().currentCarGUID = "a car that was withdrawn";
    PlayerManager::Replay();
    game->Run(1.0f);

    EXPECT_THAT(heard, ElementsAre("reset false", "start true", "screens reset true", "screens start true"));
    EXPECT_EQ(SaveDataManager::SaveData().currentCarGUID, Car().Get<CarInfo>()->carData->carIDgUID);
    EXPECT_THAT(Flatten(Position()), IsNear(start.position, 0.01f)) << "the new car was hit by the old one";
    EXPECT_EQ(FindAll<CarId>(Inactive::Include).Count(), 1);
    EXPECT_EQ(Drivers(), 1);
    EXPECT_TRUE(DriverSeat::Get().activePlayerInCar);
}

TEST_F(Modes, AValetFetchesCarsGoesThroughTheStaffDoorAndIsPutBackByAReplay) {
    LoadBareLevel(GameModeEnum::ValetParking);
    EXPECT_THAT(PlayerPosition(), IsNear(Hotel().entrance.position, 0.2f));
    std::vector<std::string> heard;
    const Subscription hearingNameOfTheCar = CarSpawner::NameOfTheCar.Subscribe(
        [&](const std::string& name, int id) { heard.push_back(fmt::format("new {} {}", name, id)); });
    const Subscription hearingOldInfoOfTheCar = CarSpawner::OldInfoOfTheCar.Subscribe(
        [&](const std::string& name, int id) { heard.push_back(fmt::format("old {} {}", name, id)); });
    bool mayEnter = false;
    const Subscription hearingShowEnterButton =
        CheckerForCars::ShowEnterButton.Subscribe([&](bool shown) { mayEnter = shown; });

    // One whole errand: a car is called, the player walks forward until the enter button is
    // offered, gets in and drives 8 ahead. The offer must be withdrawn by then.
    const auto fetchCar = [&] {
        GetInTheCarCommand::SpawnCar.Raise(nullptr);
        Hold({"W"});
        ASSERT_TRUE(game->RunUntil([&] { return mayEnter; }));
        Hold({}, 0.2f);
        DriverSeat::Enter();
        const Vec3 ahead = Position() + Car().GetTransform().Forward() * 8.0f;
        ASSERT_TRUE(Pilot(*game).Drive({.points = {ahead}}));
        EXPECT_FALSE(mayEnter);
    };
    fetchCar();
    GetInTheCarCommand::GetOldName.Raise();
    // The player has to be on foot again to be placed at the staff door.
    DriverSeat::Exit();

    game_view::Place(Hotel().backDoor.position, 0.0f);
    game->Run(0.2f);
    // Standing at the door does nothing until the teleport is made active; only then does the same
    // spot lead to the entrance.
    EXPECT_FALSE(TeleportPoint::Instance()->enteredTheTeleport);
    GoToBackOfTheHotelCommand::ActiveTeleport.Raise(true);
    game->Run(0.2f);
    EXPECT_TRUE(TeleportPoint::Instance()->enteredTheTeleport);
    EXPECT_THAT(PlayerPosition(), IsNear(Hotel().entrance.position, 0.2f));
    GetInTheCarCommand::SpawnCar.Raise(nullptr);

    PlayerManager::Replay();
    game->Step();
    fetchCar();
    PlayerManager::Replay();
    game->Run(0.2f);
    // The first errand gives "new Skerry 0", and asking for the old name gives "old Skerry 0". The
    // car called after the teleport is "new Halyard 1". The replay starts the row over, so the
    // next errand brings "new Skerry 0" again.
    EXPECT_THAT(heard, ElementsAre("new Skerry 0", "old Skerry 0", "new Halyard 1", "new Skerry 0"));
    EXPECT_FALSE(game_view::FindPlayer()->inCar);
    EXPECT_THAT(PlayerPosition(), IsNear(Hotel().entrance.position, 0.2f));
    EXPECT_EQ(Drivers(), 1);
    EXPECT_TRUE(FindAll<CarId>(Inactive::Include).IsEmpty());
}

TEST_F(Modes, AParkingLevelSeatsTheDriverAndAValetLevelAfterItReloadsTheScene) {
    LoadBareLevel(GameModeEnum::Parking);
    // The second attempt shows that a replay leaves the level ready to spawn a car and seat the
    // same single driver.
    for (int attempt = 0; attempt < 2; ++attempt) {
        GetInTheCarCommand::SpawnCar.Raise(nullptr);
        game->Run(0.2f);
        EXPECT_TRUE(DriverSeat::Get().activePlayerInCar);
        EXPECT_THAT(Flatten(Position()), IsNear(CarPark(), 0.01f));
        EXPECT_EQ(Drivers(), 1);
        PlayerManager::Replay();
        // No frame runs in between, so Replay itself must empty the seat before it returns.
        EXPECT_FALSE(DriverSeat::Get().activePlayerInCar);
    }

    // Level 1 is the last of the two, and the mode expected next is that of level 0. The three
    // seconds leave time for the scene to load again.
    SwitchBetweenScenes::GoToNextLevel();
    PlayerManager::Replay();
    game->Run(3.0f);
    EXPECT_EQ(ModeManager::Instance()->currentGameMode, GameModeEnum::ValetParking);
    EXPECT_EQ(game_view::State(), "Playing");
    EXPECT_THAT(PlayerPosition(), IsNear(Hotel().entrance.position, 0.2f));
}

TEST_F(Modes, TheAdCountdownRunsOnlyWhenSwitchedOnAndBeginsAgainAfterTheAd) {
    StartDriving();
    ModeHandler& handler = *ModeHandler::Instance();
    EXPECT_EQ(handler._TimerToShowAds, handler.timerToShowAds);

    handler.active = true;
    // The countdown must still be running after 39 seconds and stop the game's time within the
    // next two, so the ad is due between 39 and 41.
    game->Run(39.0f);
    EXPECT_TRUE(handler.startCountingForAds);
    ASSERT_TRUE(game->RunUntil([] { return Time::Scale() == 0.0f; }, 2.0f));
    EXPECT_FALSE(handler.startCountingForAds);
    TapWhenReady("CloseAd");
    game->Run(3.0f);
    // A value below the full time shows that the countdown has moved on from its start once the ad
    // is closed.
    EXPECT_LT(handler._TimerToShowAds, handler.timerToShowAds);
}

}  // namespace
