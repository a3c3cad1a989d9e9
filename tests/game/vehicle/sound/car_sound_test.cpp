/*
 * Drives a physically simulated car and checks which bank events play and what parameters its
 * emitters receive. The fixture builds ground, chassis, exhaust, listener, engine sound and siren,
 * then starts the engine, so a test begins with a running car that is not yet the player's. Tests
 * set inputs on car, let frames run and read the result from driver or the sound system. Screens,
 * nitro and player changes reach the sound through static events, which the tests raise
 * themselves.
 */
#include "engine/physics/rigid_body.hpp"
#include "game/core/layers.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/core/tags.hpp"
#include "game/traffic/police/police_sounds_maneger.hpp"
#include "game/ui/hud/game_play_ui_handler.hpp"
#include "game/vehicle/nitro/nitro.hpp"
#include "game/vehicle/sound/engine_sound_driver.hpp"
#include "game/vehicle/sound/game_sound_test.hpp"
#include "kits/car/car_exhaust.hpp"
#include "kits/car/chassis.hpp"
#include "support/listening.hpp"

namespace {

namespace names = sound_parameters;

/// A real car on open ground, with its inputs in the test's hands.
class CarSoundTest : public GameSoundTest {
protected:
    CarSoundTest() {
        // One unit high and centred at -0.5, so its top lies at y = 0.
        AddSolid({0.0f, -0.5f, 0.0f}, {2000.0f, 1.0f, 2000.0f}).SetLayer(layers::kGround);
        Build([&] {
            SceneObject& root = SceneObject::Create("Car");
            root.tag = tags::kPlayer;
            root.SetLayer(layers::kVehicle);
            root.GetTransform().SetPosition(kUp * Chassis::kRootHeight);
            car = BuildChassis(root, {}).car;
            car->externalController = true;
            root.AddChild("Exhaust").Add<CarExhaust>();
            root.AddChild("Ears", {0.0f, 2.0f, -6.0f}).Add<AudioListener>();
            AddCarSound(root, RES2SoundVersion::JapanV6);
            AddSiren(root);
        });
        // Looked up after Build, since AddCarSound has to put it on the car first.
        driver = car->Get<SoundEngineConverterToFMod>();
        car->StartEngineAtOnce();
        Step();
    }

    static SceneObject& AddSolid(const Vec3& center, const Vec3& size) {
        SceneObject& solid = SceneObject::Create("Solid");
        solid.Add<BoxCollider>(size, center);
        return solid;
    }

    /// The manager is never started, so it needs none of the rest of the game.
    void MakeItThePlayers() {
        // The car has to be set before the event is raised, because the event is what makes the
        // driver look again at whose car it is.
        Spawn<PlayerManager>([](PlayerManager& player) { player.SetEnabled(false); }).currentPlayerCar = car;
        PlayerManager::OnCarSpawned.Raise();
    }

    Ref<CarController> car;
    Ref<SoundEngineConverterToFMod> driver;
};

TEST_F(CarSoundTest, TheEngineFollowsTheRevsAndOnlyOtherCarsHaveThePassingWind) {
    car->throttleInput = 1.0f;
    Run(3.0f);
    EXPECT_GT(car->engineRPM, 3000.0f);
    EXPECT_EQ(driver->EngineEmitter->GetParameter(names::kRpm), car->engineRPM);
    EXPECT_EQ(driver->SpeedWindEmitter->GetParameter(names::kSpeed), car->speed);
    // Not yet the player's car: it has the passing wind but no tyre sound. After MakeItThePlayers
    // it is the other way round.
    EXPECT_TRUE(IsPlaying(bank::kPassingWind));
    EXPECT_FALSE(IsPlaying(bank::kTyres));

    MakeItThePlayers();
    // Raised a second time on purpose: the counts of 1 below show that a repeat does not stack
    // another engine or tyre sound.
    PlayerManager::OnCarSpawned.Raise();
    car->handbrakeInput = 1.0f;
    car->steerInput = 1.0f;
    Run(0.5f);
    EXPECT_FALSE(IsPlaying(bank::kPassingWind));
    EXPECT_EQ(sound::PlayingCount(bank::kHatchbackEngine), 1);
    EXPECT_EQ(sound::PlayingCount(bank::kTyres), 1);
    const float slip = driver->WheelsEffectEmitterRef->GetParameter(names::kSlip);
    // The parameter is four times the slip of the last wheel, so the check for more than 1.5 asks
    // for a total slip above 0.375.
    EXPECT_EQ(slip, 4.0f * driver->wheelsSFX->wheels.Last()->totalSlip);
    EXPECT_GT(slip, 1.5f);

    // The car has to be almost at rest before reverse is engaged. The throttle stays at 1 from the
    // start of the test.
    ASSERT_TRUE(RunUntil([&] { return car->speed < 1.0f; }));
    car->handbrakeInput = 0.0f;
    car->canGoReverseNow = true;
    car->ChangeGear(-1);
    Run(1.0f);
    EXPECT_LT(driver->EngineEmitter->GetParameter(names::kLoad), 0.0f);
}

TEST_F(CarSoundTest, ScreensSilenceTheCarAndAPooledOneSoundsAgain) {
    // Switched off and on as a pool would do it, so the engine sound has to come back on
    // activation and not just at the first start.
    car->Owner().SetActive(false);
    EXPECT_FALSE(IsPlaying(bank::kHatchbackEngine));
    car->Owner().SetActive(true);
    EXPECT_TRUE(IsPlaying(bank::kHatchbackEngine));

    GamePlayUIHandler::PauseRccSFX.Raise();
    // A flame during the pause must not start a backfire.
    driver->right->OnFlameSound.Raise();
    Step();
    EXPECT_TRUE(sound::IsMuted());
    EXPECT_FALSE(IsPlaying(bank::kHatchbackEngine) || IsPlaying(bank::kBackfire) || IsPlaying(bank::kPassingWind));

    GamePlayUIHandler::ResumeRccSFX.Raise();
    EXPECT_FALSE(sound::IsMuted());
    EXPECT_TRUE(IsPlaying(bank::kHatchbackEngine));

    // The siren is started so that leaving has more than the engine to stop. The mute must be
    // lifted as well, or it would carry over into the menu.
    car->Get<PoliceSoundsManeger>()->Play_Siren();
    GamePlayUIHandler::OnReturnToMainMenu.Raise();
    EXPECT_FALSE(IsPlaying(bank::kHatchbackEngine) || IsPlaying(bank::kSiren) || sound::IsMuted());
}

TEST_F(CarSoundTest, BackfiresComeBackAfterADoublePause) {
    // Without the engine, and after half a second for it to die away, what Peak hears is the
    // backfire.
    driver->EngineEmitter->Stop();
    Run(0.5f);
    const auto backfire = [&] {
        driver->right->OnFlameSound.Raise();
        return Peak(Hear([&] { Run(0.7f); }).left);
    };
    // A second pause that stored the already silenced level would make the resumes bring back
    // silence.
    driver->Pause();
    driver->Pause();
    EXPECT_LT(backfire(), 0.01f);
    driver->Resume();
    driver->Resume();
    EXPECT_GT(backfire(), 0.1f);
}

TEST_F(CarSoundTest, OnlyACarWithATankSoundsTheNitroAndStartsItOnceABoost) {
    Nitro::onNitroStart.Raise();
    EXPECT_EQ(sound::TimesStarted(bank::kNitro), 0);

    // On an object that never wakes, so that it holds its level.
    SceneObject& shelf = SceneObject::Create("Tank");
    shelf.SetActive(false);
    driver->nitro = shelf.Add<Nitro>();
    // A level of 70 is heard as 30: the parameter rises as the tank empties, 100 - 70.
    driver->nitro->nos = 70.0f;
    driver->NitroEffectEmitterRef = car->Owner().Add<sound::Emitter>();
    driver->NitroEffectEmitterRef->event = bank::kNitro;
    Nitro::onNitroStart.Raise();
    // The second start within one boost must not start the sound again, hence the count of 1.
    Nitro::onNitroStart.Raise();
    EXPECT_EQ(sound::TimesStarted(bank::kNitro), 1);
    EXPECT_EQ(driver->NitroEffectEmitterRef->GetParameter(names::kNitro), 30.0f);
    Nitro::onNitroStop.Raise();
    EXPECT_FALSE(IsPlaying(bank::kNitro));
}

TEST_F(CarSoundTest, AWallIsHeardAsAKnockAndThenAScrape) {
    // One wide and centred at x = 2.5, so its near face is at x = 2, beside the car's straight
    // path. Slight steering then brings the car against it.
    AddSolid({2.5f, 1.0f, 0.0f}, {1.0f, 2.0f, 400.0f});
    car->throttleInput = 1.0f;
    Run(2.5f);
    EXPECT_EQ(sound::TimesStarted(bank::kScrape), 0);
    car->steerInput = 0.3f;
    EXPECT_TRUE(RunUntil([] { return IsPlaying(bank::kScrape); }, 3.0f));
    EXPECT_GT(sound::TimesStarted(bank::kBump), 0);

    // The car still touches the wall, but with time stopped the scrape has to end.
    Time::SetScale(0.0f);
    Run(0.3f);
    EXPECT_FALSE(IsPlaying(bank::kScrape));
}

TEST_F(CarSoundTest, DrivingThroughATunnelTurnsItsRingOnAndOffAndLeavingTheSceneClearsIt) {
    SceneObject& hub = Started(AddSoundHub);
    Build([&] {
        // Each mouth passed flips the ring: on after 10, off after 50, on again after 90. The
        // checks at 30, 75 and 120 lie at least 20 beyond a mouth, so the 8 long sensor is well
        // clear of it.
        for (const float z : {10.0f, 50.0f, 90.0f}) AddTunnelMouth(hub, {0.0f, 2.0f, z}, {10.0f, 4.0f, 1.0f});
    });
    car->Owner().AddChild("Sensor").Add<BoxCollider>(Vec3(3.0f, 1.0f, 8.0f)).isTrigger = true;
    car->throttleInput = 1.0f;
    for (const auto& [z, effect] : {std::pair{30.0f, 10.0f}, {75.0f, 0.0f}, {120.0f, 10.0f}}) {
        // A plain copy for the lambda, since a structured binding cannot be captured before C++20.
        const float mark = z;
        ASSERT_TRUE(RunUntil([&] { return car->GetTransform().Position().z > mark; }));
        EXPECT_EQ(sound::GlobalParameter(names::kTunnel), effect) << z;
    }
    // The third mouth left the ring on. The parameter is global and would outlast the scene if the
    // hub did not reset it.
    Destroy(hub);
    Step();
    EXPECT_EQ(sound::GlobalParameter(names::kTunnel), 0.0f);
}

}  // namespace
