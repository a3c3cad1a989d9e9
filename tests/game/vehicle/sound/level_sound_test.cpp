/*
 * Checks the level's sound objects: win and score sounds, the fade between background and
 * encounter music, footsteps, and the walker's listener. Most tests build the level's sound
 * object, raise a static event and inspect the clip, pitch or state of the AudioSource it drives.
 * The footstep and listener tests change a position or a global flag instead and look again after
 * one frame.
 */
#include "engine/physics/collider.hpp"
#include "game/encounters/encounter_game_play_manager.hpp"
#include "game/progression/score/score_system.hpp"
#include "game/vehicle/sound/game_sound_test.hpp"
#include "game/vehicle/sound/sounds_controller.hpp"
#include "game/vehicle/sound/sounds_manager.hpp"
#include "kits/car/enter_exit.hpp"
#include "scenes/sound/audio_sources.hpp"
#include "support/listening.hpp"

namespace {

using LevelSoundTest = GameSoundTest;

TEST_F(LevelSoundTest, TheWinIsHeardThroughTheResultScreensMute) {
    Started(AddLevelSound);
    SoundsManager::OnWinSound.Raise();
    sound::MuteAll(true);
    EXPECT_GT(Peak(Hear([&] { Run(0.3f); }).left), 0.05f);
    // MuteAll leaves the win audible, but its volume still hangs on the gameplay bus: at zero
    // there it falls silent.
    sound::Bus(buses::kGameplay).SetVolume(0.0f);
    EXPECT_LT(Peak(Hear([&] { Run(0.3f); }).left), 0.001f);
}

TEST_F(LevelSoundTest, ScoreSoundsPickTheirClipsAndPitches) {
    SoundsController& sounds = *Started(AddLevelSound).Get<SoundsController>();
    sounds.xMultiplierClips = ClipsOf(bank::kMultiplierWhole);
    // A multiplier as high as 99 gets the last clip, so large values stay within the list.
    ScoreSystem::OnAfterMultiplierScoreSound.Raise(99);
    EXPECT_EQ(sounds.xMultiplierAudioSource->clip, sounds.xMultiplierClips.Last());

    // Pitch does not follow the multiplier steadily: 2.3 gives 7 - 23 / 7, about 3.71, then 2.7
    // gives 10 and 9 gives 0.5.
    for (const auto& [value, pitch] : {std::pair{2.3f, 7.0f - 23.0f / 7.0f}, {2.7f, 10.0f}, {9.0f, 0.5f}}) {
        ScoreSystem::OnMultiplierScoreSound.Raise(value);
        EXPECT_NEAR(sounds.mutliplierScoreSFX->pitch, pitch, 1e-4f) << value;
    }
    // A drift score below zero leaves the pitch at 1.
    for (const auto& [value, pitch] : {std::pair{30000.0f, 1.5f}, {-5.0f, 1.0f}}) {
        ScoreSystem::OnDirftingScoringSound.Raise(value);
        EXPECT_EQ(sounds.driftScoringSFX->pitch, pitch) << value;
    }
}

TEST_F(LevelSoundTest, MusicCrossFadesToAnEncounterAndBack) {
    Ref<SoundsController> sounds;
    // The sources are attached within Build, so the controller has them before its first frame.
    Build([&] {
        sounds = AddLevelSound().Get<SoundsController>();
        sounds->backGroundSounds = AddAudioSource(sounds->Owner(), bank::kMenuMusic);
        sounds->encounterMusicSound = AddAudioSource(sounds->Owner(), bank::kEncounterMusic);
    });
    // The fade changes the source's volume, so the starting value is kept to check that it is
    // restored in the end.
    const float volume = sounds->backGroundSounds->volume;
    sounds->backGroundSounds->Play();
    EncounterGamePlayManager::OnEncounterChangeSound.Raise();
    Run(0.7f);
    EXPECT_FALSE(sounds->backGroundSounds->IsPlaying());
    EXPECT_TRUE(sounds->encounterMusicSound->IsPlaying());

    EncounterGamePlayManager::OnEncounterFinished.Raise();
    Run(0.7f);
    EXPECT_FALSE(sounds->encounterMusicSound->IsPlaying());
    EXPECT_EQ(sounds->backGroundSounds->volume, volume);
}

TEST_F(LevelSoundTest, AFootSoundsOnlyWhenItComesAllTheWayDownFromALift) {
    // The collider is shifted down by half its height, so the ground is at y = 0 and the foot's
    // height is its clearance.
    SceneObject::Create("Ground").Add<BoxCollider>(Vec3(10.0f, 1.0f, 10.0f), -0.5f * kUp);
    const FootSteps& foot = AddFootSteps(SceneObject::Create("Foot"));
    // A lift to 0.15 does not count but one to 0.25 does. After that the step sounds at 0.05, not
    // yet at 0.15, and only once while the foot stays down.
    const std::pair<float, bool> kStride[] = {{0.05f, false}, {0.15f, false}, {0.05f, false}, {0.25f, false},
                                              {0.15f, false}, {0.05f, true},  {0.05f, false}};
    for (const auto& [height, sounds] : kStride) {
        // Stops the last step's sound, so that IsPlaying tells of a start in this frame.
        foot.footStepSource->Stop();
        foot.GetTransform().SetPosition(kUp * height);
        Step();
        EXPECT_EQ(foot.footStepSource->IsPlaying(), sounds) << height;
    }
}

TEST_F(LevelSoundTest, TheWalkersListenerIsOffWhileDriving) {
    auto& listener = Spawn<AudioListener>();
    listener.Owner().Add<TurnOffAudioListener>();
    for (const bool inCar : {true, false}) {
        // Both directions are tried, so the listener has to come back on after the drive as well
        // as go off for it.
        DriverSeat::Get().activePlayerInCar = inCar;
        Step();
        EXPECT_EQ(listener.IsEnabled(), !inCar);
    }
}

}  // namespace
