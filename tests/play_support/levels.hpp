#pragma once

#include "art/city/plan/city_layout.hpp"
#include "driver/game_view.hpp"
#include "driver/pilot.hpp"
#include "engine/render/camera.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/modes/levels/levels_manager.hpp"
#include "game/modes/spawning/car_spawner.hpp"
#include "game/progression/score/score_system.hpp"
#include "play_support/driving_test.hpp"
#include "support/shipped_content.hpp"

/// The levels as they ship, played by keys and taps alone: the driver walks, the pilot drives.
class Levels : public DrivingTest {
public:
    /// The levels of the shipped catalogue, read before any game runs.
    static int LevelCount() { return static_cast<int>(ShippedList("levels/container", "levelsTemplates").size()); }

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
        using enum Driver::TouchPhase;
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
        // On the frames' own clock: a lost level stops game time.
        const float start = Time::RealNow();
        while (Time::RealNow() - start < limit) {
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
    static Leg ToTheCarPark() {
        const Vec3 corner = city::OnGround({Hotel().drive.Center().x, Hotel().guestCar.position.z});
        const Vec3 gate = city::OnGround({Hotel().drive.Center().x, Hotel().carPark.min.y + 4.0f});
        return {.points = {corner, gate}, .speed = 25.0f, .stops = false};
    }
    [[nodiscard]] bool DriveToTheCarPark(Pilot& pilot) const { return pilot.Drive(ToTheCarPark()); }

    /// Parks the car of the parking level 19 as it starts, with those coins earned on the way, and waits for the win.
    [[nodiscard]] bool WinTheParkingLevel(int coins) {
        if (!game->RunUntil([] { return InCar(); }, 10.0f)) return false;
        if (!game->RunUntil([&] { return Says("HOW TO PLAY"); }, 6.0f)) return false;
        Pilot pilot(*game);
        if (!pilot.Drive(IntoBay(Spot(19), 20.0f))) return false;
        ScoreSystem::Instance()->coinLevelScore = static_cast<float>(coins);
        return game->RunUntil([] { return PlayerManager::Instance()->GetGameState() == GameState::GameOver; }, 6.0f) &&
               game->RunUntil([&] { return Says("PARKED!"); }, 3.0f);
    }

    /// Nose first into a bay that is in line with where the car comes from.
    [[nodiscard]] static Leg IntoBay(const SetPieceSpot& spot, float runUp = 7.0f) {
        const Vec3 middle = Grounds(spot.at);
        const Vec3 along = FromYaw(spot.yaw) * kForward;
        return {.points = {middle - along * runUp, middle}, .speed = 10.0f};
    }
};
