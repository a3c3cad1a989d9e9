/*
 * Renders the basic strokes by adding them to the caller's buffer, so strokes can overlap freely.
 * Thump and Ring are made of sines, Burst and Sweep of filtered noise, and Debris scatters many
 * small Rings. Noise seeds come from the stroke's own figures, so the same stroke sounds the same
 * each time it is rendered.
 */
#include "art/sound/gestures.hpp"

namespace synth {
namespace {

constexpr float kDecaysToSilence = 8.0f;  // By then a stroke is 70 dB down.
constexpr float kSharpAttack = 0.0008f;   // Seconds.

Noise NoiseFor(float at, float hz) { return Noise(static_cast<std::uint32_t>(at * kRate + hz)); }

/// A narrow band holds less of the noise's power; this makes bands of any width about equally loud.
float BandGain(float hz, float resonance) { return 0.35f * std::sqrt(kRate * resonance / hz); }

}  // namespace

void Play(Samples out, const Thump& thump) {
    Oscillator tone;
    Add(Slice(out, thump.at, thump.decay * kDecaysToSilence), [&](float t) {
        // Starts at fromHz and settles on toHz. The pitch falls in about a third of the time that
        // the loudness takes, so the blow ends on a steady low tone.
        const float hz = thump.toHz + (thump.fromHz - thump.toHz) * Decay(t, thump.decay * 0.35f);
        return thump.gain * tone.Sine(hz) * Strike(t, kSharpAttack, thump.decay);
    });
}

void Play(Samples out, const Burst& burst) {
    Noise noise = NoiseFor(burst.at, burst.hz);
    Filter band(burst.hz, burst.resonance);
    const float gain = burst.gain * BandGain(burst.hz, burst.resonance);
    Add(Slice(out, burst.at, burst.decay * kDecaysToSilence),
        [&](float t) { return gain * band.Band(noise.Next()) * Strike(t, kSharpAttack, burst.decay); });
}

void Play(Samples out, const Sweep& sweep) {
    Noise noise = NoiseFor(sweep.at, sweep.fromHz);
    Filter band(sweep.fromHz, sweep.resonance);
    Add(Slice(out, sweep.at, sweep.length), [&](float t) {
        const float hz = Glide(sweep.fromHz, sweep.toHz, t / sweep.length);
        // Worked out for each sample, since the band widens as it climbs: at four times the pitch
        // BandGain is halved.
        const float level = sweep.gain * BandGain(hz, sweep.resonance) * Swell(t, sweep.peak, sweep.length);
        return level * band.Tune(hz).Band(noise.Next());
    });
}

void Play(Samples out, const Ring& ring) {
    constexpr float kHighestHz = 16000.0f;
    for (const float ratio : {1.0f, 1.59f, 2.32f, 2.76f, 4.25f, 5.4f}) {
        // The ratios ascend, so the first one too high ends the ring. At 6000 Hz, 1, 1.59 and 2.32
        // sound, and 2.76 would be 16560 Hz.
        if (ring.hz * ratio > kHighestHz) return;
        const float weight = 1.0f / std::sqrt(ratio);
        const float decay = ring.decay * weight;
        Oscillator tone;
        Add(Slice(out, ring.at, decay * kDecaysToSilence), [&](float t) {
            return 0.4f * ring.gain * weight * tone.Sine(ring.hz * ratio) * Strike(t, kSharpAttack, decay);
        });
    }
}

void Play(Samples out, const Debris& debris) {
    Noise chance(debris.seed);
    for (int piece = 0; piece < debris.pieces; ++piece) {
        const float lateness = chance.Between(0.0f, 1.0f);
        // Squaring crowds the pieces towards the start: a lateness of 0.5 lands a quarter of the
        // way in, at 0.6 of the gain. Braced values are evaluated in order, so a seed fixes the
        // whole scatter.
        Play(out, Ring{.at = debris.at + debris.length * lateness * lateness,
                       .hz = chance.Between(debris.lowHz, debris.highHz),
                       .decay = debris.decay,
                       .gain = debris.gain * (1.0f - 0.8f * lateness) * chance.Between(0.4f, 1.0f)});
    }
}

}  // namespace synth
