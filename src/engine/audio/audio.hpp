#pragma once

#include "engine/audio/audio_clip.hpp"

#include <cstdint>
#include <string>

/// The sound of the whole run. It goes nowhere, at next to no cost, until a sound card is opened or a recording begun.
namespace audio {

/// Plays through the default sound card until the run ends. False if there is none; the game then goes on in silence.
bool OpenSoundCard();

/// From the next frame on, mixes into memory in place of any sound card. What is already playing is heard from where
/// it has got to. Throws when nothing can be mixed on this system.
void StartRecording();
/// The mix of the frames since StartRecording, at kSampleRate, left and right in turn.
std::vector<int16_t> StopRecording();
/// Stores a recording. Throws, naming the file, when it cannot be written.
void WriteWav(const std::string& path, std::span<const int16_t> stereo);

/// Has the clip's samples made in the background, if a sound card is open, so that its first play starts on time.
void Prepare(const ClipPtr& clip);

/// Holds every AudioSource where it is. Other voices play on.
void SetPaused(bool paused);
bool IsPaused();
/// Scales every AudioSource, 0..1.
void SetVolume(float volume);
float Volume();

}  // namespace audio
