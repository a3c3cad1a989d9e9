#include "art/city/plan/city_layout.hpp"
#include "engine/render/camera.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/modes/levels/levels_manager.hpp"
#include "game/modes/levels/timer.hpp"
#include "game/modes/parking/park_spot.hpp"
#include "game/modes/spawning/car_spawner.hpp"
#include "kits/car/enter_exit.hpp"
#include "play/driving_test.hpp"

namespace {

using enum Driver::TouchPhase;

/// The levels as they ship, played by keys and taps alone: the driver walks, the pilot drives.
class Levels : public DrivingTest {
protected:
    void StartLevel(int number) {
        StartDriving();
        SaveDataManager::SaveData().levelIndex = number - 1;
        LoadMode(Level(number).gameMode, LevelsManager::kLevelScene);
    }

    static LevelsScriptableObjects& Level(int number) {
        return *assets::LoadFirst<LevelsContainerScriptableObject>()->levelsTemplates[number - 1];
    }
    static const HotelLayout& Hotel() { return CityLayout::Current().hotel; }
    static Vec3 Grounds(Vec2 offset) { return city::OnGround(Hotel().carPark.Center() + offset); }
    static const SetPieceSpot& Spot(int number, int car = 0) { return Level(number).setPiece.spots[car]; }
    static Vec3 Feet() { return game_view::FindPlayer().value().position; }
    static bool InCar() { return game_view::FindPlayer().value().inCar; }
    static float ViewYaw() { return Camera::Main()->GetTransform().Yaw(); }
    static ValetParkingLevel& Record() {
        SaveData& save = SaveDataManager::SaveData();
        return *save.levels[save.levelIndex];
    }
    bool Says(std::string_view text) const { return game->ReadScreen().Shows(text); }

    /// Turns the walker's camera by a drag across the screen: the whole width is half a turn.
    void Look(float degrees) {
        constexpr int kFrames = 4;
        const float pixels = degrees / 180.0f * 1100.0f;
        const Vec2 from{640.0f - pixels / 2.0f, 250.0f};
        game->Touch(0, Down, from);
        for (int frame = 1; frame <= kFrames; ++frame) {
            game->Step();
            game->Touch(0, Move, from + Vec2(pixels * static_cast<float>(frame) / kFrames, 0.0f));
        }
        game->Step();
        game->Touch(0, Up, from + Vec2(pixels, 0.0f));
        game->Step(2);
    }

    /// Walks on foot to that point, looking where he goes, or until `arrived` holds.
    [[nodiscard]] bool WalkTo(
        const Vec3& target, float within = 0.8f, FunctionRef<bool()> arrived = [] { return false; },
        float limit = 40.0f) {
        const float start = Time::Now();
        while (Time::Now() - start < limit) {
            const Vec3 way = target - Feet();
            if (Length(Vec2(way.x, way.z)) < within || arrived()) {
                Hold({}, 0.3f);
                return true;
            }
            const float heading = std::atan2(way.x, way.z) * kRadToDeg;
            Hold({});
            Look(DeltaAngle(ViewYaw(), heading));
            Hold({"W"});
            (void)game->RunUntil(
                [&] { return Length(Vec2(target.x - Feet().x, target.z - Feet().z)) < within || arrived(); },
                std::min(Length(Vec2(way.x, way.z)) / 4.2f, 1.0f));
        }
        Hold({});
        return false;
    }

    /// Up to the driver's door of the level's latest car, until the Enter button shows, and in.
    [[nodiscard]] bool GetIn() {
        const Ref<CarController> car = CarSpawner::Instance()->InstantiatedCar;
        if (!car) return false;
        const Vec3 door = car->GetTransform().Position() - car->GetTransform().Right() * 0.6f;
        if (!WalkTo(door, 0.3f, [this] { return game->ReadScreen().HasButton("Enter"); })) return false;
        game->Press("E");
        return game->RunUntil([] { return InCar(); }, 2.0f);
    }

    /// From the car, as a player would: wait until it has stopped, and tap the button.
    void GetOut() {
        Hold({"Space"}, 0.5f);
        TapWhenReady("Exit");
        Hold({}, 0.5f);
    }

    /// From the guest's car under the canopy, along the forecourt and up the drive into the car park.
    [[nodiscard]] bool DriveToTheCarPark(Pilot& pilot) const {
        const Vec3 corner = city::OnGround({Hotel().drive.Center().x, Hotel().guestCar.position.z});
        const Vec3 gate = city::OnGround({Hotel().drive.Center().x, Hotel().carPark.min.y + 4.0f});
        return pilot.Drive({.points = {corner, gate}, .speed = 25.0f, .stops = false});
    }

    /// Nose first into a bay that is in line with where the car comes from.
    [[nodiscard]] static Leg IntoBay(const SetPieceSpot& spot, float runUp = 7.0f) {
        const Vec3 middle = Grounds(spot.at);
        const Vec3 along = FromYaw(spot.yaw) * kForward;
        return {.points = {middle - along * runUp, middle}, .speed = 10.0f};
    }
};

TEST_F(Levels, TheFirstValetLevelIsWonWithThreeStarsByKeysAlone) {
    StartLevel(1);
    ASSERT_TRUE(game->RunUntil([&] { return Says("Get In The Car"); }, 10.0f));
    // The opening cut-scene holds the driver for a moment; the tutorial clip comes up over the level.
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("Close"); }, 8.0f));
    game->Tap("Close");
    ASSERT_TRUE(GetIn());
    EXPECT_TRUE(Says("Drive The Car To The Parking"));

    Pilot pilot(*game);
    ASSERT_TRUE(DriveToTheCarPark(pilot));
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

TEST_F(Levels, AParkingLevelIsWonByStandingStillInTheBay) {
    StartLevel(19);
    ASSERT_TRUE(game->RunUntil([] { return InCar(); }, 10.0f)) << "the driver starts in the car";
    ASSERT_TRUE(game->RunUntil([&] { return Says("Park The Car In Green Spot"); }, 3.0f) ||
                Says("Drive The Car To The Parking"));
    Pilot pilot(*game);
    ASSERT_TRUE(pilot.Drive(IntoBay(Spot(19), 20.0f)));
    ASSERT_TRUE(game->RunUntil([] { return PlayerManager::Instance()->GetGameState() == GameState::GameOver; }, 6.0f));
    EXPECT_TRUE(InCar());
    EXPECT_EQ(Record().currentStarsInLevel, 3);
}

}  // namespace
