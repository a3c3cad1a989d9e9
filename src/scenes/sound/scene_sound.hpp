#pragma once

#include "game/vehicle/sound/ambient_sound.hpp"
#include "game/vehicle/sound/engine_sound_sets.hpp"

class Slider;

// These add sound to what a builder is making; call them inside its build. Sounds are heard from the main camera
// unless an AudioListener is enabled.

/// For the boot scene, at the player's saved volume.
void PlayLogoSting();

/// For every gameplay scene: an object with the hub and all its sounds, and the tunnel's handler. It also sets the
/// buses from the save record.
SceneObject& AddSoundHub();

/// For the hotel, beside the hub: doors, finished steps, the desk bell, and a level's win and loss.
SceneObject& AddLevelSound();

/// For the main menu: its music, clicks, fanfares and garage sounds. It also sets the buses from the save record.
SceneObject& AddMenuSound();

/// Ties two 0..1 sliders to the volumes. `host` should always be active, or the in-play one misses the resume.
void AddMenuVolumeControl(SceneObject& host, Slider& music, Slider& effects);
void AddPlayVolumeControl(SceneObject& host, Slider& music, Slider& effects);

/// Gives a car its engine, tyres, wind, crashes and scrapes, and its backfires and nitro if it has an exhaust or a
/// tank. Call it once the controller, the wheels and those are there.
void AddCarSound(SceneObject& car, RES2SoundVersion engine);

/// Gives a police car a siren, with the PoliceSoundsManeger that starts and stops it.
void AddSiren(SceneObject& car);

/// A trigger for one end of a tunnel. It should be thin, and span the whole mouth.
SceneObject& AddTunnelMouth(SceneObject& parent, const Vec3& localCenter, const Vec3& size);

/// `foot` is an animated joint that stays above the ground. Set the result's `setpDistance` so that the joint rises
/// above it in a stride and stands at less than half of it.
FootSteps& AddFootSteps(SceneObject& foot);
