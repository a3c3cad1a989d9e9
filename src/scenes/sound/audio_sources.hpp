#pragma once

#include "engine/audio/audio_source.hpp"
#include "kits/sound/event_reference.hpp"

/// Adds an audio source that sounds like one of the bank's simple events, with its clip, volume, looping and range, and
/// that follows the volume of the event's bus. With an unset event it has no clip.
AudioSource& AddAudioSource(SceneObject& object, sound::EventReference event);

/// The takes or the rungs of such an event, for a component that picks clips itself.
List<ClipPtr> ClipsOf(sound::EventReference event);
