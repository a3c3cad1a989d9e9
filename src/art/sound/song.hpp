#pragma once

#include "art/sound/instruments.hpp"

#include <string_view>
#include <vector>

namespace synth {

/// An instrument at its place in the mix.
struct Player {
    const Instrument* instrument = nullptr;
    float gain = 0.1f;
    float pan = 0.0f;    ///< -1 (left) to 1 (right).
    float width = 0.0f;  ///< How far successive notes alternate around `pan`.
    float hall = 0.0f;   ///< Share sent to the reverb.
    float echo = 0.0f;   ///< Share sent to the delay, which repeats in time with the song.
};

/// Who plays a song.
struct Band {
    Player pad;
    Player chords;
    Player arpeggio;
    Player bass;
    Player lead;
    Player chorusLead;
    float drums = 1.0f;  ///< Gain of the whole kit.
};

/// Drum patterns, a character a step and repeated as needed: 'x' is a hit, 'o' a soft one, '.' a rest.
struct Beat {
    std::string_view kick = {};
    std::string_view snare = {};
    std::string_view rim = {};
    std::string_view closedHat = {};
    std::string_view openHat = {};
};

/// A verse, a chorus or the like. Patterns have a character a step and repeat: '.' is a rest and '-' holds the note
/// before. Whoever has no pattern is silent.
struct Section {
    std::string_view chords;         ///< One a bar; they set the section's length.
    std::string_view pad = {};       ///< 'x' plays the chord.
    std::string_view comping = {};   ///< The same, for `Band::chords`.
    std::string_view arpeggio = {};  ///< Digits count up the chord's notes, from 0.
    std::string_view bass = {};      ///< '1' is the root, '3' the third, '5' the fifth and '8' the octave.
    Beat beat = {};
    std::string_view tune = {};  ///< See `ParseTune`.
    bool chorus = false;         ///< Opens with a cymbal, and gives the tune to `Band::chorusLead`.
    bool fill = false;           ///< Ends with a snare roll.
};

struct Song {
    float tempo = 110.0f;  ///< Beats a minute.
    float swing = 0.0f;    ///< Share of a step by which every second one is late.
    Band band;
    std::vector<Section> sections;
    bool repeats = false;  ///< Written to be looped: the clip ends on its last bar line, with no time to ring out.
};

/// One note of a song, as it is played.
struct ScoreNote {
    double start;  ///< Seconds.
    float hold;    ///< Seconds.
    float pitch;
    Player player;
};

/// Every note of the song, in order of time.
std::vector<ScoreNote> Arrange(const Song& song);
/// Seconds from the first bar line to the last.
double WrittenLength(const Song& song);
/// Seconds a sixteenth note.
double StepTime(const Song& song);

/// A clip that plays the song as it is heard, holding only the notes that are sounding.
ClipPtr Perform(Song song);

}  // namespace synth
