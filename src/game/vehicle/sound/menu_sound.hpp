/*
 * Pairs two components that both react to static events of the game: one plays sound events, the
 * other a plain AudioSource.
 */
#pragma once

#include "engine/audio/audio_source.hpp"
#include "kits/sound/sound.hpp"

/// The main menu's music, and the sounds of its buttons and rewards.
class FModMainMenuController final : public Component {
public:
    sound::EventReference backGroundMusicEventReference;
    sound::EventReference buttonsEventReference;
    sound::EventReference carUnlockEventReference;
    sound::EventReference levelUpEventReference;
    sound::EventReference airWranchEventReference;

private:
    void OnEnable() override;
    void Start() override;

    // Runs when a scene change is announced, so the music does not play on into the next scene.
    void StopBackGroundMusic() { backGroundMusicEventInstance.Stop(); }
    // Each click fires its own one-shot, so quick clicks overlap and do not cut each other off.
    void ButtonSound() { sound::PlayOneShot(buttonsEventReference); }
    void CarUnlockSound() { sound::PlayOneShot(carUnlockEventReference); }
    void LevelUpSound() { sound::PlayOneShot(levelUpEventReference); }
    void AirWranchound() { sound::PlayOneShot(airWranchEventReference); }

    sound::Instance backGroundMusicEventInstance;
};

/// The sound of the garage's lift, at each upgrade.
class SFXSoundsController final : public Component {
public:
    // Has to be assigned, as OnUpgradeSound uses it without a check.
    Ref<AudioSource> OnUpgradeSFXAudio;

private:
    void OnEnable() override;
    void OnUpgradeSound() { OnUpgradeSFXAudio->Play(); }
};
