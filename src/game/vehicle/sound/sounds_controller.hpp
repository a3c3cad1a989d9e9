#pragma once

#include "engine/audio/audio_source.hpp"

/// Answers the game's events with one audio source for each sound. Unlike the hub's, these play on under mute-all, so
/// it has the sounds of a level's steps and of its end. Every source must be set; one with no clip is silent.
class SoundsController final : public Component {
public:
    using Source = Ref<AudioSource>;
    using Clips = List<ClipPtr>;

    Source backGroundSounds;
    Source encounterMusicSound;

    Source WinSound;
    Source LoseSound;
    Source finishTaskSound;
    Source hotelSound;
    Source footStepsSound;

    Source enterCarSFX;
    Clips enterCarClips;
    Source exitCarSFX;
    Clips exitCarClips;
    Source healthDropSound;
    Source passingThroughSFX;
    Source destructibleLampSound;
    Source destructibleSignSound;

    Source encounterSFXSound;
    Source cameraEncounterSFX;
    Source winEncounterMusicSound;
    Source loseEncounterMusicSound;
    Source pointsPassEncounterSFX;

    Source currentScoreSFX;
    Source mutliplierScoreSFX;
    Clips mutliplierScoreClips;
    Source driftScoringSFX;
    Clips driftScoringClips;
    Source xFloatMultiplierAudioSource;
    Clips xFloatMultiplierClips;  ///< An index past either of these lists takes its last clip.
    Source xMultiplierAudioSource;
    Clips xMultiplierClips;
    Source logElementScoreOnPopUpAudioSource;
    Source logElementScoreOnKillAudioSource;

    // For scenes to bind. Of the first two, only the first call of either sounds.
    void PlayWinSound() { PlayVerdict(*WinSound); }
    void PlayLoseSound() { PlayVerdict(*LoseSound); }
    void PlayCameraSFXSound() { cameraEncounterSFX->PlayUnlessPlaying(); }
    void PlayEncounterSFXSound() { encounterSFXSound->PlayUnlessPlaying(); }

private:
    void OnEnable() override;
    void ListenToLevels();
    void ListenToScoring();
    void ListenToEncounters();

    void HandleVehicleEntered();
    void HandleVehicleExited();
    void OnReset() { backGroundSounds->Play(); }
    void PlayVerdict(AudioSource& source);
    void PlayWinSoundEvent() { WinSound->Play(); }
    void PlayLoseSoundEvent() { LoseSound->PlayUnlessPlaying(); }
    void PlayFinishTaskSoundEvent() { finishTaskSound->PlayUnlessPlaying(); }
    void PlayHotelEnterSoundEvent() { hotelSound->PlayUnlessPlaying(); }
    void PlayFootStepsSoundEvent() { footStepsSound->PlayUnlessPlaying(); }
    void StopFootStepsSoundEvent() { footStepsSound->Stop(); }
    void PlayDestructibleLampSoundEvent() { destructibleLampSound->PlayUnlessPlaying(); }
    void PlayDestructibleSignSoundEvent() { destructibleSignSound->PlayUnlessPlaying(); }

    void PlayMultiplierSound(float value);
    void PlayDirftScoringSound(float value);
    void PlayCurrentSound();
    void StopCurrentSound();
    void PlayAfterFloatMultiplierSound(int index);
    void PlayerFloatMultiplierSound(int index);
    void PlayLogElementSound();
    void PlayOnKillLogELement();
    void PlayHealthSound() { healthDropSound->PlayUnlessPlaying(); }
    void PlayPassingThroughSFXSound() { passingThroughSFX->PlayUnlessPlaying(); }
    void StopPassingThroughSFXSound() { passingThroughSFX->Stop(); }

    void PlayEncounterMusicSound();
    void PlayBackGroundMusicSound();
    void PlayWinEncounterSFXSound() { winEncounterMusicSound->PlayUnlessPlaying(); }
    void PlayloseEncounterSFXSound() { loseEncounterMusicSound->PlayUnlessPlaying(); }
    void PlayPointsEncounterPassSFXSound() { pointsPassEncounterSFX->Play(); }

    float cacheBackgroundMusicVolume = 0.0f;
    float cacheEncounterMusicVolume = 0.0f;
    float lastMultiValue = 0.0f;
    bool played = false;
    bool currentScoreSFXIsPlaying = false;
};
