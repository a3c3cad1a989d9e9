/*
 * Turns the game's static events into sound, with the background songs steered separately.
 * OnEnable subscribes the handlers, Start makes the event instances, and from then on each handler
 * either starts, stops or tunes an instance or fires a one-shot. The songs follow flags rather
 * than direct commands: handlers set `playBackgroundMusic` and `leaving`, and Update compares them
 * with what is playing to stop the current song or choose the next. A handler that wants the songs
 * back therefore only has to raise the flag.
 */
#include "game/vehicle/sound/fmod_manager.hpp"

#include "game/core/pause/pause_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/encounters/courses/check_point_encounter_pointers_controller.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controllers_manager.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/progression/score/score_system.hpp"
#include "game/progression/stunts/car_passing.hpp"
#include "game/ui/framework/ui_element_base.hpp"
#include "game/ui/hud/game_play_ui_handler.hpp"
#include "game/ui/hud/map/mini_map_enlargement_handler.hpp"
#include "game/ui/hud/popups/score_log_element_base.hpp"
#include "game/ui/hud/popups/ui_log_score_manager.hpp"
#include "game/ui/menus/reveals/tier_panel_controllers.hpp"
#include "game/vehicle/hits/damage_counter.hpp"
#include "game/vehicle/sound/sound_names.hpp"
#include "game/vehicle/sound/sound_support.hpp"
#include "game/vehicle/sound/sounds_manager.hpp"

// Registering with the pause manager is what gets Pause and Resume called. Instance() can give
// null, so a scene without that manager still gets its other sounds.
void FModManager::OnEnable() {
    if (const Ref<PauseManager> pauses = PauseManager::Instance()) pauses->AddingObject(this);
    ListenToEncounters();
    ListenToDriving();
    ListenToScreens();
    MuteDuringInterstitials(*this);
}

// Undoes the registration from OnEnable, so that the pause manager does not keep a pointer to a
// disabled object.
void FModManager::OnDisable() {
    if (const Ref<PauseManager> pauses = PauseManager::Instance()) pauses->RemoveObject(this);
}

// Stops without a fade, unlike the way to the main menu, where the sounds may tail off while this
// object still lives.
void FModManager::OnDestroy() {
    ComponentSingleton::OnDestroy();
    StopEverything(sound::StopMode::Immediate);
}

// Placed and dynamic encounters raise separate events but share handlers, so a change to one
// handler affects both kinds. Success and failure only add a one-shot; it is the resume event that
// ends the encounter music and allows the songs again.
void FModManager::ListenToEncounters() {
    using Placed = EncounterControllersManager;
    Listen(Placed::OnEncounterAccept, &FModManager::PlayDynamicEncounterMusicSound);
    Listen(Placed::OnEncounterSuccess, &FModManager::PlayWinEncounterSFXSound);
    Listen(Placed::OnEncounterFail, &FModManager::PlayloseEncounterSFXSound);
    Listen(Placed::OnEncounterResume, &FModManager::PlayBackGroundMusicSound);
    using Dynamic = DynamicEncounterControllersManager;
    Listen(Dynamic::OnDynamicEncounterAccept, &FModManager::PlayDynamicEncounterMusicSound);
    Listen(Dynamic::OnDynamicEncounterSuccess, &FModManager::PlayWinEncounterSFXSound);
    Listen(Dynamic::OnDynamicEncounterFail, &FModManager::PlayloseEncounterSFXSound);
    Listen(Dynamic::OnDynamicEncounterResume, &FModManager::PlayBackGroundMusicSound);
    Listen(CheckPointEncounterPointersController::OnCheckPointPass, &FModManager::PlayPointsEncounterPassSFXSound);
}

void FModManager::ListenToDriving() {
    Listen(CarPassing::OnPassingThrough, &FModManager::PlayPassingThroughSFXSound);
    // One hit has two effects: it cuts off the whoosh of a pass in progress and plays the health
    // sound.
    Listen(DamageCounter::onCarHits, &FModManager::StopPassingThroughSFXSound);
    Listen(DamageCounter::onCarHits, &FModManager::PlayHealthSound);
    Listen(UILogScoreManager::PlayLogScoreElementSound, &FModManager::PlayLogElementSound);
    Listen(ScoreLogElementBase::OnKillPlaySound, &FModManager::PlayOnKillLogELement);
    Listen(SoundsManager::OnDestructibleLamp, &FModManager::PlayDestructibleLampSoundEvent);
    Listen(ScoreSystem::OnAfterMultiplierScoreSound, &FModManager::PlayAfterFloatMultiplierSound);
    Listen(ScoreSystem::OnFloatMultiplierScoreSound, &FModManager::PlayerFloatMultiplierSound);
    Listen(ScoreSystem::OnCurrentScoreSound, &FModManager::PlayCountingSound);
    Listen(ScoreSystem::OnStopCurrentScoreSound, &FModManager::StopCountingSound);
}

// Works for any panel type that has these three static events, which lets both reveal panels share
// the same three handlers.
template <class Panel>
void FModManager::ListenToReveal() {
    Listen(Panel::OnFirstEffectSound, &FModManager::PlayFirstPartTierPanel);
    Listen(Panel::OnSecondEffectSound, &FModManager::PlaySecondPartTierPanel);
    Listen(Panel::OnExploisionEffectSound, &FModManager::PlayExplosionPartTierPanel);
}

void FModManager::ListenToScreens() {
    Listen(GamePlayUIHandler::OnReturnToMainMenu, &FModManager::StopSoundsMainMenu);
    Listen(GamePlayUIHandler::OnGamePause, &FModManager::StopSoundsPause);
    Listen(GamePlayUIHandler::ResumeRccSFX, &FModManager::ResumeSounds);
    Listen(UIElementBase::OnScoreCountingSoundStart, &FModManager::PlayEndGameScore);
    Listen(UIElementBase::OnScoreCountingSoundEnd, &FModManager::StopEndGameScore);
    Listen(UIElementBase::OnOpenSweapSound, &FModManager::PlayEndGameSwoshSound);
    Listen(UIElementBase::OnOpenImpactSound, &FModManager::PlayEndGameImpactSound);
    Listen(UIElementBase::OnPlayerInfoSound, &FModManager::PlayPlayerInfoSound);
    Listen(MiniMapEnlargementHandler::OnPointerClickSound, &FModManager::PlayMinimapPointerClickEventReference);
    ListenToReveal<TierUIPanelController>();
    // The first part of a reveal switches the songs off, and this event switches them on again.
    Listen(TierUIPanelController::OnCloseEverything, &FModManager::PlayBackGroundMusicSoundAfterTierFinished);
    ListenToReveal<RewardTierUIPanelController>();
}

void FModManager::Start() {
    using sound::Instance;
    playBackgroundMusic = true;
    encounterMusicEventInstance = Instance(encounterMusicEventReference);
    ambainceSoundEventInstance = Instance(ambainceSoundEventReference);
    passingThroughSFXEventInstance = Instance(passingThroughSFXEventReference);
    multiplierXEventInstance = Instance(multiplierXEventReference);
    multiplierXFractionEventInstance = Instance(multiplierXFractionEventReference);
    scoreCountingEventInstance = Instance(scoreCountingEventReference);
    logElementOnDownSFXEventInstance = Instance(logElementOnDownSFXEventReference);
    endGameScoreCountingEventInstance = Instance(endGameScoreCountingEventReference);
    endgameSweapSoundEventInstance = Instance(endgameSweapSoundEventReference);
    // Instances are added in the order of the references, so `currentSongNumber` means the same
    // song in both lists.
    for (const sound::EventReference song : backGroundMusicsEventReference) {
        backGroundMusicsEventInstance.Add(Instance(song));
    }

    if (!backGroundMusicsEventInstance.IsEmpty()) {
        // The upper end of the range is excluded: with four songs the first is 0, 1, 2 or 3. The
        // check above keeps an empty list from being indexed.
        currentSongNumber = SoundChance().Range(0, backGroundMusicsEventInstance.Count());
        backGroundMusicsEventInstance[currentSongNumber].Start();
    }
    // The ambience does not depend on the songs and starts even when there are none.
    ambainceSoundEventInstance.Start();
}

// Runs the songs by polling. An empty list has to return here, because the code below indexes it
// and ChangeSong divides by its count. While `leaving` is set, a song that has faded out must not
// be taken for one that has ended.
void FModManager::Update() {
    if (backGroundMusicsEventInstance.IsEmpty() || leaving) return;
    // Resuming from a pause in an encounter switches the songs back on, and one must not play over its music.
    if (!playBackgroundMusic || encounterMusicEventInstance.IsPlaying()) {
        StopCurrentSong();
    } else if (!backGroundMusicsEventInstance[currentSongNumber].IsPlaying()) {
        // A song that ran to its end and one that was stopped for an encounter look the same here,
        // so after an interruption the music goes on with another song instead of the old one.
        ChangeSong();
    }
}

void FModManager::ChangeSong() {
    // Any other song with equal chance; a lone one follows itself.
    const int count = backGroundMusicsEventInstance.Count();
    // The offset runs from 1 to count - 1, so it never lands on the current song. With four songs
    // and number 2 playing, offsets 1, 2 and 3 give 3, 0 and 1. With a single song, everything
    // modulo 1 is 0.
    const int newSongNumber = (currentSongNumber + SoundChance().Range(1, count)) % count;
    backGroundMusicsEventInstance[newSongNumber].Start();
    Log::Info("Changing from {} to {}", currentSongNumber, newSongNumber);
    currentSongNumber = newSongNumber;
}

// Update calls this on every frame while the songs are unwanted, so it has to bear repeated calls,
// and an empty list too.
void FModManager::StopCurrentSong(sound::StopMode mode) {
    if (!backGroundMusicsEventInstance.IsEmpty()) backGroundMusicsEventInstance[currentSongNumber].Stop(mode);
}

void FModManager::StopEverything(sound::StopMode mode) {
    StopCurrentSong(mode);
    for (sound::Instance* instance :
         {&encounterMusicEventInstance, &passingThroughSFXEventInstance, &multiplierXEventInstance,
          &multiplierXFractionEventInstance, &scoreCountingEventInstance, &ambainceSoundEventInstance}) {
        instance->Stop(mode);
    }
    // These two end at once whatever mode was asked for.
    endGameScoreCountingEventInstance.Stop(sound::StopMode::Immediate);
    endgameSweapSoundEventInstance.Stop(sound::StopMode::Immediate);
}

// The flag falls before the song stops; otherwise Update would see a silent song that is still
// wanted and pick a new one once the encounter music ended.
void FModManager::PlayDynamicEncounterMusicSound() {
    playBackgroundMusic = false;
    StopCurrentSong();
    encounterMusicEventInstance.Start();
}

// Starts no song itself. Update does that once the encounter music no longer counts as playing.
void FModManager::PlayBackGroundMusicSound() {
    playBackgroundMusic = true;
    encounterMusicEventInstance.Stop();
}

// The parameter is set before the start, so that the event begins with the right multiplier: 3 is
// sent as 3.0.
void FModManager::PlayAfterFloatMultiplierSound(int multiplier) {
    multiplierXEventInstance.SetParameter(sound_parameters::kWholeMultiplier, static_cast<float>(multiplier));
    multiplierXEventInstance.Start();
}

void FModManager::PlayerFloatMultiplierSound(int tenth) {
    multiplierXFractionEventInstance.SetParameter(sound_parameters::kMultiplierTenth, static_cast<float>(tenth));
    multiplierXFractionEventInstance.Start();
}

// Lifts the mute first, because a player who leaves from the pause screen would otherwise take it
// along. `leaving` is set before the stop, so Update cannot answer the fading song with a new one.
void FModManager::StopSoundsMainMenu() {
    GameManager::MuteAll(false);
    leaving = true;
    StopEverything(sound::StopMode::FadeOut);
}

void FModManager::StopSoundsPause() { GameManager::MuteAll(true); }
void FModManager::ResumeSounds() {
    GameManager::MuteAll(false);
    // The level-up screen stops the sounds as leaving does, and then play goes on after all.
    if (std::exchange(leaving, false)) ambainceSoundEventInstance.Start();
}

// Only lowers the flag; the song itself is stopped by the next Update.
void FModManager::PlayFirstPartTierPanel() {
    playBackgroundMusic = false;
    sound::PlayOneShot(tierFirstPartSoundEffect);
}
