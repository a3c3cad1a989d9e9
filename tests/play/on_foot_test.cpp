/*
 * Walks the valet driver about by keys and touches, and checks his position, pace, animation clip
 * and camera. Each test begins with StartWalking, which makes a one-level list and loads it; the
 * helpers need the player and the camera of that scene. The small readers look both up anew on
 * every call, so they hold good after a reload. CutScenes adds the events of the mission steps,
 * raises them by hand frame by frame, and measures how long the cut-scene camera stays in view.
 */
#include "art/city/plan/city_layout.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "game/core/layers.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/modes/levels/levels_manager.hpp"
#include "game/modes/onfoot/player_controller.hpp"
#include "game/vehicle/camera/camera_blender.hpp"
#include "play_support/driving_test.hpp"

namespace {

using enum Driver::TouchPhase;

/// The hotel in a valet level that has no mission, with the driver before the front door.
class OnFoot : public DrivingTest {
protected:
    void StartWalking(bool withCutScenes = false) {
        StartDriving();
        auto& level = assets::Create<LevelsScriptableObjects>();
        level.parkingTemplate = Template("SetPiece", [](SceneObject& root) { root.Add<LevelController>(); });
        level.startBlending = withCutScenes;
        // The list must be replaced before LoadMode, so that the scene starts with this one level,
        // and with cut-scenes only where the test asked for them.
        assets::LoadFirst<LevelsContainerScriptableObject>()->levelsTemplates = {level};
        LoadMode(GameModeEnum::ValetParking, LevelsManager::kLevelScene);
    }

    static const HotelLayout& Hotel() { return CityLayout::Current().hotel; }
    static Vec3 Feet() { return game_view::FindPlayer().value().position; }
    // The player's speed is in km/h; dividing gives metres a second, the unit of the paces
    // expected below. Tests that read speed directly compare km/h.
    static float Pace() { return game_view::FindPlayer().value().speed / kKmhPerMetreASecond; }
    static const std::string& Gait() { return Walker().GetInChildren<Animator>()->CurrentClip(); }
    static SceneObject& Walker() { return FindFirst<onfoot::PlayerController>()->Owner(); }
    static const std::string& View() { return Camera::Main()->Owner().name; }
    static float ViewYaw() { return Camera::Main()->GetTransform().Yaw(); }

    /// Drags over the upper middle of the screen; the whole width is half a turn.
    void Swipe(int finger, float pixels, int frames) {
        // The drag is centred on x = 640: a swipe of 640 pixels runs from 320 to 960.
        const Vec2 from{640.0f - pixels / 2.0f, 250.0f};
        game->Touch(finger, Down, from);
        for (int frame = 1; frame <= frames; ++frame) {
            game->Step();
            game->Touch(finger, Move, from + Vec2(pixels * static_cast<float>(frame) / static_cast<float>(frames), 0));
        }
        // The last move needs a frame of its own before the finger lifts, or the end of the drag
        // could go unseen.
        game->Step();
        game->Touch(finger, Up, from + Vec2(pixels, 0));
        game->Step(2);
    }
    /// Puts him there, and swipes until the camera looks the same way.
    void StandAt(const Vec3& place, float yaw) {
        game_view::Place(place, yaw);
        game->Step(2);
        // One swipe falls short on purpose of the scale: with 1280 pixels to half a turn, 1100
        // cover about 86% of the angle. Each pass measures what is left, so 180 degrees shrink to
        // about 25, then 4, then under 1. Even a half turn stays between x = 90 and 1190.
        for (int swipe = 0; swipe < 3; ++swipe) Swipe(0, DeltaAngle(ViewYaw(), yaw) / 180.0f * 1100.0f, 4);
    }
};

TEST_F(OnFoot, KeysWalkAsTheCameraLooksAndDash) {
    StartWalking();
    StandAt(city::OnGround(Hotel().carPark.Center()), 0.0f);
    // The turn is the heading expected relative to the camera, clockwise from above. Letters and
    // arrows are mixed so that both sets of keys are tried.
    for (const auto& [key, turn] : {std::pair("W", 0.0f), {"Down", 180.0f}, {"D", 90.0f}, {"Left", 270.0f}}) {
        game->SetKey(key, true);
        game->Run(0.7f);
        game->SetKey(key, false);
        // No frame has run since the key was let go, so pace, heading and clip are still those of
        // the last frame with the key down.
        EXPECT_NEAR(Pace(), 4.2f, 0.1f) << key;
        EXPECT_NEAR(DeltaAngle(ViewYaw() + turn, game_view::FindPlayer()->yaw), 0.0f, 10.0f) << key;
        EXPECT_EQ(Gait(), "Run");
    }
    Hold({}, 1.0f);
    EXPECT_EQ(Pace(), 0.0f);
    EXPECT_EQ(Gait(), "Idle");

    const Vec3 from = Feet();
    game->Press("Left Shift");
    game->Run(0.2f);
    EXPECT_GT(Pace(), 9.0f);
    EXPECT_EQ(Gait(), "Dash");
    game->Run(1.0f);
    // Only the way along his heading counts. The dash must carry him between 4.6 and 6 m and be
    // over within the 1.2 s run so far.
    EXPECT_NEAR(Dot(Feet() - from, Walker().GetTransform().Forward()), 5.3f, 0.7f);
    EXPECT_EQ(Gait(), "Idle");
}

TEST_F(OnFoot, OneFingerWalksWhileAnotherLooksAndDashes) {
    StartWalking();
    StandAt(city::OnGround(Hotel().carPark.Center()), 0.0f);
    const Vec2 stick{180.0f, 540.0f};
    game->Touch(1, Down, stick);
    game->Step();
    // Screen y grows downwards, so a smaller y pushes the stick forwards. A push of 25 pixels
    // gives the walk of 1.4 m/s; the 200 pixels further down give the run of 4.2 m/s.
    game->Touch(1, Move, stick - Vec2(0, 25));
    game->Run(1.5f);
    EXPECT_NEAR(Pace(), 1.4f, 0.1f);
    EXPECT_EQ(Gait(), "Walk");
    EXPECT_TRUE(game->RunUntil([] { return Walker().GetInChildren<AudioSource>()->IsPlaying(); }, 1.0f)) << "footsteps";

    game->Touch(1, Move, stick - Vec2(0, 200));
    const float before = ViewYaw();
    // Finger 2 turns the camera while finger 1 keeps the stick forwards. Half the width is a
    // quarter turn, and he must come round to the new view with no fresh touch of the stick.
    Swipe(2, 640.0f, 20);
    game->Run(0.6f);
    EXPECT_NEAR(DeltaAngle(before, ViewYaw()), 90.0f, 10.0f);
    EXPECT_NEAR(DeltaAngle(ViewYaw(), game_view::FindPlayer()->yaw), 0.0f, 3.0f);

    game->Tap("Dash");
    game->Run(0.2f);
    EXPECT_GT(Pace(), 9.0f);
    game->Run(1.0f);
    EXPECT_NEAR(Pace(), 4.2f, 0.1f) << "the first finger still holds the stick";
    game->Touch(1, Up, stick);
    game->Run(1.0f);
    EXPECT_EQ(Pace(), 0.0f);
}

TEST_F(OnFoot, HeTakesKerbsAndNeitherHeNorTheCameraEntersAWall) {
    StartWalking();
    StandAt(CityLayout::Current().plan.playerStart.position, 180.0f);
    Hold({"W"}, 0.35f);
    float highest = 0.0f;
    Watch(1.0f, [&] {
        EXPECT_GT(Pace(), 4.0f);
        highest = std::max(highest, Feet().y);
    });
    EXPECT_GT(highest, 0.03f) << "he crossed no kerb";

    Hold({}, 0.5f);
    // The building is a rectangle on the plan, so its y is the world's z. He is set 4 m in front
    // of this face and walks at it, and should stop 0.05 to 0.55 m short.
    const float wall = Hotel().building.max.y;
    StandAt({Hotel().building.min.x + 12.0f, 0.0f, wall + 4.0f}, 180.0f);
    Hold({"W"}, 2.0f);
    EXPECT_NEAR(Feet().z, wall + 0.3f, 0.25f);

    // Along the wall, into it and away, while the camera is swung round and round through it.
    List<Ref<Collider>> touched;
    float shortestBoom = kInfinity;
    // Run on every watched frame: nothing of the scenery within 0.2 m of the eye, a clear line
    // from the head to the eye, and his feet still outside the wall.
    const auto checkCamera = [&] {
        const Vec3 eye = Camera::Main()->GetTransform().Position();
        const Vec3 head = Feet() + kUp * 1.5f;
        shortestBoom = std::min(shortestBoom, Distance(eye, head));
        EXPECT_EQ(physics::OverlapSphere({eye, 0.2f}, touched, {layers::kScenery, Triggers::Ignore}), 0);
        EXPECT_FALSE(physics::Raycast({head, eye - head}, Distance(eye, head), {layers::kScenery, Triggers::Ignore}));
        EXPECT_GT(Feet().z, wall + 0.25f);
    };
    for (const char* key : {"Space", "W", "D", "S", "A", "S"}) {
        Hold({key});
        game->Touch(1, Down, {600, 250});
        game->Step();
        game->Touch(1, Move, {630, 250});
        Watch(1.5f, checkCamera);
        game->Touch(1, Up, {630, 250});
        game->Step();
    }
    // The boom has to have been squeezed at least once, or the checks above would pass with a
    // camera that never came near the wall.
    EXPECT_LT(shortestBoom, 0.5f);
}

TEST_F(OnFoot, HeGetsInAndOutByKeyAndByFinger) {
    StartWalking();
    GetInTheCarCommand::SpawnCar.Raise(nullptr);
    game->Run(1.0f);
    const CarController& car = *FindFirst<CarController>();
    const Vec3 parked = car.GetTransform().Position();
    // He walks against the car for four seconds, which also leaves him close enough to it for the
    // key that gets him in.
    Hold({"W"}, 4.0f);
    EXPECT_THAT(car.GetTransform().Position(), IsNear(parked, 0.01f)) << "he cannot push it";

    game->Press("E");
    EXPECT_FALSE(game->ReadScreen().HasButton("Dash"));
    // The walking and dashing keys are pressed in the car on purpose: none of it may be stored up
    // and move him once he is out, which the check against the door position proves.
    Hold({"W", "Left Shift"}, 1.0f);
    EXPECT_NE(View(), "DriverCamera");
    Hold({"Space"}, 3.0f);
    TapWhenReady("Exit");
    const Vec3 door = Feet();
    Hold({}, 1.0f);
    EXPECT_EQ(View(), "DriverCamera");
    EXPECT_THAT(Feet(), IsNear(door, 0.1f)) << "what was pressed in the car moves him";
    EXPECT_LT(Distance(door, car.GetTransform().Position()), 2.0f);

    TapWhenReady("Enter");
    EXPECT_TRUE(game_view::FindPlayer()->inCar);
}

class CutScenes : public OnFoot {
protected:
    /// Plays a mission step's part for at most `limit` seconds, and returns how long the cut-scene lasted.
    float RunStep(Event<>& everyFrame, float limit) {
        // Adds up only the frames that show the cut-scene camera, so a shot that never starts
        // gives exactly 0. The event is raised before that test, on every frame, because a shot
        // lasts only while its step keeps raising it.
        float shown = 0.0f;
        Watch(limit, [&] {
            everyFrame.Raise();
            if (View() != "CutSceneCamera") return;
            shown += game->FrameSeconds();
            const Vec3 eye = Camera::Main()->GetTransform().Position();
            List<Ref<Collider>> touched;
            EXPECT_EQ(physics::OverlapSphere({eye, 0.3f}, touched, {layers::kScenery, Triggers::Ignore}), 0) << shown;
        });
        return shown;
    }
    static bool IsLocked() { return CameraBlender::Instance()->cameraSceneStarted; }

    // Has no listeners, so RunStep can watch the opening, which starts with the level itself,
    // without driving any step.
    Event<> nothing;
    Event<>& drive = DriveCarToParkPlaceCommand::CameraBlendGettingInCar;
    Event<>& walkBack = GoToBackOfTheHotelCommand::CameraBlendGoToBackOfHotel;
};

TEST_F(CutScenes, EachPlaysOnceForItsTimeAndHoldsTheDash) {
    StartWalking(true);
    PlayerManager::Replay();
    game->Step();
    // Dash is pressed while the opening plays. He must still be at the entrance afterwards, where
    // a dash would have taken him some 5 m away.
    game->Press("Left Shift");
    EXPECT_NEAR(RunStep(nothing, 6.0f), 4.2f, 0.2f);
    EXPECT_THAT(Feet(), IsNear(Hotel().entrance.position, 0.2f));
    EXPECT_EQ(View(), "DriverCamera");

    EXPECT_NEAR(RunStep(drive, 14.0f), 12.0f, 0.1f);
    EXPECT_NEAR(RunStep(walkBack, 5.0f), 3.3f, 0.1f);
    EXPECT_TRUE(SaveDataManager::SaveData().firstLevelTimeExp && SaveDataManager::SaveData().firstTimeTwoCars);

    PlayerManager::Replay();
    // After another replay the shot that has been seen is not shown for a single frame.
    EXPECT_EQ(RunStep(drive, 1.0f), 0.0f);
}

// The way to the car park plays over a car that waits, and is over for good once the player drives off in it.
TEST_F(CutScenes, TheWayToTheCarParkGivesWayToACarDrivenOff) {
    StartWalking(true);
    RunStep(nothing, 6.0f);
    GetInTheCarCommand::SpawnCar.Raise(nullptr);
    game->Run(1.0f);
    Hold({"W"}, 4.0f);
    Hold({}, 0.5f);
    game->Press("E");
    ASSERT_TRUE(game->RunUntil([] { return game_view::FindPlayer()->inCar; }, 2.0f));
    // With the car standing, the shot fills the whole two seconds, well short of its 12, so it is
    // still running when he drives off.
    EXPECT_NEAR(RunStep(drive, 2.0f), 2.0f, 0.1f);

    game->SetKey("W", true);
    // The step goes on raising its event, so it is the moving car that ends the shot, within 0.6
    // s.
    EXPECT_LT(RunStep(drive, 2.0f), 0.6f);
    EXPECT_NE(View(), "CutSceneCamera");
    EXPECT_GT(game_view::FindPlayer()->speed, 10.0f);
    game->SetKey("W", false);
    Hold({"Space"}, 3.0f);
    EXPECT_EQ(RunStep(drive, 1.0f), 0.0f) << "a car stopped again brings the shot back";
    EXPECT_TRUE(SaveDataManager::SaveData().firstLevelTimeExp);
}

TEST_F(CutScenes, TheyEndWithTheirStepAndStandStillInAPause) {
    StartWalking(true);
    ASSERT_TRUE(IsLocked());
    LoadMode(GameModeEnum::ValetParking, LevelsManager::kLevelScene);
    ASSERT_TRUE(IsLocked()) << "an opening that was left half-way plays again";
    EXPECT_NEAR(RunStep(drive, 2.0f), 2.0f, 0.1f);
    Time::SetScale(0.0f);
    // Twenty seconds outlast every shot, the longest being 12, so a timer that ignored the time
    // scale would have released the lock.
    game->Run(20.0f);
    EXPECT_TRUE(IsLocked());
    Time::SetScale(1.0f);

    for (Event<>* step : {&drive, &walkBack}) {
        // One second is less than either shot lasts. Once the event is no longer raised, three
        // frames must be enough to drop the lock, the camera and the caption.
        EXPECT_NEAR(RunStep(*step, 1.0f), 1.0f, 0.1f);
        game->Step(3);
        EXPECT_FALSE(IsLocked());
        EXPECT_EQ(View(), "DriverCamera");
        EXPECT_FALSE(game->ReadScreen().Shows("staff door"));
    }
}

}  // namespace
