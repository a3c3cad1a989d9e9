/*
 * Checks the hub that turns game events into music and effects, and the sounds of the menu. A test
 * starts a hub, raises the static events that gameplay, panels and ads would raise, and asks the
 * sound system what is playing or how often it was started. Background songs, encounter music and
 * panel effects take each other's place, so much of this is about what stops and what comes back.
 * Where silence itself matters, the tests listen to the rendered output.
 */
#include "game/core/pause/pause_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/encounters/courses/check_point_encounter_pointers_controller.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controllers_manager.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/garage/upgrades/game_play_store_manager.hpp"
#include "game/progression/score/score_system.hpp"
#include "game/progression/stunts/car_passing.hpp"
#include "game/ui/framework/effects/button_feed_back.hpp"
#include "game/ui/framework/ui_element_base.hpp"
#include "game/ui/hud/game_play_ui_handler.hpp"
#include "game/ui/menus/reveals/tier_panel_controllers.hpp"
#include "game/vehicle/hits/damage_counter.hpp"
#include "game/vehicle/sound/fmod_manager.hpp"
#include "game/vehicle/sound/game_sound_test.hpp"
#include "kits/online/ads.hpp"
#include "support/listening.hpp"

namespace {

class HubTest : public GameSoundTest {
protected:
    /// The one that is playing, or an unset one.
    static sound::EventReference Song() {
        sound::EventReference playing;
        // Goes through the whole list and does not stop at the first hit, so that two songs
        // playing together are noticed.
        for (const sound::EventReference song : bank::kSongs) {
            if (!IsPlaying(song)) continue;
            EXPECT_FALSE(playing) << "Two songs at once";
            playing = song;
        }
        return playing;
    }
};

TEST_F(HubTest, SongsFollowOneAnotherWithNoGapAndNeverThemselves) {
    Started(AddSoundHub);
    // Two frames a second let a dozen songs play out in few steps.
    frameRate = 2.0f;
    for (int change = 0; change < 12; ++change) {
        const sound::EventReference song = Song();
        ASSERT_TRUE(song);
        ASSERT_TRUE(RunUntil([&] { return !IsPlaying(song); }, 130.0f));
        // One frame after a song has ended the next one must be running. An unset Song() would
        // pass the comparison below but stops the test on the next turn of the loop.
        Step();
        EXPECT_NE(Song(), song);
    }
    EXPECT_EQ(sound::TimesStarted(bank::kAmbience), 1);
    EXPECT_TRUE(IsPlaying(bank::kAmbience));
}

TEST_F(HubTest, ALoneSongIsReplayedAndNoSongIsNoError) {
    // A short clip serves as the only song. With no other to choose it has to follow itself, and 4
    // s are enough for a second start.
    const auto& lone = Spawn<FModManager>([](FModManager& hub) { hub.backGroundMusicsEventReference = {bank::kWin}; });
    Run(4.0f);
    EXPECT_EQ(sound::TimesStarted(bank::kWin), 2);

    Destroy(lone.Owner());
    Step();
    EXPECT_FALSE(IsPlaying(bank::kWin));
    // A hub without songs. Nothing is expected of the two events but that their handlers cope with
    // an empty list.
    Spawn<FModManager>();
    Step(2);
    EncounterControllersManager::OnEncounterAccept.Raise(nullptr);
    GamePlayUIHandler::OnReturnToMainMenu.Raise();
}

TEST_F(HubTest, EncounterMusicReplacesTheSongUntilPlayResumesEvenAcrossAPause) {
    auto& pauses = Spawn<PauseManager>();
    Step();
    Started(AddSoundHub);
    const sound::EventReference interrupted = Song();

    DynamicEncounterControllersManager::OnDynamicEncounterAccept.Raise(nullptr);
    // A pause in the middle of the encounter: resuming must not bring the background song back.
    pauses.OnPauseButtonClick();
    pauses.OnResumeButtonClick();
    DynamicEncounterControllersManager::OnDynamicEncounterSuccess.Raise(nullptr);
    // Success plays the win on top of the encounter music and does not end it. The music stops at
    // the resume event below, and a different song follows.
    Run(2.0f);
    EXPECT_TRUE(IsPlaying(bank::kEncounterMusic));
    EXPECT_TRUE(IsPlaying(bank::kWin));
    EXPECT_FALSE(Song());

    DynamicEncounterControllersManager::OnDynamicEncounterResume.Raise(nullptr);
    Step();
    EXPECT_FALSE(IsPlaying(bank::kEncounterMusic));
    EXPECT_TRUE(Song());
    EXPECT_NE(Song(), interrupted);

    // The reward panel silences the song too, and closing the panels brings one back.
    RewardTierUIPanelController::OnFirstEffectSound.Raise();
    Step();
    EXPECT_FALSE(Song());
    TierUIPanelController::OnCloseEverything.Raise();
    Step();
    EXPECT_TRUE(Song());
}

TEST_F(HubTest, CountingIsNotRestartedAStepUpIsAndAHitCutsTheWhoosh) {
    Started(AddSoundHub);
    // Both events are raised in three frames running. The tick is left to play on and counts one
    // start, while the multiplier starts anew each time.
    for (int repeat = 0; repeat < 3; ++repeat) {
        ScoreSystem::OnCurrentScoreSound.Raise(10.0f);
        ScoreSystem::OnFloatMultiplierScoreSound.Raise(repeat);
        Step();
    }
    EXPECT_EQ(sound::TimesStarted(bank::kScoreTick), 1);
    EXPECT_EQ(sound::TimesStarted(bank::kMultiplierTenth), 3);
    ScoreSystem::OnStopCurrentScoreSound.Raise();
    EXPECT_FALSE(IsPlaying(bank::kScoreTick));

    CarPassing::OnPassingThrough.Raise();
    EXPECT_TRUE(IsPlaying(bank::kPassThrough));
    DamageCounter::onCarHits.Raise();
    EXPECT_FALSE(IsPlaying(bank::kPassThrough));
    EXPECT_TRUE(IsPlaying(bank::kHealthDrop));
}

TEST_F(HubTest, LeavingFromThePauseUnmutesAndEndsEverySound) {
    Started(AddSoundHub);
    UIElementBase::OnScoreCountingSoundStart.Raise();
    // Proves that the counting can be heard, so that the silence at the end means something.
    EXPECT_GT(Loudness(Hear([&] { Run(1.0f); }).left), 0.01f);

    GamePlayUIHandler::OnGamePause.Raise();
    EXPECT_TRUE(sound::IsMuted());
    GamePlayUIHandler::OnReturnToMainMenu.Raise();
    EXPECT_FALSE(sound::IsMuted());
    // Gives fading tails a second to end. The mute is already off, so the silence measured next
    // comes from sounds that have stopped.
    Run(1.0f);
    EXPECT_LT(Peak(Hear([&] { Run(0.2f); }).left), 0.001f);
}

TEST_F(HubTest, TheMenuPlaysItsMusicUntilAModeIsChosenAndIsMutedByAnInterstitial) {
    const SceneObject& menu = Started(AddMenuSound);
    ButtonFeedBack::OnButtonClicked.Raise();
    GamePlayStoreManager::PumpTheCar.Raise();
    EXPECT_TRUE(IsPlaying(bank::kClick));
    // Pumping the car plays through the menu's own AudioSource and not through a bank event, so it
    // is looked for there.
    EXPECT_TRUE(menu.Get<AudioSource>()->IsPlaying());

    const auto& reports = online::ads::Reports(online::ads::Format::Interstitial);
    // Display and hiding come as a pair: the first mutes, the second has to undo it.
    reports.OnDisplayed.Raise({});
    EXPECT_TRUE(sound::IsMuted());
    reports.OnHidden.Raise({});
    EXPECT_FALSE(sound::IsMuted());

    frameRate = 2.0f;
    // After 200 s the music must still be there, so it cannot simply play once and end.
    Run(200.0f);
    EXPECT_TRUE(IsPlaying(bank::kMenuMusic));
    GameManager::OnChangeSceneStopSounds.Raise();
    EXPECT_FALSE(IsPlaying(bank::kMenuMusic));
}

}  // namespace
