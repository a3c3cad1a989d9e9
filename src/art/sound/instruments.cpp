/*
 * Holds the instruments and plays notes on them. Each instrument pairs a plain function, which
 * adds a note to a silent buffer, with a release time. Render makes that buffer and fades its end,
 * PlayNote mixes it into the caller's samples, and Play walks through a Run of named notes.
 * Melodic voices share one scheme: oscillators, often a moving filter, then an envelope closed by
 * Gate once the key is let go. Drums are built from strokes or noise and ignore both pitch and
 * hold.
 */
#include "art/sound/instruments.hpp"

#include "art/sound/gestures.hpp"
#include "art/sound/notation.hpp"

namespace synth {
namespace {

/// 1 while the key is held, then a decay.
float Gate(float t, float hold, float decay) { return t < hold ? 1.0f : Decay(t - hold, decay); }

/// The pitch factor of a vibrato that sets in once the note has settled, as a singer's does.
float Vibrato(float t) { return 1.0f + 0.005f * Rise(t - 0.18f, 0.3f) * SineOf(5.4f * t); }

/// Saws a little out of tune with one another, which beat like several players.
class Ensemble {
public:
    // The spread is a share of the pitch. At 440 Hz a spread of 0.005 puts the saws at 437.8, 440
    // and 441.8 Hz. The sides are unequal, so the two beat against the centre at different rates.
    explicit Ensemble(float spread) : spread(spread) {}

    float Next(float hz) {
        return (centre.Saw(hz) + flat.Saw(hz * (1.0f - spread)) + sharp.Saw(hz * (1.0f + 0.83f * spread))) / 2.0f;
    }

private:
    float spread;
    // The differing arguments keep the three saws from starting in step.
    Oscillator centre{0.5f};
    Oscillator flat{0.21f};
    Oscillator sharp{0.67f};
};

void PlayPad(Samples out, float hz, float hold) {
    Ensemble saws(0.005f);
    Filter warmth(1100.0f + hz * 1.5f);
    Add(out, [&](float t) { return warmth.Low(saws.Next(hz)) * Rise(t, 0.25f) * Gate(t, hold, 0.2f); });
}

void PlayKeys(Samples out, float hz, float hold) {
    Oscillator carrier;
    Oscillator body;
    Oscillator tine;
    Add(out, [&](float t) {
        // Bends the carrier's phase instead of being heard itself. The depth falls from 0.28
        // towards 0.08, so a note starts bright and mellows as it rings.
        const float bark = (0.08f + 0.2f * Decay(t, 0.3f)) * body.Sine(hz);
        const float ping = 0.03f * Decay(t, 0.04f) * tine.Sine(hz * 11.0f);
        return carrier.Sine(hz, bark + ping) * Strike(t, 0.003f, 1.1f) * Gate(t, hold, 0.06f);
    });
}

void PlayPluck(Samples out, float hz, float hold) {
    Oscillator string;
    Filter tone(hz, 1.4f);
    Add(out, [&](float t) {
        // The cutoff drops from 4500 Hz above its resting place within a few hundredths of a
        // second, which makes the pluck. The resting place follows the pitch, so high notes are
        // not muffled.
        tone.Tune(hz * 1.5f + 4500.0f * Decay(t, 0.05f));
        return tone.Low(string.Pulse(hz, 0.3f)) * Strike(t, 0.002f, 0.2f) * Gate(t, hold, 0.04f);
    });
}

void PlayLead(Samples out, float hz, float hold) {
    Ensemble saws(0.003f);
    Oscillator core;
    Filter tone(hz, 1.1f);
    Add(out, [&](float t) {
        const float sung = hz * Vibrato(t);
        // Follows the written pitch and not the sung one, so the vibrato moves the notes against a
        // steady filter.
        tone.Tune(hz * 3.0f + 600.0f + 2600.0f * Decay(t, 0.25f));
        const float level = Rise(t, 0.008f) * (0.7f + 0.3f * Decay(t, 0.15f)) * Gate(t, hold, 0.05f);
        return tone.Low(0.7f * saws.Next(sung) + 0.4f * core.Pulse(sung)) * level;
    });
}

void PlayFlute(Samples out, float hz, float hold) {
    Oscillator carrier;
    Oscillator colour;
    Noise noise(3);
    Filter breath(hz * 2.0f, 4.0f);
    Add(out, [&](float t) {
        const float sung = hz * Vibrato(t);
        // A modulator at twice the carrier adds odd harmonics alone, which gives a hollow tone. It
        // takes the sung pitch as well, so the ratio holds through the vibrato.
        const float tone = carrier.Sine(sung, (0.09f + 0.08f * Decay(t, 0.1f)) * colour.Sine(sung * 2.0f));
        return (tone + 0.25f * breath.Band(noise.Next())) * Strike(t, 0.025f, 2.5f) * Gate(t, hold, 0.06f);
    });
}

void PlayBrass(Samples out, float hz, float hold) {
    Ensemble saws(0.004f);
    Filter lips(hz);
    Add(out, [&](float t) {
        // Opens over 0.04 seconds while the loudness takes 0.012, so the brightness blooms just
        // after the attack.
        lips.Tune(hz * 2.0f + 3800.0f * Strike(t, 0.04f, 0.45f));
        return lips.Low(saws.Next(hz)) * Strike(t, 0.012f, 1.6f) * Gate(t, hold, 0.07f);
    });
}

void PlayBell(Samples out, float hz, float hold) {
    Oscillator fundamental;
    Oscillator octave;
    Oscillator shimmer;
    Add(out, [&](float t) {
        // The upper partials are slightly off whole multiples, as in struck metal, and they fade
        // before the fundamental does.
        const float overtones =
            0.35f * Decay(t, 0.25f) * octave.Sine(hz * 2.003f) + 0.2f * Decay(t, 0.07f) * shimmer.Sine(hz * 4.19f);
        return (fundamental.Sine(hz) + overtones) * Strike(t, 0.002f, 0.7f) * Gate(t, hold, 0.2f);
    });
}

void PlayMallet(Samples out, float hz, float hold) {
    Oscillator bar;
    Oscillator knock;
    Add(out, [&](float t) {
        const float tone = bar.Sine(hz) + 0.45f * Decay(t, 0.018f) * knock.Sine(hz * 3.98f);
        return tone * Strike(t, 0.001f, 0.16f) * Gate(t, hold, 0.04f);
    });
}

void PlayRoundBass(Samples out, float hz, float hold) {
    Oscillator carrier;
    Oscillator growl;
    Add(out, [&](float t) {
        const float tone = carrier.Sine(hz, (0.13f + 0.22f * Decay(t, 0.09f)) * growl.Sine(hz));
        return tone * Strike(t, 0.005f, 1.2f) * Gate(t, hold, 0.02f);
    });
}

void PlaySawBass(Samples out, float hz, float hold) {
    Oscillator saw(0.5f);
    Oscillator sub;
    Filter tone(hz, 1.3f);
    Add(out, [&](float t) {
        // A fixed sweep, from 1820 down to 320 Hz whatever the note. The sine below bypasses the
        // filter and keeps the weight.
        tone.Tune(320.0f + 1500.0f * Decay(t, 0.06f));
        return (0.8f * tone.Low(saw.Saw(hz)) + 0.4f * sub.Sine(hz)) * Rise(t, 0.003f) * Gate(t, hold, 0.015f);
    });
}

void PlayKick(Samples out, float, float) {
    Play(out, Thump{.fromHz = 190.0f, .toHz = 50.0f, .decay = 0.075f});
    Play(out, Burst{.hz = 2600.0f, .decay = 0.004f, .gain = 0.3f});
    // Reaches both strokes at once, so the click and the thump are driven as a single sound.
    Saturate(out, 1.5f);
}

void PlaySnare(Samples out, float, float) {
    Play(out, Thump{.fromHz = 290.0f, .toHz = 185.0f, .decay = 0.04f, .gain = 0.7f});
    Play(out, Burst{.hz = 1700.0f, .decay = 0.045f, .gain = 0.6f});
    // Starts 8 ms late, so the bright rattle follows the blow.
    Play(out, Burst{.at = 0.008f, .hz = 5200.0f, .decay = 0.06f, .gain = 0.45f});
}

void PlayRim(Samples out, float, float) {
    Play(out, Ring{.hz = 480.0f, .decay = 0.018f});
    Play(out, Burst{.hz = 2400.0f, .decay = 0.012f, .gain = 0.5f});
}

void PlayMetal(Samples out, float lowestHz, float decay) {
    Noise noise(11);
    Oscillator first;
    Oscillator second;
    Filter thin(lowestHz);
    Filter smooth(12000.0f);
    Add(out, [&](float t) {
        // Multiplying the pulses yields sums and differences of their harmonics, a dense clang in
        // no key. The lowest pair, 258 and 1432 Hz, lies below the cutoffs used here, so mainly
        // the upper clutter gets through.
        const float clang = first.Pulse(587.0f) * second.Pulse(845.0f);
        return smooth.Low(thin.High(noise.Next() + clang)) * Strike(t, 0.001f, decay);
    });
}

}  // namespace

// The second figure is the release. It should span several of the decays given to Gate, or the
// tail is cut short by the fade: here 0.9 seconds hold four and a half decays of 0.2.
const Instrument kPad{PlayPad, 0.9f};
const Instrument kKeys{PlayKeys, 0.3f};
const Instrument kPluck{PlayPluck, 0.2f};
const Instrument kLead{PlayLead, 0.25f};
const Instrument kFlute{PlayFlute, 0.3f};
const Instrument kBrass{PlayBrass, 0.35f};
const Instrument kBell{PlayBell, 1.0f};
const Instrument kMallet{PlayMallet, 0.2f};
const Instrument kRoundBass{PlayRoundBass, 0.1f};
const Instrument kSawBass{PlaySawBass, 0.08f};
const Instrument kKick{PlayKick, 0.4f};
const Instrument kSnare{PlaySnare, 0.35f};
const Instrument kRim{PlayRim, 0.12f};
// These lambdas must not capture anything, or they would no longer convert to the plain function
// pointer.
const Instrument kClosedHat{[](Samples out, float, float) { PlayMetal(out, 7000.0f, 0.018f); }, 0.1f};
const Instrument kOpenHat{[](Samples out, float, float) { PlayMetal(out, 6000.0f, 0.08f); }, 0.35f};
const Instrument kCymbal{[](Samples out, float, float) { PlayMetal(out, 3800.0f, 0.5f); }, 2.2f};

std::vector<float> Instrument::Render(float pitch, float hold) const {
    // A pad held for 0.1 seconds takes 0.1 + 0.9 = 1 second. The buffer starts at zero, as the
    // players only add to it.
    std::vector<float> note(audio::FramesIn(hold + release));
    play(note, PitchToHz(pitch), hold);
    // Takes less than a third of the release, so the held part of the note is left alone.
    FadeOut(note, release * 0.3f);
    return note;
}

void PlayNote(Samples out, const Instrument& instrument, float at, float pitch, float hold, float gain) {
    // Rendered apart and then mixed, because the kick saturates its whole buffer and the fade
    // would also act on whatever already sounds at that place.
    const std::vector<float> note = instrument.Render(pitch, hold);
    const Samples place = Slice(out, at, hold + instrument.release);
    for (std::size_t i = 0; i < place.size(); ++i) place[i] += gain * note[i];
}

void Play(Samples out, const Instrument& instrument, const Run& run) {
    float at = run.at;
    for (const std::string_view name : Words(run.notes)) {
        PlayNote(out, instrument, at, static_cast<float>(ParsePitch(name)), run.hold, run.gain);
        // A gap of 0 leaves the start where it was, so the notes stack into a chord.
        at += run.gap;
    }
}

}  // namespace synth
