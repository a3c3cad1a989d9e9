#pragma once

#include <string_view>
#include <vector>

/// Reads the text that tunes are written in. A mistake in it throws `std::invalid_argument`, quoting the word.
namespace synth {

inline constexpr int kOctave = 12;       ///< Semitones.
inline constexpr int kStepsPerBar = 16;  ///< Everything is written in sixteenth notes, four beats to the bar.

std::vector<std::string_view> Words(std::string_view text);

/// "C4" is 60; "F#3" and "Bb5" are sharp and flat.
int ParsePitch(std::string_view name);

struct Chord {
    int root = 0;                ///< Semitones above C.
    std::vector<int> intervals;  ///< Semitones above the root, beginning with 0.
};

/// A root followed by nothing, "m", "7", "m7", "maj7", "m9", "maj9" or "sus".
Chord ParseChord(std::string_view name);

struct TuneNote {
    int step;
    int length;  ///< Steps.
    int pitch;
};

/// Notes with their lengths in steps, such as "E5:6 D5:2 -:8 |". A dash is a rest, and a bar line must fall on a bar.
std::vector<TuneNote> ParseTune(std::string_view text);

}  // namespace synth
