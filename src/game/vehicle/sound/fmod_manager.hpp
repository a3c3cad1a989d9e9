/*
 * Keeps two kinds of sound apart: references, which are fired as one-shots and forgotten, and
 * instances made from references in Start, which can be stopped, given parameters or asked whether
 * they play. Most handlers are a single call on one or the other. The background songs are the
 * exception, since their handlers mainly change flags that Update acts upon. A small static front
 * for placed one-shots and a data asset with one reference complete it.
 */
#pragma once

#include "engine/assets/data_asset.hpp"
#include "game/core/pause/pausable.hpp"
#include "game/core/singletons/component_singleton.hpp"
#include "kits/sound/sound.hpp"

/// The hub of a gameplay scene's sound: it shuffles the songs, keeps the ambience going, and answers the game's events
/// with their sounds. It decides nothing about the game.
class FModManager final : public ComponentSingleton<FModManager>, public IPause {
public:
    // The pool the songs are drawn from. It may be empty: then Update does nothing and only the
    // ambience starts by itself.
    List<sound::EventReference> backGroundMusicsEventReference;
    sound::EventReference encounterMusicEventReference;
    sound::EventReference ambainceSoundEventReference;

    sound::EventReference passingThroughSFXEventReference;
    sound::EventReference healthDropSFXEventReference;
    sound::EventReference destructibleLampSFXEventReference;

    sound::EventReference multiplierXEventReference;
    sound::EventReference multiplierXFractionEventReference;
    sound::EventReference scoreCountingEventReference;
    sound::EventReference logElementPopUpSFXEventReference;
    sound::EventReference logElementOnDownSFXEventReference;

    sound::EventReference winEncounterMusicSoundEventReference;
    sound::EventReference loseEncounterMusicSoundEventReference;
    sound::EventReference pointsPassEncounterSFXEventReference;
    sound::EventReference encounterSFXEventReference;
    sound::EventReference cameraEncounterSFXEventReference;

    sound::EventReference endGameScoreCountingEventReference;
    sound::EventReference endgameSweapSoundEventReference;
    sound::EventReference endgameImpactSoundEventReference;
    sound::EventReference playerInfoSoundEventReference;
    sound::EventReference minimapPointerClickEventReference;
    sound::EventReference tierFirstPartSoundEffect;
    sound::EventReference tierSecondPartSoundEffect;
    sound::EventReference tierExplosionPartSoundEffect;

    // Touches only the flag, so the song stops at the next Update, while ambience and encounter
    // music are left alone.
    void Pause() override { playBackgroundMusic = false; }
    // Raises the flag even in the middle of an encounter. That is harmless only because Update
    // also checks whether the encounter music is playing.
    void Resume() override { playBackgroundMusic = true; }

    // For scenes to bind.
    void PlayEncounterMusicSound() { PlayDynamicEncounterMusicSound(); }
    void PlayEncounterSFXSound() { sound::PlayOneShot(encounterSFXEventReference); }
    void PlayCameraSFXSound() { sound::PlayOneShot(cameraEncounterSFXEventReference); }
    void StopEndGameSwoshSound() { endgameSweapSoundEventInstance.Stop(); }

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ListenToEncounters();
    void ListenToDriving();
    void ListenToScreens();
    // Defined in the .cpp file, so it can be instantiated only there.
    template <class Panel>
    void ListenToReveal();

    // Needs at least one song, as it takes a remainder by their count. Update makes sure of that
    // before calling.
    void ChangeSong();
    void StopCurrentSong(sound::StopMode mode = sound::StopMode::FadeOut);
    // Sets no flag. Unless `leaving` is set as well, or the songs are switched off, the next
    // Update finds the song silent and starts another.
    void StopEverything(sound::StopMode mode);

    void PlayDynamicEncounterMusicSound();
    void PlayBackGroundMusicSound();
    // Unlike PlayBackGroundMusicSound, this does not stop the encounter music. If that is still
    // playing, the songs stay off until it ends.
    void PlayBackGroundMusicSoundAfterTierFinished() { playBackgroundMusic = true; }
    void PlayWinEncounterSFXSound() { sound::PlayOneShot(winEncounterMusicSoundEventReference); }
    void PlayloseEncounterSFXSound() { sound::PlayOneShot(loseEncounterMusicSoundEventReference); }
    void PlayPointsEncounterPassSFXSound() { sound::PlayOneShot(pointsPassEncounterSFXEventReference); }

    // An instance and not a one-shot, because a hit must be able to cut it short.
    void PlayPassingThroughSFXSound() { passingThroughSFXEventInstance.Start(); }
    void StopPassingThroughSFXSound() { passingThroughSFXEventInstance.Stop(); }
    void PlayHealthSound() { sound::PlayOneShot(healthDropSFXEventReference); }
    void PlayDestructibleLampSoundEvent() { sound::PlayOneShot(destructibleLampSFXEventReference); }
    void PlayLogElementSound() { sound::PlayOneShot(logElementPopUpSFXEventReference); }
    // Several log elements that go at the same moment make one sound, and do not restart it each
    // time.
    void PlayOnKillLogELement() { logElementOnDownSFXEventInstance.StartUnlessPlaying(); }
    void PlayAfterFloatMultiplierSound(int multiplier);
    void PlayerFloatMultiplierSound(int tenth);
    // The event may come again while the count goes on; the running sound then continues instead
    // of starting over.
    void PlayCountingSound() { scoreCountingEventInstance.StartUnlessPlaying(); }
    void StopCountingSound() { scoreCountingEventInstance.Stop(sound::StopMode::Immediate); }

    void StopSoundsMainMenu();
    // Mutes and stops nothing, so what was playing is still there when ResumeSounds lifts the
    // mute.
    void StopSoundsPause();
    // Lifts the mute, and if the sounds had been stopped for leaving, clears that state and
    // restarts the ambience. The songs then return through Update.
    void ResumeSounds();
    void PlayEndGameScore() { endGameScoreCountingEventInstance.Start(); }
    void StopEndGameScore() { endGameScoreCountingEventInstance.Stop(); }
    void PlayEndGameSwoshSound() { sound::PlayOneShot(endgameSweapSoundEventReference); }
    void PlayEndGameImpactSound() { sound::PlayOneShot(endgameImpactSoundEventReference); }
    void PlayPlayerInfoSound() { sound::PlayOneShot(playerInfoSoundEventReference); }
    void PlayMinimapPointerClickEventReference() { sound::PlayOneShot(minimapPointerClickEventReference); }
    void PlayFirstPartTierPanel();
    void PlaySecondPartTierPanel() { sound::PlayOneShot(tierSecondPartSoundEffect); }
    void PlayExplosionPartTierPanel() { sound::PlayOneShot(tierExplosionPartSoundEffect); }

    // Runs parallel to `backGroundMusicsEventReference`. One song at a time is started from it.
    List<sound::Instance> backGroundMusicsEventInstance;
    // Its playing state is also a condition: while it sounds, Update keeps the songs silent
    // whatever the flag says.
    sound::Instance encounterMusicEventInstance;
    sound::Instance ambainceSoundEventInstance;
    sound::Instance passingThroughSFXEventInstance;
    sound::Instance multiplierXEventInstance;
    sound::Instance multiplierXFractionEventInstance;
    sound::Instance scoreCountingEventInstance;
    sound::Instance logElementOnDownSFXEventInstance;
    sound::Instance endGameScoreCountingEventInstance;
    sound::Instance endgameSweapSoundEventInstance;

    // A valid index only while there are songs, so check the list before using it.
    int currentSongNumber = 0;
    // Whether songs are wanted, not whether one is playing. Encounters, pauses and tier reveals
    // all write this one flag, and the last writer wins.
    bool playBackgroundMusic = true;
    bool leaving = false;  ///< The menu is on its way, and no new song may start meanwhile.
};

/// Lets a scene play a sound at a place.
class AudioManagerFMod final : public ComponentSingleton<AudioManagerFMod> {
public:
    static void PlayOneShot(sound::EventReference event, const Vec3& position) { sound::PlayOneShot(event, position); }
};

class FModEventsScirptableObject final : public DataAsset {
public:
    sound::EventReference music;
};
