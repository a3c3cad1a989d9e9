/*
 * Plays the game's sounds from clips on AudioSource components. OnEnable subscribes to the game's
 * events and remembers the two music volumes; after that, handlers choose a clip, set its pitch
 * where needed and play it. Encounters swap the two music sources through CrossFade, which needs
 * those remembered volumes. Two flags, `played` and `currentScoreSFXIsPlaying`, hold back sounds
 * that must not start again on a repeated event.
 */
#include "game/vehicle/sound/sounds_controller.hpp"

#include "game/encounters/courses/check_point_encounter_pointers_controller.hpp"
#include "game/encounters/encounter_game_play_manager.hpp"
#include "game/modes/modes.hpp"
#include "game/progression/score/score_system.hpp"
#include "game/progression/stunts/car_passing.hpp"
#include "game/ui/hud/popups/score_log_element_base.hpp"
#include "game/ui/hud/popups/ui_log_score_manager.hpp"
#include "game/vehicle/hits/damage_counter.hpp"
#include "game/vehicle/sound/sound_support.hpp"
#include "game/vehicle/sound/sounds_manager.hpp"
#include "kits/car/enter_exit.hpp"
#include "kits/tween/tween.hpp"

namespace {

constexpr float kCrossFadeTime = 0.6f;  // Seconds.
constexpr float kPopUpLeadIn = 0.05f;   // Seconds of a popup's clip that are skipped.

// An index outside the list is pulled to the nearest end: with five clips, 7 gives the last one
// and -1 the first. An empty list gives null, which also avoids clamping to an upper bound of -1.
ClipPtr ClipAt(const SoundsController::Clips& clips, int index) {
    return clips.IsEmpty() ? nullptr : clips[Clamp(index, 0, clips.Count() - 1)];
}

// Draws from SoundChance, so the choice of a clip does not shift the game's own random numbers.
void PlayAnyOf(AudioSource& source, const SoundsController::Clips& clips) {
    source.clip = ClipAt(clips, SoundChance().Range(0, clips.Count()));
    source.PlayUnlessPlaying();
}

// The callback holds a reference to the source, so the source must outlive the fade.
Tween Fade(AudioSource& source, float from, float to) {
    return tween::Value(source, from, to, kCrossFadeTime, [&source](float volume) { source.volume = volume; });
}

void CrossFade(AudioSource& leaving, AudioSource& coming, float fullVolume) {
    // Begins at the volume the source has now, not at its full level, so a source that is already
    // partly faded does not jump. It is stopped only when the fade is complete.
    Fade(leaving, leaving.volume, 0.0f).OnComplete([&leaving] { leaving.Stop(); });
    const float from = std::exchange(coming.volume, 0.0f);
    coming.Play();
    Fade(coming, from, fullVolume);
}

}  // namespace

void SoundsController::OnEnable() {
    ListenToLevels();
    ListenToScoring();
    ListenToEncounters();
    // Fades overwrite the volumes of both sources, and a source that has faded out stands at 0, so
    // the levels to return to are noted here.
    cacheBackgroundMusicVolume = backGroundSounds->volume;
    cacheEncounterMusicVolume = encounterMusicSound->volume;
}

void SoundsController::ListenToLevels() {
    Listen(EnterExitCharacter::OnVehicleEntered, &SoundsController::HandleVehicleEntered);
    Listen(EnterExitCharacter::OnVehicleExited, &SoundsController::HandleVehicleExited);
    Listen(SoundsManager::OnWinSound, &SoundsController::PlayWinSoundEvent);
    Listen(SoundsManager::OnLoseSound, &SoundsController::PlayLoseSoundEvent);
    Listen(SoundsManager::OnFinishTask, &SoundsController::PlayFinishTaskSoundEvent);
    Listen(SoundsManager::OnHotelEnter, &SoundsController::PlayHotelEnterSoundEvent);
    Listen(SoundsManager::OnWalking, &SoundsController::PlayFootStepsSoundEvent);
    Listen(SoundsManager::StopWalingSound, &SoundsController::StopFootStepsSoundEvent);
    Listen(SoundsManager::OnDestructibleLamp, &SoundsController::PlayDestructibleLampSoundEvent);
    Listen(SoundsManager::OnDestructibleSign, &SoundsController::PlayDestructibleSignSoundEvent);
    // A reset of either mode leads to the same handler.
    Listen(QuaystrideMode::OnModeReset, &SoundsController::OnReset);
    Listen(ParkingMode::OnModeReset, &SoundsController::OnReset);
}

void SoundsController::ListenToScoring() {
    Listen(ScoreSystem::OnMultiplierScoreSound, &SoundsController::PlayMultiplierSound);
    Listen(ScoreSystem::OnDirftingScoringSound, &SoundsController::PlayDirftScoringSound);
    Listen(ScoreSystem::OnCurrentScoreSound, &SoundsController::PlayCurrentSound);
    Listen(ScoreSystem::OnStopCurrentScoreSound, &SoundsController::StopCurrentSound);
    Listen(ScoreSystem::OnAfterMultiplierScoreSound, &SoundsController::PlayAfterFloatMultiplierSound);
    Listen(ScoreSystem::OnFloatMultiplierScoreSound, &SoundsController::PlayerFloatMultiplierSound);
    Listen(UILogScoreManager::PlayLogScoreElementSound, &SoundsController::PlayLogElementSound);
    Listen(ScoreLogElementBase::OnKillPlaySound, &SoundsController::PlayOnKillLogELement);
    Listen(CarPassing::OnPassingThrough, &SoundsController::PlayPassingThroughSFXSound);
    // A hit plays the health sound and also ends the sound of a pass in progress.
    Listen(DamageCounter::onCarHits, &SoundsController::PlayHealthSound);
    Listen(DamageCounter::onCarHits, &SoundsController::StopPassingThroughSFXSound);
}

void SoundsController::ListenToEncounters() {
    Listen(EncounterGamePlayManager::OnEncounterChangeSound, &SoundsController::PlayEncounterMusicSound);
    Listen(EncounterGamePlayManager::OnEncounterFinished, &SoundsController::PlayBackGroundMusicSound);
    Listen(EncounterGamePlayManager::OnEncounterWin, &SoundsController::PlayWinEncounterSFXSound);
    Listen(EncounterGamePlayManager::OnEncounterLose, &SoundsController::PlayloseEncounterSFXSound);
    Listen(CheckPointEncounterPointersController::OnCheckPointPass, &SoundsController::PlayPointsEncounterPassSFXSound);
}

// Stops the sound of getting out first, so that a quick change of mind does not play both at once.
// HandleVehicleExited mirrors this.
void SoundsController::HandleVehicleEntered() {
    exitCarSFX->Stop();
    PlayAnyOf(*enterCarSFX, enterCarClips);
}

void SoundsController::HandleVehicleExited() {
    enterCarSFX->Stop();
    PlayAnyOf(*exitCarSFX, exitCarClips);
}

// Starts a verdict once. `played` stays set after the clip has ended, and nothing in this method
// clears it, so later calls return at once until it is reset elsewhere.
void SoundsController::PlayVerdict(AudioSource& source) {
    if (played || source.IsPlaying()) return;
    source.Play();
    played = true;
}

void SoundsController::PlayMultiplierSound(float value) {
    // A new whole multiplier drops in pitch as it grows; a step within one is a mere blip.
    constexpr float kBlipPitch = 10.0f;
    constexpr float kTopPitch = 7.0f;
    constexpr float kLargestDrop = 6.5f;
    const float whole = std::floor(value);
    // For a value of 2 the drop is 2 / 7 * 10, about 2.86, which gives a pitch of about 4.14. From
    // about 4.55 upwards the drop stays at 6.5, so the pitch never falls below 0.5.
    const float drop = Clamp(value / kTopPitch * kBlipPitch, 0.0f, kLargestDrop);
    mutliplierScoreSFX->clip = ClipAt(mutliplierScoreClips, 0);
    // Compares with the previous whole multiplier and stores the new one in the same step. After
    // 2.0, a value of 2.3 still has the whole part 2 and gets the blip; 3.0 gets the falling
    // pitch.
    mutliplierScoreSFX->pitch = std::exchange(lastMultiValue, whole) == whole ? kBlipPitch : kTopPitch - drop;
    mutliplierScoreSFX->Play();
}

void SoundsController::PlayDirftScoringSound(float value) {
    constexpr float kTopScore = 20000.0f;
    constexpr float kTopPitch = 1.5f;
    driftScoringSFX->clip = ClipAt(driftScoringClips, 0);
    // The pitch is set on every event, even while the clip is running, so it climbs with the
    // score: 10000 gives 1.25 and 20000 gives 1.5.
    driftScoringSFX->pitch = Lerp(1.0f, kTopPitch, value / kTopScore);
    driftScoringSFX->PlayUnlessPlaying();
}

// The flag outlasts the clip. If the clip ends while score events still come, it is not played
// again until StopCurrentSound clears the flag.
void SoundsController::PlayCurrentSound() {
    if (currentScoreSFXIsPlaying || currentScoreSFX->IsPlaying()) return;
    currentScoreSFX->Play();
    currentScoreSFXIsPlaying = true;
}

void SoundsController::StopCurrentSound() {
    currentScoreSFX->Stop();
    currentScoreSFXIsPlaying = false;
}

// An index past the last clip repeats that clip, so high multipliers need no clips of their own.
// Play is called without a check, so a new multiplier does not wait for the last one to finish.
void SoundsController::PlayAfterFloatMultiplierSound(int index) {
    xMultiplierAudioSource->clip = ClipAt(xMultiplierClips, index);
    xMultiplierAudioSource->Play();
}

void SoundsController::PlayerFloatMultiplierSound(int index) {
    xFloatMultiplierAudioSource->clip = ClipAt(xFloatMultiplierClips, index);
    xFloatMultiplierAudioSource->Play();
}

// Popups that arrive while the sound is running add no second one.
void SoundsController::PlayLogElementSound() { logElementScoreOnPopUpAudioSource->PlayUnlessPlaying(kPopUpLeadIn); }
void SoundsController::PlayOnKillLogELement() { logElementScoreOnKillAudioSource->PlayUnlessPlaying(kPopUpLeadIn); }

// The target is the remembered volume, as the encounter source may stand at 0 after an earlier
// fade.
void SoundsController::PlayEncounterMusicSound() {
    CrossFade(*backGroundSounds, *encounterMusicSound, cacheEncounterMusicVolume);
}

void SoundsController::PlayBackGroundMusicSound() {
    CrossFade(*encounterMusicSound, *backGroundSounds, cacheBackgroundMusicVolume);
}
