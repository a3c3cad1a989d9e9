#pragma once

#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

/// The parts that every sound is made of. Times are seconds, frequencies hertz, phases turns (0..1).
namespace synth {

using Samples = std::span<float>;

inline constexpr float kRate = audio::kSampleRate;
inline constexpr float kTick = 1.0f / kRate;  ///< Seconds a sample.

/// White noise in -1..1 from its own seed, so that making a sound never draws from the game's random numbers.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state((seed * 2654435761u + 0x9E3779B9u) | 1u) {}

    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(static_cast<std::int32_t>(state)) * 0x1p-31f;
    }
    float Between(float low, float high) { return low + (high - low) * (0.5f + 0.5f * Next()); }

private:
    std::uint32_t state;
};

/// A smooth random wander in -1..1: gusts, swells and wobbles.
class Drift {
public:
    Drift(std::uint32_t seed, float turnsPerSecond) : noise(seed), step(turnsPerSecond * kTick), to(noise.Next()) {}

    float Next() {
        progress += step;
        if (progress >= 1.0f) {
            progress -= 1.0f;
            from = to;
            to = noise.Next();
        }
        return from + (to - from) * progress * progress * (3.0f - 2.0f * progress);
    }

private:
    Noise noise;
    float step;
    float from = 0.0f;
    float to;
    float progress = 0.0f;
};

inline float SineOf(float phase) { return std::sin(2.0f * std::numbers::pi_v<float> * phase); }

/// Each call gives one sample and moves on, so the pitch may change freely.
class Oscillator {
public:
    explicit Oscillator(float phase = 0.0f) : phase(phase) {}

    /// `shift` is added to the phase, for frequency modulation.
    float Sine(float hz, float shift = 0.0f) { return SineOf(Advance(hz) + shift); }
    float Saw(float hz) { return SawAt(Advance(hz), hz); }
    float Pulse(float hz, float width = 0.5f) {
        const float at = Advance(hz);
        const float later = at + width;
        return SawAt(at, hz) - SawAt(later - std::floor(later), hz);
    }

private:
    float Advance(float hz) {
        const auto at = static_cast<float>(phase);
        phase += static_cast<double>(hz) / audio::kSampleRate;
        if (phase >= 1.0) phase -= 1.0;
        return at;
    }
    /// The jump is rounded over two samples, which keeps its overtones from folding back as a whine.
    static float SawAt(float at, float hz) {
        const float step = hz * kTick;
        const float after = std::max(0.0f, 1.0f - at / step);
        const float before = std::max(0.0f, 1.0f - (1.0f - at) / step);
        return 2.0f * at - 1.0f + after * after - before * before;
    }

    double phase;
};

/// A two-pole state-variable filter, which stays stable while it is swept. Use one output per instance.
class Filter {
public:
    static constexpr float kFlat = 0.707f;  ///< The resonance at which there is no peak.

    explicit Filter(float hz = 1000.0f, float resonance = kFlat) : damping(1.0f / resonance) { Tune(hz); }

    Filter& Tune(float hz);

    float Low(float input) { return Step(input).low; }
    float Band(float input) { return Step(input).band; }  ///< With a gain of 1 at its centre.
    float High(float input) {
        const Outputs outputs = Step(input);
        return input - outputs.band - outputs.low;
    }

private:
    struct Outputs {
        float low;
        float band;
    };

    Outputs Step(float input) {
        const float band = scale * (first + warp * (input - second));
        const float low = second + warp * band;
        first = 2.0f * band - first;
        second = 2.0f * low - second;
        return {low, band * damping};
    }

    float damping;
    float warp = 0.0f;
    float scale = 0.0f;
    float first = 0.0f;
    float second = 0.0f;
};

class DelayLine {
public:
    explicit DelayLine(float seconds) : memory(std::max<std::size_t>(1, audio::FramesIn(seconds))) {}

    float Read() const { return memory[cursor]; }  ///< What was written one delay ago.
    void Write(float sample) {
        memory[cursor] = sample;
        if (++cursor == memory.size()) cursor = 0;
    }

private:
    std::vector<float> memory;
    std::size_t cursor = 0;
};

struct Stereo {
    float left = 0.0f;
    float right = 0.0f;

    void Add(Stereo other, float gain) {
        left += other.left * gain;
        right += other.right * gain;
    }
};

/// The two gains that place a sound from -1 (left) to 1 (right) at constant power.
Stereo Pan(float position);

/// A hall: eight delay lines that feed one another, losing their treble as they go.
class Reverb {
public:
    explicit Reverb(float decaySeconds);

    Stereo Process(float input);  ///< The reflections only.

private:
    struct Path {
        DelayLine line;
        float feedback;
        float dulled = 0.0f;
    };

    std::vector<Path> paths;
};

/// Falls from 1 by a factor of e in each `time`.
inline float Decay(float t, float time) { return std::exp(-t / time); }

/// Rises from 0 to 1 in `time` and stays there.
inline float Rise(float t, float time) { return std::clamp(t / time, 0.0f, 1.0f); }

inline float Strike(float t, float attack, float decay) { return Rise(t, attack) * Decay(t, decay); }

/// Swells from 0 to 1 at `peak`, and is back at 0 at `end`.
inline float Swell(float t, float peak, float end) {
    const float level = t < peak ? t / peak : std::max(0.0f, (end - t) / (end - peak));
    return level * level;
}

/// Moves from one frequency to another by equal musical steps.
inline float Glide(float fromHz, float toHz, float progress) { return fromHz * std::pow(toHz / fromHz, progress); }

/// Pitches count semitones, with 60 as middle C.
inline float PitchToHz(float pitch) { return 440.0f * std::exp2((pitch - 69.0f) / 12.0f); }

/// Adds `sampleAt(t)` to every sample, with t counted from the first.
template <class Function>
void Add(Samples out, Function sampleAt) {
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += sampleAt(static_cast<float>(i) * kTick);
}

/// The stretch of `out` that begins at `start`, cut short where `out` ends.
Samples Slice(Samples out, float start, float seconds);

/// Brings the last moments down to silence.
void FadeOut(Samples out, float seconds);
/// Scales so that the loudest sample is `peak`.
void Normalise(Samples out, float peak);
/// Rounds the peaks off, which thickens the sound; a `drive` of 1 is gentle.
void Saturate(Samples out, float drive);
/// Mixes in the reflections of a room.
void AddRoom(Samples out, float decaySeconds, float amount);

/// A clip that plays once: what `make` writes, at full level, with no offset and no click at either end.
ClipPtr OneShot(float seconds, AudioClip::Maker make);
/// A clip that repeats without a seam. `make` is given somewhat more than `seconds` to fill; steady tones in it should
/// fit the length a whole number of times.
ClipPtr Loop(double seconds, AudioClip::Maker make);

}  // namespace synth
