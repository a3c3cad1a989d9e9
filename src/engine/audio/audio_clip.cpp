/*
 * Turns lengths into sample counts and runs a clip's recipe, which is either a maker or an opener;
 * calling the one it lacks throws.
 */
#include "engine/audio/audio_clip.hpp"

#include <cmath>
#include <utility>

std::size_t audio::FramesIn(double seconds) {
    // Rounds to the nearest sample: 0.01 s gives 441.
    return seconds > 0.0 ? static_cast<std::size_t>(std::llround(seconds * kSampleRate)) : 0;
}

AudioClip::AudioClip(double seconds, Maker maker) : seconds(seconds), maker(std::move(maker)) {}

AudioClip::AudioClip(double seconds, Opener opener) : seconds(seconds), opener(std::move(opener)) {}

std::vector<float> AudioClip::MakeSamples() const {
    std::vector<float> samples(audio::FramesIn(seconds));
    maker(samples);
    return samples;
}

std::unique_ptr<AudioStream> AudioClip::OpenStream(double startSeconds, bool loop) const {
    return opener(startSeconds, loop);
}
