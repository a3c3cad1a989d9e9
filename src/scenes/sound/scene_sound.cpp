/*
 * Builds the objects that give a scene its sound, mostly by handing events of the bank to the
 * fields of game components. The hub and the menu controller take event references, while
 * SoundsController and FootSteps take audio sources that AddAudioSource fills from the same
 * events. The saved volumes are applied by the logo, the hub and the menu, but not by
 * AddLevelSound, which leaves them to the hub beside it. Volume sliders, tunnel mouths and
 * footsteps are added to objects that the caller owns.
 */
#include "scenes/sound/scene_sound.hpp"

#include "engine/canvas/controls/slider.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/layers.hpp"
#include "game/vehicle/sound/fmod_manager.hpp"
#include "game/vehicle/sound/menu_sound.hpp"
#include "game/vehicle/sound/sounds_controller.hpp"
#include "game/vehicle/sound/volume_controllers.hpp"
#include "scenes/sound/audio_sources.hpp"
#include "scenes/sound/sound_bank.hpp"

namespace {

// Takes the base class, so that the menu's controller and the in-play one are tied to their
// sliders in the same way.
void Wire(VolumeController& volumes, Slider& music, Slider& effects) {
    volumes.musicSlider = music;
    volumes.sfxSoundsSlider = effects;
    music.OnValueChanged.Subscribe(&volumes, &VolumeController::ChangeMusicVolume);
    effects.OnValueChanged.Subscribe(&volumes, &VolumeController::ChangeSoundFXVolume);
}

}  // namespace

void PlayLogoSting() {
    // Comes before the one-shot, which would otherwise start at whatever volume the buses had.
    VolumeController::ApplySavedVolumes();
    sound::PlayOneShot(bank::kLogo);
}

SceneObject& AddSoundHub() {
    VolumeController::ApplySavedVolumes();
    SceneObject& object = SceneObject::Create("SoundHub");
    object.Add<TunnelHandler>();

    auto& hub = object.Add<FModManager>();
    for (const sound::EventReference song : bank::kSongs) hub.backGroundMusicsEventReference.Add(song);
    hub.encounterMusicEventReference = bank::kEncounterMusic;
    hub.ambainceSoundEventReference = bank::kAmbience;

    // These three are registered through AddShots, so they have neither a range nor the tunnel's
    // reverb.
    hub.passingThroughSFXEventReference = bank::kPassThrough;
    hub.healthDropSFXEventReference = bank::kHealthDrop;
    hub.destructibleLampSFXEventReference = bank::kLampHit;

    // Both multiplier events are ladders: a parameter chooses the clip, so whoever plays them has
    // to set it.
    hub.multiplierXEventReference = bank::kMultiplierWhole;
    hub.multiplierXFractionEventReference = bank::kMultiplierTenth;
    hub.scoreCountingEventReference = bank::kScoreTick;
    hub.logElementPopUpSFXEventReference = bank::kStuntPopUp;
    hub.logElementOnDownSFXEventReference = bank::kStuntBanked;

    hub.winEncounterMusicSoundEventReference = bank::kWin;
    hub.loseEncounterMusicSoundEventReference = bank::kLose;
    hub.pointsPassEncounterSFXEventReference = bank::kCheckpoint;
    hub.encounterSFXEventReference = bank::kEncounterOffer;
    hub.cameraEncounterSFXEventReference = bank::kSpeedCamera;

    // The counter is a loop and runs until it is stopped, unlike the score tick above, which plays
    // once.
    hub.endGameScoreCountingEventReference = bank::kCounter;
    hub.endgameSweapSoundEventReference = bank::kSwoosh;
    hub.endgameImpactSoundEventReference = bank::kImpact;
    hub.playerInfoSoundEventReference = bank::kPlayerInfo;
    hub.minimapPointerClickEventReference = bank::kMapTap;
    hub.tierFirstPartSoundEffect = bank::kRevealRumble;
    hub.tierSecondPartSoundEffect = bank::kRevealRiser;
    hub.tierExplosionPartSoundEffect = bank::kRevealBurst;
    return object;
}

SceneObject& AddLevelSound() {
    SceneObject& object = SceneObject::Create("LevelSound");
    // Doors, footsteps and the sign are placed events with a range of 90 m, so AddAudioSource
    // makes their sources positional. The flag therefore has to be cleared after that call, not
    // before.
    const auto source = [&object](sound::EventReference event) -> AudioSource& {
        AudioSource& made = AddAudioSource(object, event);
        made.spatial = false;  // They all happen where the player is.
        return made;
    };

    auto& sounds = object.Add<SoundsController>();
    sounds.WinSound = source(bank::kWin);
    sounds.LoseSound = source(bank::kLose);
    sounds.finishTaskSound = source(bank::kTaskDone);
    sounds.hotelSound = source(bank::kHotelBell);
    sounds.footStepsSound = source(bank::kFootstep);
    sounds.destructibleSignSound = source(bank::kSignHit);
    sounds.enterCarSFX = source(bank::kDoorIn);
    // The source itself holds only take 0. The list gives the controller all four takes to pick
    // from, and the same goes for the exit below.
    sounds.enterCarClips = ClipsOf(bank::kDoorIn);
    sounds.exitCarSFX = source(bank::kDoorOut);
    sounds.exitCarClips = ClipsOf(bank::kDoorOut);

    // The hub plays the rest.
    AudioSource& silent = source({});
    // These fields get the one source without a clip instead of staying unset, so that playing
    // them finds a source and makes no sound.
    for (SoundsController::Source* unused :
         {&sounds.backGroundSounds, &sounds.encounterMusicSound, &sounds.healthDropSound, &sounds.passingThroughSFX,
          &sounds.destructibleLampSound, &sounds.encounterSFXSound, &sounds.cameraEncounterSFX,
          &sounds.winEncounterMusicSound, &sounds.loseEncounterMusicSound, &sounds.pointsPassEncounterSFX,
          &sounds.currentScoreSFX, &sounds.mutliplierScoreSFX, &sounds.driftScoringSFX,
          &sounds.xFloatMultiplierAudioSource, &sounds.xMultiplierAudioSource,
          &sounds.logElementScoreOnPopUpAudioSource, &sounds.logElementScoreOnKillAudioSource}) {
        *unused = silent;
    }
    return object;
}

SceneObject& AddMenuSound() {
    VolumeController::ApplySavedVolumes();
    SceneObject& object = SceneObject::Create("MenuSound");
    auto& menu = object.Add<FModMainMenuController>();
    menu.backGroundMusicEventReference = bank::kMenuMusic;
    menu.buttonsEventReference = bank::kClick;
    menu.carUnlockEventReference = bank::kCarUnlock;
    menu.levelUpEventReference = bank::kLevelUp;
    menu.airWranchEventReference = bank::kAirWrench;

    // The lift goes through an audio source because SFXSoundsController takes one, where the menu
    // controller above takes event references.
    AudioSource& lift = AddAudioSource(object, bank::kCarLift);
    object.Add<SFXSoundsController>().OnUpgradeSFXAudio = lift;
    return object;
}

void AddMenuVolumeControl(SceneObject& host, Slider& music, Slider& effects) {
    Wire(host.Add<MainMenuSoundController>(), music, effects);
}

void AddPlayVolumeControl(SceneObject& host, Slider& music, Slider& effects) {
    Wire(host.Add<GamePlaySoundController>(), music, effects);
}

SceneObject& AddTunnelMouth(SceneObject& parent, const Vec3& localCenter, const Vec3& size) {
    SceneObject& mouth = parent.AddChild("TunnelMouth", localCenter);
    mouth.SetLayer(layers::kZone);
    // As a trigger, the box reports what enters and leaves it without stopping the cars that drive
    // through.
    mouth.Add<BoxCollider>(size).isTrigger = true;
    mouth.Add<TunnelSound>();
    return mouth;
}

FootSteps& AddFootSteps(SceneObject& foot) {
    auto& steps = foot.Add<FootSteps>();
    // Stays positional, unlike the footstep source in AddLevelSound, so the step is heard from the
    // foot.
    steps.footStepSource = AddAudioSource(foot, bank::kFootstep);
    steps.groundLayer = layers::kScenery;
    return steps;
}
