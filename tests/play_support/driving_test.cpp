/*
 * Puts the player's car where a test needs it, drives it by held keys or a pilot, and reports what
 * the driving camera sees. StartDriving comes first, since the other steps need a running game
 * with a player's car in it. Keys stay down from one Hold to the next, so a helper that ends on a
 * Hold with keys hands a moving car to its caller. Accept, DriftToTheGoal and RamAPatrolCar wait
 * for a state of the game within a time limit and fail the test when it does not come.
 */
#include "play_support/driving_test.hpp"

#include "art/city/plan/city_layout.hpp"
#include "driver/cruise.hpp"
#include "driver/loop_run.hpp"
#include "engine/assets/data_asset.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "game/core/layers.hpp"
#include "game/core/loading/scenes_loader_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/core/tags.hpp"
#include "game/encounters/controllers/encounter_controller_base.hpp"
#include "game/encounters/definitions/encounter_kinds.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controllers_manager.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/garage/upgrades/car_upgrades.hpp"
#include "kits/car/chassis.hpp"
#include "kits/car/driving_camera.hpp"
#include "kits/car/enter_exit.hpp"
#include "kits/car/vehicle_registry.hpp"

namespace {

constexpr float kLoadingScreenTime = 2.5f;  ///< Seconds.
constexpr float kLongestSearch = 180.0f;    ///< Seconds round the loop in which a patrol car must be met and rammed.

}  // namespace

void DrivingTest::StartDriving() {
    Launch();
    ASSERT_TRUE(game->RunUntil([] { return DriverSeat::Get().activePlayerInCar; }, 20.0f));
    game->Run(kLoadingScreenTime);
}

void DrivingTest::LoadMode(GameModeEnum mode, int scene) {
    // The mode is set before the reload, so that the scene comes up in it.
    GameManager::Instance()->SetGameMode(mode);
    ScenesLoaderManager::Instance()->ReloadGamePlaySceneAddressable(scene);
    game->Run(kLoadingScreenTime);
}

void DrivingTest::ClearTheRoads() { EncounterControllerBase::OnDisableTrafficBotsArounds.Raise(); }

void DrivingTest::GoToProvingGround() {
    if (!provingGround) {
        // Two metres thick and centred one below the origin, so its top lies exactly at the
        // origin's height: centre at 199, surface at 200.
        provingGround = Block(-kUp, {40'000.0f, 2.0f, 40'000.0f});
        provingGround->Owner().tag = tags::kDontCount;
        provingGround->Owner().SetLayer(layers::kGround);
    }
    // Lets go of all driving keys first, or the car would arrive with its throttle still down.
    Hold({}, 0.4f);
    game->Place(kProvingGround + kUp * Chassis::kRootHeight, 0.0f);
    game->Run(0.5f);
}

void DrivingTest::TakeCar(std::string_view name, int partLevel) {
    SaveData& save = SaveDataManager::SaveData();
    // The name must be in the save's list, as the index is used at once. Index and GUID are both
    // set so that they point to the same car.
    save.currentSelectedCarIndex = save.cars.FindIndex([name](const auto& car) { return car->carName == name; });
    CarData& record = *save.cars[save.currentSelectedCarIndex];
    save.currentCarGUID = record.GUIDID;
    // Raises each part step by step and never lowers one: a part already at 3 stays there when
    // level 1 is asked for.
    for (const CarPartTable* part : record.carUpgrades->Tables()) {
        while (record.GetCarPartValue(part->PartName()) < partLevel) record.IncreaseThisPart(part->PartName());
    }
    // Comes last, because the replay is what puts the car chosen in the save on the road.
    PlayerManager::Replay();
    game->Run(0.2f);
}

void DrivingTest::Accept(const Vec3& point, float yaw) {
    RollInto(point, yaw);
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("Accept"); }, 2.0f));
    game->Press("E");
    ASSERT_TRUE(game->RunUntil(
        [] {
            return EncounterControllersManager::Instance()->GetCurrentPlayerEncounterState() ==
                   EncounterState::InEncounter;
        },
        1.0f));
}

const DriftEnounterDataType& DrivingTest::WinTheDriftLot() {
    const auto& drift = dynamic_cast<const DriftEnounterDataType&>(*assets::Find("encounters/drift_lot"));
    Accept(drift.pointPosition, drift.pointYaw);
    DriftToTheGoal(drift);
    return drift;
}

void DrivingTest::DriftToTheGoal(const DriftEnounterDataType& drift) {
    // Straight for speed, then the handbrake to throw the tail out, then throttle and steering to
    // hold the slide. The last Hold runs no time itself; the wait below does.
    Hold({"W"}, 1.5f);
    Hold({"W", "D", "Space"}, 0.6f);
    Hold({"W", "D"}, 0.0f);
    // An expectation, not an assertion, so that the keys are released below even after a timeout.
    EXPECT_TRUE(game->RunUntil([] { return EncounterControllersManager::Instance()->startTimer; },
                               drift.driftTimeToStartWith + 2.0f));
    Hold({});
}

void DrivingTest::DriftOnTheProvingGround(float seconds) {
    GoToProvingGround();
    AccelerateTo(40.0f);
    Hold({"W", "D", "Space"}, 0.6f);
    Hold({"W", "D"}, seconds);
}

void StandInTheWay(const Cruise& cruise, CarController& car) {
    // The heading is taken from two points of the lane, 9 m and 12 m ahead, so the car also lies
    // along the lane in a bend.
    const Vec3 ahead = cruise.PointAt(cruise.Along() + 9.0f);
    // At rest, wheels and gearbox too: a car that kept its wheels turning would pull away at its old speed.
    car.PlaceAtRest(ahead + kUp * Chassis::kRootHeight, LookRotation(cruise.PointAt(cruise.Along() + 12.0f) - ahead));
}

void DrivingTest::RamAPatrolCar() {
    const auto chased = [] {
        return DynamicEncounterControllersManager::Instance()->GetCurrentPlayerEncounterState() ==
               EncounterState::InEncounter;
    };
    LoopRun run(*game);
    float driven = 0.0f;
    for (; !chased() && driven < kLongestSearch && !HasFatalFailure(); driven += game->FrameSeconds()) {
        // An ad stops game time, and no patrol car could be met until it is closed.
        if (Time::Scale() == 0.0f && game->ReadScreen().HasButton("CloseAd")) game->Tap("CloseAd");
        run.Steer(true);
        game->Step();
    }
    // Before the assertion, which would otherwise leave the keys down on failure.
    run.ReleaseKeys();
    ASSERT_TRUE(chased()) << "no patrol car was met and rammed in " << driven << " s round the loop"
                          << (run.Rammed() ? ", though one gave chase" : "");
}

void DrivingTest::RollInto(const Vec3& point, float yaw) {
    // With yaw 0, a point at z = 100 is approached from z = 88.
    const Vec3 heading = FromYaw(yaw) * kForward;
    game->Place(point - heading * 12.0f, yaw);
    game->Run(0.5f);
    Pilot pilot(*game);
    ASSERT_TRUE(pilot.Drive({.points = {point}, .speed = 12.0f}));
}

void DrivingTest::Hold(std::initializer_list<const char*> keys, float seconds) {
    // Goes through all six driving keys and releases those not in the list. A key outside the six
    // is ignored here, which is why E goes through Press.
    for (const char* key : {"W", "A", "S", "D", "Space", "Left Shift"}) {
        game->SetKey(key, std::ranges::any_of(keys, [key](std::string_view held) { return held == key; }));
    }
    if (seconds > 0.0f) game->Run(seconds);
}

float DrivingTest::AccelerateTo(float speed) {
    const float start = Time::Now();
    Hold({"W"});
    // On a timeout the test is marked as failed but goes on, and the time returned is then that of
    // the failed attempt.
    EXPECT_TRUE(game->RunUntil([speed] { return Car().speed >= speed; }, 90.0f)) << "stuck at " << Car().speed;
    return Time::Now() - start;
}

void DrivingTest::Watch(float seconds, FunctionRef<void()> watch) {
    // Half a second at 60 frames a second makes 30 steps. A failed assertion inside `watch` leaves
    // only the callback, so the loop looks for it and stops.
    for (int frame = RoundToInt(seconds * settings.frameRate); frame > 0 && !HasFatalFailure(); --frame) {
        game->Step();
        watch();
    }
}

BoxCollider& DrivingTest::Block(const Vec3& offset, const Vec3& size, const Quat& rotation) {
    SceneObject& block = SceneObject::Create("Block");
    block.GetTransform().SetPose(kProvingGround + offset, rotation);
    return block.Add<BoxCollider>(size);
}

// Looked up each time, since a replay or a scene load can replace the car; don't keep the
// reference across one.
CarController& DrivingTest::Car() { return *VehicleRegistry::Get().activePlayerVehicle; }

std::string DrivingTest::LensClips() {
    const Camera& lens = *VehicleRegistry::Get().activePlayerCamera->camera;
    // The sphere through the corners of the near plane.
    const float halfHeight = lens.nearClip * std::tan(lens.fieldOfView * kDegToRad / 2.0f);
    // With a near plane at 0.3, a 60 degree view and 16:9, about 0.46. Being a whole sphere, it
    // also finds what is beside or behind the lens.
    const float reach = Length(Vec3(halfHeight * lens.Aspect(), halfHeight, lens.nearClip));
    List<Ref<Collider>> found;
    physics::OverlapSphere({lens.GetTransform().Position(), reach}, found,
                           {.triggers = Triggers::Ignore, .ignoredBody = Car().rigid.Get()});
    return found.IsEmpty() ? std::string() : found.First()->Owner().name;
}

std::string DrivingTest::HidesBehind(float metres) {
    const Camera& lens = *VehicleRegistry::Get().activePlayerCamera->camera;
    const BoxCollider& hull = *Car().bodyCollider;
    const Vec3 tail = hull.GetTransform().TransformPoint(hull.center - kForward * (hull.size.z / 2.0f));
    // Measured along the level heading, so that a car pitched by braking or a slope does not shift
    // the spot.
    Vec3 spot = tail - Normalize(Flatten(Car().GetTransform().Forward())) * metres;
    // Just above the ground under the car, so that the ray does not end in the ground itself.
    spot.y = Position().y - Chassis::kRootHeight + 0.1f;
    const Vec3 seen = lens.WorldToViewport(spot);
    if (seen.z < lens.nearClip || std::min(seen.x, seen.y) < 0.0f || std::max(seen.x, seen.y) > 1.0f)
        return "the frame";
    const Vec3 eye = lens.GetTransform().Position();
    // Unlike in LensClips, the player's car is not left out: its own body may be what hides the
    // spot.
    const auto hit = physics::Raycast({eye, spot - eye}, Distance(eye, spot), {.triggers = Triggers::Ignore});
    return hit ? hit->object->name : std::string();
}
