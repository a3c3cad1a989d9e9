#pragma once

#include "art/sound/synth.hpp"

#include <string_view>

namespace synth {

/// Turns a note into samples. The songs and the short tunes of the screens share these, and so sound related.
struct Instrument {
    void (*play)(Samples out, float hz, float hold);
    float release;  ///< Seconds that a note sounds on after it is let go.

    std::vector<float> Render(float pitch, float hold) const;
};

extern const Instrument kPad;        ///< Slow, wide strings.
extern const Instrument kKeys;       ///< An electric piano.
extern const Instrument kPluck;      ///< Short and bright, for arpeggios.
extern const Instrument kLead;       ///< A singing synthesiser.
extern const Instrument kFlute;      ///< A soft, round lead.
extern const Instrument kBrass;      ///< Stabs and fanfares.
extern const Instrument kBell;       ///< Glassy, with a long ring.
extern const Instrument kMallet;     ///< Wooden and short.
extern const Instrument kRoundBass;  ///< Warm and deep.
extern const Instrument kSawBass;    ///< Punchy and driving.

/// Drums ignore the pitch.
extern const Instrument kKick;
extern const Instrument kSnare;
extern const Instrument kRim;
extern const Instrument kClosedHat;
extern const Instrument kOpenHat;
extern const Instrument kCymbal;

/// Adds one note to a buffer, `at` seconds in.
void PlayNote(Samples out, const Instrument& instrument, float at, float pitch, float hold, float gain = 1.0f);

/// Plays notes such as "C5 E5 G5" one after another, `gap` seconds apart; with a gap of 0 they are a chord.
struct Run {
    std::string_view notes;
    float at = 0.0f;
    float gap = 0.08f;
    float hold = 0.1f;
    float gain = 1.0f;
};
void Play(Samples out, const Instrument& instrument, const Run& run);

}  // namespace synth
