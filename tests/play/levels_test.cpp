#include "play_support/levels.hpp"

#include "art/city/plan/city_layout.hpp"
#include "driver/level_pages.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "game/core/resources/player_data_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/modes/levels/levels_manager.hpp"
#include "game/modes/levels/timer.hpp"
#include "game/modes/parking/park_spot.hpp"
#include "game/modes/spawning/car_spawner.hpp"
#include "game/progression/score/score_system.hpp"
#include "game/services/config/game_statestics_manager.hpp"
#include "game/traffic/route/bezier_path_from_grid_path.hpp"
#include "game/traffic/route/route_particles.hpp"
#include "game/ui/hud/widgets/ad_offer_button.hpp"
#include "game/ui/menus/launch/free_roam_level_select_handler.hpp"
#include "game/ui/menus/levels/level_select.hpp"
#include "game/vehicle/markers/car_pointer.hpp"
#include "kits/car/enter_exit.hpp"
#include "play_support/free_ground.hpp"
#include "play_support/stored_save.hpp"
#include "support/online_files.hpp"
#include "support/shipped_content.hpp"

#include <queue>

namespace {

using enum Driver::TouchPhase;

/// Where a wheel of the car that it is on first touched what a driver keeps off: the lawns of the hotel's grounds, or
/// a pavement's kerb. Paved are the streets and the hotel's forecourt, drive, car park and service yard.
class OffThePaving final : public Component {
public:
    std::optional<Vec3> where;

private:
    void Update() override {
        if (where) return;
        const CityLayout& layout = CityLayout::Current();
        const HotelLayout& hotel = layout.hotel;
        const auto isPaved = [&](const Vec3& point) {
            const Vec2 ground = city::GroundPoint(point);
            return std::ranges::any_of(
                       std::initializer_list<Rect>{hotel.forecourt, hotel.drive, hotel.carPark, hotel.serviceYard},
                       [&](const Rect& area) { return area.Contains(ground); }) ||
                   std::ranges::any_of(layout.streets,
                                       [&](const Street& street) { return layout.RoadOf(street).Contains(ground); });
        };
        for (const Ref<CarWheel>& wheel : Get<CarController>()->allWheelColliders) {
            const std::optional<WheelHit>& hit = wheel->wheelCollider.groundHit;
            if (hit && (hit->collider->Owner().name == "Kerb" || !isPaved(hit->point))) where = hit->point;
        }
    }
};

TEST_F(Levels, TheFirstValetLevelIsWonWithThreeStarsByKeysAlone) {
    StartLevel(1);
    ASSERT_TRUE(game->RunUntil([&] { return Says("Get In The Car"); }, 10.0f));
    // The opening cut-scene holds the driver for a moment; the tutorial clip comes up over the level.
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("Close"); }, 8.0f));
    EXPECT_TRUE(Says("Get in the guest's car, follow the arrows, park inside the lines, and step out."));
    game->Tap("Close");
    const Ref<CarPointerToggle> pointer = CarSpawner::Instance()->InstantiatedCar->Get<CarPointerToggle>();
    game->Step();
    EXPECT_TRUE(pointer->marker->IsActive()) << "the guest's car is pointed out";
    game->Shot(testing::TempDir() + "guest_car.png");
    ASSERT_TRUE(GetIn());
    game->Step();
    EXPECT_FALSE(pointer->marker->IsActive());
    EXPECT_TRUE(Says("Drive The Car To The Parking"));
    // A route searched over the roads leads to the car park while the car is being driven there, in arrows that
    // start at the car.
    const BezierPathFromGridPath& route = *BezierPathFromGridPath::Instance();
    game->Run(3.5f);
    ASSERT_TRUE(route.HasRoute());
    const Spline& way = *route.m_SplineComputer;
    EXPECT_TRUE(Hotel().carPark.Contains(city::GroundPoint(way.Point(way.PointCount() - 1))))
        << testing::PrintToString(way.Point(way.PointCount() - 1));
    const Vec3 car = PlayerManager::Instance()->curruntEnterdCar->Position();
    EXPECT_LT(Distance(city::GroundPoint(way.Point(0)), city::GroundPoint(car)), 25.0f);
    EXPECT_GT(*BezierParticleController::particleCount, 20);
    // Once the cut-scene's camera has let go.
    game->Run(3.0f);
    game->Shot(testing::TempDir() + "route.png");
    Hold({"W"}, 1.2f);
    game->Shot(testing::TempDir() + "route_driving.png");

    Pilot pilot(*game);
    ASSERT_TRUE(DriveToTheCarPark(pilot));
    EXPECT_TRUE(game->RunUntil([&] { return !route.HasRoute(); }, 3.0f)) << "gone in the car park";
    ASSERT_TRUE(pilot.Drive(IntoBay(Spot(1))));
    EXPECT_TRUE(game->RunUntil([&] { return Says("Exit From The Car"); }, 2.0f)) << "the bay turns green";
    game->Shot(testing::TempDir() + "bay_green.png");
    // With the last car parked and the driver out, the level is won: the walk back is only between cars.
    GetOut();
    ASSERT_TRUE(game->RunUntil([] { return PlayerManager::Instance()->GetGameState() == GameState::GameOver; }, 1.0f));
    EXPECT_TRUE(Record().isThisLevelCompleted);
    EXPECT_EQ(Record().currentScoreLevel, 100);
    EXPECT_EQ(Record().currentStarsInLevel, 3) << Timer::Instance()->timer << " s left";

    game->Run(4.0f);
    EXPECT_TRUE(Says("PARKED!"));
    EXPECT_FALSE(game->ReadScreen().HasButton("WatchAd")) << "no stunts, no coins, and nothing to double";
    game->Shot(testing::TempDir() + "level_won.png");
    TapWhenReady("NextLevel");
    EXPECT_TRUE(game->RunUntil([&] { return Says("Get In The Car"); }, 5.0f));
    EXPECT_EQ(SaveDataManager::SaveData().levelIndex, 1);
    EXPECT_FALSE(Says("PARKED!"));
}

TEST_F(Levels, LeavingTheCarParkingBadlyAndDrivingOutEachStepTheMissionBack) {
    StartLevel(2);
    ASSERT_TRUE(game->RunUntil([&] { return Says("Get In The Car"); }, 10.0f));
    ASSERT_TRUE(GetIn());

    GetOut();
    EXPECT_TRUE(Says("Get In The Car")) << "left the car while driving";
    game->Press("E");
    ASSERT_TRUE(game->RunUntil([] { return InCar(); }, 2.0f));
    EXPECT_TRUE(Says("Drive The Car To The Parking"));

    Pilot pilot(*game);
    ASSERT_TRUE(DriveToTheCarPark(pilot));
    ASSERT_TRUE(game->RunUntil([&] { return Says("Park The Car In Green Spot"); }, 3.0f));

    // Out of the car park again, backwards down the drive.
    const Vec3 down = city::OnGround({Hotel().drive.Center().x, Hotel().carPark.min.y - 8.0f});
    ASSERT_TRUE(pilot.Drive({.points = {down}, .speed = 8.0f, .reverse = true}));
    EXPECT_TRUE(Says("Drive The Car To The Parking")) << "drove out of the lot";

    // In again, and out of the car a few metres short of the bay.
    ASSERT_TRUE(pilot.Drive(
        {.points = {city::OnGround({Hotel().drive.Center().x, Hotel().carPark.min.y + 5.0f})}, .speed = 10.0f}));
    ASSERT_TRUE(game->RunUntil([&] { return Says("Park The Car In Green Spot"); }, 3.0f));
    GetOut();
    EXPECT_TRUE(Says("Get In The Car")) << "parked badly";
    EXPECT_EQ(ParkSpotsManager::Instance()->howManyParkSpotsGotFilled, 0);
}

TEST_F(Levels, ALevelLostToHitsShowsItsFailScreenAndARetryPlaysAgainWithSound) {
    StartLevel(1);
    if (game->RunUntil([&] { return game->ReadScreen().HasButton("Close"); }, 8.0f)) game->Tap("Close");
    ASSERT_TRUE(GetIn());
    // Into the hotel's front, and back, until the car is wrecked.
    const Vec3 car = Hotel().guestCar.position;
    const Vec3 front = city::OnGround({car.x + 6.0f, Hotel().building.min.y + 2.0f});
    const Vec3 back = city::OnGround({car.x + 6.0f, car.z + 2.0f});
    Pilot pilot(*game);
    for (int run = 0; run < 8 && !Says("WRECKED"); ++run) {
        (void)pilot.Drive({.points = {front}, .speed = 30.0f, .patience = 1.5f});
        (void)pilot.Drive({.points = {back}, .speed = 10.0f, .reverse = true, .patience = 1.5f});
    }
    ASSERT_TRUE(game->RunUntil([&] { return Says("WRECKED"); }, 3.0f));
    EXPECT_EQ(PlayerManager::Instance()->TotalHitsLeft(), 0);
    game->Run(2.0f);
    EXPECT_EQ(Time::Scale(), 0.0f) << "a loss stops time";
    game->Shot(testing::TempDir() + "level_failed.png");
    EXPECT_FALSE(Record().isThisLevelCompleted);

    TapWhenReady("Retry");
    ASSERT_TRUE(game->RunUntil([&] { return Says("Get In The Car"); }, 5.0f));
    EXPECT_FALSE(Says("WRECKED"));
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(PlayerManager::Instance()->TotalHitsLeft(), PlayerManager::kDefaultHits);
    EXPECT_FALSE(InCar()) << "the driver is back before the hotel";
    // The level's clip comes again.
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("Close"); }, 3.0f));
    game->Tap("Close");
    ASSERT_TRUE(GetIn());
    const std::vector<int16_t> mix = game->Record(1.0f);
    EXPECT_GT(*std::ranges::max_element(mix), 300) << "the engine is heard";
    EXPECT_TRUE(Says("Drive The Car To The Parking"));
}

TEST_F(Levels, ALevelLeftHalfWayLeavesNothingListening) {
    StartDriving();
    const int inTheCity = EnterExitCharacter::OnVehicleEntered.ListenerCount();
    SaveDataManager::SaveData().levelIndex = 3;
    LoadMode(GameModeEnum::ValetParking, LevelsManager::kLevelScene);
    ASSERT_TRUE(game->RunUntil([&] { return Says("Get In The Car"); }, 10.0f));
    // The city seats the driver in his own car: no step of the level that was left may hear it.
    LoadMode(GameModeEnum::FreeRoaming, FreeRoamLevelSelectHandler::kNightScene);
    ASSERT_TRUE(game->RunUntil([] { return InCar(); }, 5.0f));
    EXPECT_EQ(EnterExitCharacter::OnVehicleEntered.ListenerCount(), inTheCity);
}

TEST_F(Levels, TheLevelSelectShowsEachLevelsStateAndPagesThroughAndStartsALevel) {
    Launch();
    ASSERT_TRUE(AwaitScene("NightCity"));
    SaveData& save = SaveDataManager::SaveData();
    ValetParkingLevel& first = *save.levels[0];
    first.isThisLevelCompleted = true;
    first.highestStarsInLevel = 2;
    first.highestScoreLevel = 120;
    TapWhenReady("Pause");
    TapWhenReady("MainMenu");
    ASSERT_TRUE(AwaitScene("MainMenu"));
    TapWhenReady("Valet");
    ASSERT_TRUE(game->RunUntil([&] { return Says("Level 6"); }, 3.0f));
    game->Run(1.0f);
    game->Shot(testing::TempDir() + "level_select.png");
    EXPECT_TRUE(Says("Score \n120"));
    const auto named = [this](std::string_view name) {
        const Driver::Screen screen = game->ReadScreen();
        return std::ranges::count_if(screen.buttons, [name](const auto& button) { return button.name == name; });
    };
    EXPECT_EQ(named("Replay"), 1) << "the level that was won";
    EXPECT_EQ(named("Play"), 1) << "the one after it, never tried";
    EXPECT_FALSE(game->ReadScreen().HasButton("PreviousPage"));

    // The next page: all locked, and the first icon has cleared the stars of the level that it showed.
    TapWhenReady("NextPage");
    ASSERT_TRUE(game->RunUntil([&] { return Says("Level 12"); }, 3.0f));
    game->Run(1.0f);
    EXPECT_EQ(named("Replay") + named("Play"), 0);
    const Ref<LevelIconUIBase> reused = MainMenuInitializer::Instance()->levelsIcon1[0];
    for (const Ref<Icon>& star : reused->iconStarts) EXPECT_EQ(star->color, reused->emptyStar);
    TapWhenReady("PreviousPage");
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("Play"); }, 3.0f));

    TapWhenReady("Play");
    EXPECT_EQ(save.levelIndex, 1);
    EXPECT_EQ(save.levels[1]->attemptsInlevel, 1);
    ASSERT_TRUE(AwaitScene("Hotel"));
    EXPECT_TRUE(game->RunUntil([&] { return Says("Get In The Car"); }, 10.0f));
}

TEST_F(Levels, EveryLevelStartsFromItsPageOfTheLevelSelectAndIsDrivenIn) {
    // A player who has won all but the last, so that every tile opens its level.
    std::vector<std::string> won(LevelCount() - 1, R"({"isThisLevelCompleted":true})");
    StoreSave(dataFolder, ReturningPlayerSave(0, 0, 0, fmt::format(R"(,"levels":[{}])", fmt::join(won, ","))));
    Launch();
    for (int number = 1; number <= LevelCount(); ++number) {
        // The game opens on its title, and a drive left returns to the home screen.
        ASSERT_TRUE(AwaitScene("MainMenu"));
        ASSERT_TRUE(game->RunUntil(
            [&] { return game->ReadScreen().HasButton("Start") || game->ReadScreen().HasButton("Valet"); }, 10.0f));
        if (game->ReadScreen().HasButton("Start")) TapOnceShown("Start");
        TapOnceShown("Valet");
        game->Run(1.0f);
        const std::optional<Vec2> tile = PageToLevel(*game, number);
        ASSERT_TRUE(tile) << "level " << number << " on no page";
        game->Tap(*tile);
        ASSERT_TRUE(AwaitScene("Hotel")) << number;
        const LevelsScriptableObjects& level = Level(number);
        const bool valet = level.gameMode == GameModeEnum::ValetParking;
        ASSERT_TRUE(
            game->RunUntil([&] { return Says(valet ? "Get In The Car" : "Drive The Car To The Parking"); }, 8.0f))
            << number;
        EXPECT_EQ(game_view::LevelNumber(), number);
        EXPECT_EQ(GameStatesticsManager::Instance()->GameMode(), level.gameMode) << number;
        // The clock starts as the loading screen lifts: it has run at most while the screen faded out.
        ASSERT_TRUE(game->RunUntil([&] { return !Says("LOADING"); }, 5.0f)) << number;
        EXPECT_GT(Timer::Instance()->timer, level.levelTimer - 0.3f) << number;
        // A valet on foot before the hotel, a parking driver in the car where the level puts it; and off they go
        // while the clock runs.
        EXPECT_EQ(InCar(), !valet) << number;
        const SetPieceLayout& layout = level.setPiece;
        if (!valet && !layout.carStarts.IsEmpty()) {
            EXPECT_LT(Distance(city::GroundPoint(Feet()), city::GroundPoint(Grounds(layout.carStarts[0].at))), 1.0f)
                << number;
        }
        // The first drive asks how to steer; a level's clip comes up a moment after its start, and holds the clock.
        if (game->ReadScreen().HasButton("ChooseArrows")) game->Tap("ChooseArrows");
        if (!level.videoClip.empty()) {
            ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("Close"); }, 5.0f)) << number;
            game->Tap("Close");
        }
        const Vec3 start = Feet();
        const float clock = Timer::Instance()->timer;
        Hold({"W"}, 1.5f);
        Hold({});
        EXPECT_GT(Distance(Feet(), start), 1.0f) << number;
        EXPECT_LT(Timer::Instance()->timer, clock) << number;
        TapWhenReady("Pause");
        TapWhenReady("MainMenu");
    }
}

TEST_F(Levels, StarsAndOpenedLevelsSurviveARestart) {
    StartLevel(19);
    ASSERT_TRUE(game->RunUntil([] { return InCar(); }, 10.0f));
    Pilot pilot(*game);
    ASSERT_TRUE(pilot.Drive(IntoBay(Spot(19), 20.0f)));
    ASSERT_TRUE(game->RunUntil([] { return PlayerManager::Instance()->GetGameState() == GameState::GameOver; }, 6.0f));
    ASSERT_EQ(Record().highestStarsInLevel, 3);

    KillAndLaunch();
    const SaveData& save = SaveDataManager::SaveData();
    EXPECT_TRUE(save.levels[18]->isThisLevelCompleted);
    EXPECT_EQ(save.levels[18]->highestStarsInLevel, 3);
    EXPECT_EQ(save.levels[18]->highestScoreLevel, 100);
    EXPECT_EQ(save.lastLevelOpened, 18);
}

TEST_F(Levels, AParkingLevelIsWonByStandingStillInTheBayAndOnlyCoinsEarnedAreOfferedForDoubling) {
    StartLevel(19);
    // A clean park pays no coins, so there is nothing to double; stunts on the way pay 140, which the ad doubles.
    for (const int earned : {0, 140}) {
        ASSERT_TRUE(game->RunUntil([] { return InCar(); }, 10.0f)) << "the driver starts in the car";
        ASSERT_TRUE(game->RunUntil([&] { return Says("Park The Car In Green Spot"); }, 3.0f) ||
                    Says("Drive The Car To The Parking"));
        // The level's own lesson, which the player leaves up.
        ASSERT_TRUE(game->RunUntil([&] { return Says("HOW TO PLAY"); }, 3.0f));
        EXPECT_TRUE(Says("Stop inside the green lines and hold the car still there."));
        Pilot pilot(*game);
        ASSERT_TRUE(pilot.Drive(IntoBay(Spot(19), 20.0f)));
        EXPECT_TRUE(game->RunUntil([&] { return Says("Hold The Car In The Spot"); }, 1.0f));
        ScoreSystem::Instance()->coinLevelScore = static_cast<float>(earned);
        ASSERT_TRUE(
            game->RunUntil([] { return PlayerManager::Instance()->GetGameState() == GameState::GameOver; }, 6.0f));
        EXPECT_TRUE(InCar());
        EXPECT_EQ(Record().currentStarsInLevel, 3);

        // The clip that greeted the level was never closed: the result puts it away, and no tap is needed.
        ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("NextLevel"); }, 8.0f)) << earned;
        EXPECT_FALSE(Says("HOW TO PLAY"));
        // The offer answers only when there is something to double, while the figures count and once they have.
        const bool offered = game->RunUntil([&] { return game->ReadScreen().HasButton("WatchAd"); }, 8.0f);
        EXPECT_EQ(offered, earned > 0) << earned;
        if (earned == 0) {
            game->Shot(testing::TempDir() + "parked_without_coins.png");
            TapWhenReady("Retry");
            continue;
        }
        const int before = PlayerDataManager::GetResourcesValueByID(PlayerResourcesName::Coins);
        // Once the figures have counted, as a player reads them.
        game->Run(4.0f);
        TapWhenReady("WatchAd");
        TapWhenReady("CloseAd");
        game->Run(2.0f);
        EXPECT_EQ(PlayerDataManager::GetResourcesValueByID(PlayerResourcesName::Coins), before + earned);
        EXPECT_FALSE(game->ReadScreen().HasButton("WatchAd")) << "one ad doubles one result";
        EXPECT_TRUE(Says(std::to_string(2 * earned)));
        TapWhenReady("NextLevel");
        EXPECT_TRUE(game->RunUntil([&] { return !Says("PARKED!"); }, 5.0f));
    }
}

TEST_F(Levels, AResultsButtonsWaitForItsFiguresAndAFirstTapFinishesTheCountThenMenuLeadsHome) {
    StartLevel(19);
    ASSERT_TRUE(WinTheParkingLevel(140));
    const Driver::Screen counting = game->ReadScreen();
    for (const char* button : {"NextLevel", "Retry", "MainMenu", "WatchAd"}) {
        EXPECT_FALSE(counting.HasButton(button)) << button << " answers before the figures have counted";
    }
    EXPECT_FALSE(Says("140")) << "the coins have not counted yet";
    game->Shot(testing::TempDir() + "result_counting.png");

    TapWhenReady("FinishCount");
    game->Step();
    EXPECT_TRUE(Says("140")) << "every figure stands at its end after one tap";
    for (const char* button : {"NextLevel", "Retry", "MainMenu", "WatchAd"}) {
        EXPECT_TRUE(game->ReadScreen().HasButton(button)) << button;
    }
    EXPECT_FALSE(game->ReadScreen().HasButton("FinishCount"));
    game->Shot(testing::TempDir() + "result_counted.png");

    // Left untouched, a second result counts to its end by itself, and then the buttons answer.
    TapWhenReady("Retry");
    ASSERT_TRUE(WinTheParkingLevel(140));
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("NextLevel"); }, 15.0f));
    EXPECT_TRUE(Says("140"));

    TapWhenReady("MainMenu");
    ASSERT_TRUE(AwaitScene("MainMenu"));
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("Valet"); }, 5.0f))
        << "the menu opens on the home screen";
    EXPECT_FALSE(Says("TAP TO START"));
}

TEST_F(Levels, ATapOnTheDoublingBeforeAnyAdHasLoadedSaysSoAndPaysNothing) {
    WriteOnlineSettings(dataFolder, R"({"failing":["ad-load"]})");
    StartLevel(19);
    ASSERT_TRUE(WinTheParkingLevel(140));
    // Return is NEXT's key, but while the figures count it only finishes them.
    game->Press("Return");
    game->Step();
    EXPECT_TRUE(Says("PARKED!"));
    EXPECT_EQ(SaveDataManager::SaveData().levelIndex, 18);
    EXPECT_TRUE(game->ReadScreen().HasButton("NextLevel")) << "counted";
    const auto offer = [&] {
        const Driver::Screen screen = game->ReadScreen();
        const auto* const button =
            screen.buttons.Find([](const Driver::Control& shown) { return shown.name == "WatchAd"; });
        return button ? button->label : std::string("(hidden)");
    };
    ASSERT_TRUE(game->RunUntil([&] { return offer() != "(hidden)"; }, 3.0f));
    EXPECT_EQ(offer(), AdOfferButton::kLoadingText);
    const int coins = PlayerDataManager::GetResourcesValueByID(PlayerResourcesName::Coins);
    TapWhenReady("WatchAd");
    TapWhenReady("WatchAd");
    game->Shot(testing::TempDir() + "offer_loading.png");
    // The tap is held while an ad might still come; none does.
    ASSERT_TRUE(game->RunUntil([&] { return offer() == AdOfferButton::kNoAdText; }, AdOfferButton::kWaitTime + 2.0f));
    EXPECT_FALSE(game->ReadScreen().HasButton("CloseAd"));
    EXPECT_EQ(PlayerDataManager::GetResourcesValueByID(PlayerResourcesName::Coins), coins);
    EXPECT_TRUE(Says("140")) << "nothing doubled";
    game->Shot(testing::TempDir() + "offer_no_ad.png");
    TapWhenReady("NextLevel");
}

class EveryLevel : public Levels, public testing::WithParamInterface<int> {
protected:
    static constexpr float kCarClearance = 2.3f;  ///< Metres kept between the car's path and anything solid.
    static constexpr float kWalkClearance = 0.9f;
    static constexpr float kLeadIn = 12.0f;  ///< Metres of straight line behind a bay, at most, to come round on to.
    static constexpr float kTurn = 5.0f;     ///< Metres that a quarter turn takes.
    static constexpr float kMouthClearance = 1.2f;

    /// The corners of the way into a bay, after the way round: nose first along the bay's line from as far back as
    /// is clear; a parallel bay between two cars, which need not be faced, from the side of it that is free, at a
    /// slant.
    static List<Vec2> WayIn(const SetPieceSpot& spot, const FreeGround& grounds, Vec2 from) {
        const float radians = spot.yaw * kDegToRad;
        const Vec2 middle = Hotel().carPark.Center() + spot.at;
        Vec2 along{std::sin(radians), std::cos(radians)};
        // A bay that need not be faced is entered from the end nearer the car.
        if (!spot.facing && Dot(from - middle, along) > 0.0f) along = -along;
        const Vec2 side{along.y, -along.x};
        if (spot.kind == SetPieceSpot::Kind::Parallel && !spot.facing) {
            const float way = grounds.IsFree(middle + side * 4.0f) ? 1.0f : -1.0f;
            return {middle - along * 10.0f + side * (way * 4.0f), middle - along * 3.5f + side * (way * 1.4f), middle};
        }
        float clear = 4.0f;
        while (clear < kLeadIn + kTurn && grounds.IsFree(middle - along * (clear + 1.0f))) clear += 1.0f;
        const float back = std::max(clear - kTurn, 5.0f);
        // Round on to the line from the side that the car comes from, in two quarter turns.
        const Vec2 turn = middle - along * std::max(clear, back + 2.0f);
        const float nearer = Dot(from - turn, side) >= 0.0f ? 1.0f : -1.0f;
        for (const float way : {nearer, -nearer}) {
            const Vec2 aside = turn + side * (way * 2.0f * kTurn);
            if (grounds.IsFree(aside) && grounds.Clear(aside, turn))
                return {aside, turn, middle - along * back, middle};
        }
        return {turn, middle - along * back, middle};
    }

    [[nodiscard]] bool Park(int number, int car) {
        const SetPieceSpot& spot = Spot(number, car);
        const FreeGround grounds(Level(number).setPiece, kCarClearance, car);
        // The last straight may pass closer to what stands beside the bay.
        const FreeGround bayMouth(Level(number).setPiece, kMouthClearance, car);
        const Vec3 here = Car().GetTransform().Position();
        const List<Vec2> in = WayIn(spot, bayMouth, {here.x, here.z});
        List<Vec3> way = grounds.Way({here.x, here.z}, in[0]);
        if (way.Count() == 0) {
            ADD_FAILURE() << "no way to the bay of car " << car;
            return false;
        }
        way.RemoveAt(way.Count() - 1);
        for (const Vec2 point : in) way.Add(city::OnGround(point));
        Pilot pilot(*game);
        return pilot.Drive({.points = way, .speed = 12.0f, .cornerRadius = 4.5f});
    }

    /// Where the last car stands against its bay, and what the bay made of it.
    std::string Report(int number) const {
        const Ref<CarController> car = CarSpawner::Instance()->InstantiatedCar;
        const List<Ref<ParkSpot>>& spots = ParkSpotsManager::Instance()->parkSpots;
        const int last = spots.Count() - 1;
        const Vec3 at = car->GetTransform().Position();
        const Vec3 bay = Grounds(Spot(number, last).at);
        return fmt::format(
            "car at {:.1f}, {:.1f} facing {:.0f}; bay at {:.1f}, {:.1f} facing {:.0f}; measured {:.0f}, {:.0f}; "
            "{} lives",
            at.x, at.z, car->GetTransform().Yaw(), bay.x, bay.z, Spot(number, last).yaw, spots[last]->Accuracy(),
            spots[last]->DirectionAccuracy(), PlayerManager::Instance()->TotalHitsLeft());
    }

    [[nodiscard]] bool WalkBack(int number, int carsParked) {
        const FreeGround grounds(Level(number).setPiece, kWalkClearance, carsParked);
        const Vec3 door = Hotel().backDoor.position;
        const List<Vec3> way = grounds.Way({Feet().x, Feet().z}, {door.x, door.z});
        // The staff door takes him through to the front.
        const auto through = [] { return Distance(Feet(), Hotel().entrance.position) < 3.0f; };
        for (const Vec3& corner : way) {
            if (!WalkTo(corner, 0.7f, through) && !through()) return false;
            if (through()) break;
        }
        if (!through()) return false;
        // Walking back through the door may bring an ad.
        if (game->RunUntil([this] { return game->ReadScreen().HasButton("CloseAd"); }, 1.0f)) game->Tap("CloseAd");
        return true;
    }
};

TEST_P(EveryLevel, IsWonWithThreeStarsByKeysAlone) {
    const int number = GetParam();
    StartLevel(number);
    const LevelsScriptableObjects& level = Level(number);
    const int cars = level.setPiece.spots.Count();
    const bool valet = level.gameMode == GameModeEnum::ValetParking;
    if (game->RunUntil([&] { return game->ReadScreen().HasButton("Close"); }, 3.0f)) game->Tap("Close");
    for (int car = 0; car < cars; ++car) {
        if (valet) {
            ASSERT_TRUE(game->RunUntil([&] { return Says("Get In The Car"); }, 8.0f)) << "car " << car;
            ASSERT_TRUE(GetIn()) << "car " << car;
        } else {
            ASSERT_TRUE(game->RunUntil([] { return InCar(); }, 5.0f));
        }
        OffThePaving& wheels = Car().Owner().Add<OffThePaving>();
        if (valet) {
            Pilot pilot(*game);
            ASSERT_TRUE(DriveToTheCarPark(pilot)) << "car " << car;
        }
        ASSERT_TRUE(Park(number, car)) << "car " << car;
        EXPECT_FALSE(wheels.where) << "car " << car << " put a wheel off the paving at "
                                   << testing::PrintToString(wheels.where.value_or(Vec3()));
        Destroy(Ref<Component>(wheels));
        // A picture of the first level of each page, its last car in its bay.
        if (number % MainMenuInitializer::kPerPage == 1 && car + 1 == cars) {
            game->Run(0.5f);
            game->Shot(fmt::format("{}level{:02}.png", testing::TempDir(), number));
        }
        if (valet) GetOut();
        if (valet && car + 1 < cars) {
            ASSERT_TRUE(game->RunUntil([&] { return Says("Go To Back Of The Hotel"); }, 2.0f)) << "car " << car;
            ASSERT_TRUE(WalkBack(number, car + 1)) << "car " << car;
        }
    }
    ASSERT_TRUE(game->RunUntil([] { return PlayerManager::Instance()->GetGameState() == GameState::GameOver; }, 6.0f))
        << Report(number);
    EXPECT_EQ(Record().highestScoreLevel, Record().currentScoreLevel) << "the best of a first win is its score";
    EXPECT_EQ(Record().currentStarsInLevel, 3)
        << "score " << Record().currentScoreLevel << ", " << PlayerManager::Instance()->TotalHitsLeft() << " lives, "
        << Timer::Instance()->timer << " of " << level.levelTimer << " s left";
}

// Every level of the container, so that one appended to it is played with no edit here.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::Range(1, Levels::LevelCount() + 1));

}  // namespace
