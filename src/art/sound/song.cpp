/*
 * Works out who plays what and when, giving a flat list of timed notes. Arrange takes the sections
 * in order and lets an Arranger write each one, part by part, at its first step in the song.
 * Patterns become hits, hits take their pitches from the chord of their bar, and all parts end in
 * WriteNote, which turns steps into seconds. Each part starts again at the section's first step,
 * so the list is sorted by time once all is written.
 */
#include "art/sound/song.hpp"

#include "art/sound/notation.hpp"

#include <utility>

namespace synth {
namespace {

constexpr int kLowestChordPitch = 55;     // G3: chords stay within the octave above, so that their notes move little.
constexpr int kLowestArpeggioPitch = 62;  // D4.
constexpr int kLowestBassPitch = 33;      // A1.
constexpr float kLegato = 0.9f;           // The share of its length that a note is held for.
constexpr float kSoftHit = 0.5f;

const Player kKickPlayer{.instrument = &kKick, .gain = 0.42f};
const Player kSnarePlayer{.instrument = &kSnare, .gain = 0.26f, .hall = 0.25f};
const Player kRimPlayer{.instrument = &kRim, .gain = 0.15f, .pan = -0.2f, .hall = 0.3f};
const Player kClosedHatPlayer{.instrument = &kClosedHat, .gain = 0.11f, .pan = 0.3f};
const Player kOpenHatPlayer{.instrument = &kOpenHat, .gain = 0.08f, .pan = 0.3f, .hall = 0.1f};
const Player kCymbalPlayer{.instrument = &kCymbal, .gain = 0.1f, .pan = -0.3f, .hall = 0.3f};

// One bar for each chord: "Am F C G" is 64 steps.
int StepsIn(const Section& section) { return kStepsPerBar * static_cast<int>(Words(section.chords).size()); }

/// The lowest pitch of that name that is not below `lowest`.
int Above(int lowest, int semitone) { return lowest + ((semitone - lowest) % kOctave + kOctave) % kOctave; }

// Moves each note on its own into the octave from the lowest pitch, then sorts, so chords come out
// inverted as needed. Am from 55 is A 57, C 60 and E 64. Sorting is also what makes arpeggio
// digits climb.
std::vector<int> Voicing(const Chord& chord, int lowest) {
    // In a five-note chord the root would only blur the rest, and the bass has it anyway.
    const std::size_t first = chord.intervals.size() > 4 ? 1 : 0;
    std::vector<int> pitches;
    for (std::size_t i = first; i < chord.intervals.size(); ++i) {
        pitches.push_back(Above(lowest, chord.root + chord.intervals[i]));
    }
    std::ranges::sort(pitches);
    return pitches;
}

// The root lies from 33 to 44, and a G is 43, its octave 55. The third and fifth are the chord's
// second and third intervals, so '3' in a "sus" chord gives the fourth. Any other mark falls back
// to the root.
int BassPitch(const Chord& chord, char degree) {
    const int root = Above(kLowestBassPitch, chord.root);
    if (degree == '3') return root + chord.intervals[1];
    if (degree == '5') return root + chord.intervals[2];
    return degree == '8' ? root + kOctave : root;
}

int ArpeggioPitch(const Chord& chord, char digit) {
    const std::vector<int> pitches = Voicing(chord, kLowestArpeggioPitch);
    const auto index = static_cast<std::size_t>(digit - '0');
    // Digits beyond the chord's notes start again an octave higher. Am from 62 is 64, 69 and 72,
    // so '3' is index 0 plus an octave, 76.
    return pitches[index % pitches.size()] + kOctave * static_cast<int>(index / pitches.size());
}

/// Writes one section's notes into the score.
class Arranger {
public:
    Arranger(const Song& song, const Section& section, int firstStep, std::vector<ScoreNote>& score)
        : song(song), section(section), firstStep(firstStep), steps(StepsIn(section)), score(score) {
        for (const std::string_view name : Words(section.chords)) chords.push_back(ParseChord(name));
    }

    void Write() {
        const Band& band = song.band;
        WriteChords(band.pad, section.pad);
        WriteChords(band.chords, section.comping);
        WriteLine(band.arpeggio, section.arpeggio, ArpeggioPitch);
        WriteLine(band.bass, section.bass, BassPitch);
        // The tune has steps of its own and is not cut to the section, so its bars should match
        // the chords.
        for (const TuneNote& note : ParseTune(section.tune)) {
            WriteNote(section.chorus ? band.chorusLead : band.lead, note.step, note.length, note.pitch);
        }
        WriteDrums();
    }

private:
    struct Hit {
        int step;
        int length;
        char mark;
    };

    // Repeats the pattern to the end of the section and joins dashes to the hit before them.
    // "x-.x" gives a hit of two steps at 0 and one of a single step at 3, and then again from step
    // 4. An empty pattern ends the loop before the remainder would divide by zero.
    std::vector<Hit> Hits(std::string_view pattern) const {
        std::vector<Hit> hits;
        for (int step = 0; step < steps && !pattern.empty(); ++step) {
            const char mark = pattern[static_cast<std::size_t>(step) % pattern.size()];
            if (mark == '-' && !hits.empty()) {
                ++hits.back().length;
            } else if (mark != '.') {
                hits.push_back({step, 1, mark});
            }
        }
        return hits;
    }

    // Steps 0 to 15 take the first chord and 16 to 31 the second. A hit held over the bar line
    // keeps the chord it began with.
    const Chord& ChordAt(int step) const { return chords[static_cast<std::size_t>(step / kStepsPerBar)]; }

    void WriteChords(const Player& player, std::string_view pattern) {
        for (const Hit& hit : Hits(pattern)) {
            for (const int pitch : Voicing(ChordAt(hit.step), kLowestChordPitch)) {
                WriteNote(player, hit.step, hit.length, pitch);
            }
        }
    }

    void WriteLine(const Player& player, std::string_view pattern, int (*pitchOf)(const Chord&, char)) {
        for (const Hit& hit : Hits(pattern)) {
            WriteNote(player, hit.step, hit.length, pitchOf(ChordAt(hit.step), hit.mark));
        }
    }

    void WriteDrums() {
        const Beat& beat = section.beat;
        for (const auto& [player, pattern] : {std::pair{kKickPlayer, beat.kick},
                                              {kSnarePlayer, beat.snare},
                                              {kRimPlayer, beat.rim},
                                              {kClosedHatPlayer, beat.closedHat},
                                              {kOpenHatPlayer, beat.openHat}}) {
            for (const Hit& hit : Hits(pattern)) WriteHit(player, hit.step, hit.mark == 'o' ? kSoftHit : 1.0f);
        }
        if (section.chorus) WriteHit(kCymbalPlayer, 0, 1.0f);
        if (!section.fill) return;
        // The roll is added to the section's own beat. In its last bar it strikes steps 10, 11,
        // 13, 14 and 15, growing louder, and leaves out 12, where a snare pattern such as
        // "....x..." already has a hit.
        for (const auto& [stepsLeft, force] : {std::pair{6, 0.35f}, {5, 0.4f}, {3, 0.55f}, {2, 0.7f}, {1, 0.85f}}) {
            WriteHit(kSnarePlayer, steps - stepsLeft, force);
        }
    }

    void WriteHit(Player drum, int step, float force) {
        // The drum is a copy, so its gain can be scaled. A soft kick with the kit at 0.85 plays at
        // 0.42 * 0.5 * 0.85, about 0.18.
        drum.gain *= force * song.band.drums;
        WriteNote(drum, step, 0, 0);
    }

    void WriteNote(Player player, int step, int length, int pitch) {
        // The count of notes written so far picks the side, so the notes of one chord spread out:
        // a triad with a width of 0.4 gets 0.4, -0.4 and 0.4, or the reverse. A width of 0 leaves
        // the pan alone.
        player.pan += score.size() % 2 == 0 ? player.width : -player.width;
        // Sections are whole bars, so a step that is odd here is odd in the song as well.
        const double lateness = step % 2 == 1 ? song.swing : 0.0f;
        // Swing moves the start but not the hold. At 90 beats a minute with a swing of 0.28, step
        // 7 starts at 7.28 / 6, about 1.21 seconds, and a note of six steps is held for 0.9.
        score.push_back({.start = (firstStep + step + lateness) * StepTime(song),
                         .hold = kLegato * static_cast<float>(length * StepTime(song)),
                         .pitch = static_cast<float>(pitch),
                         .player = player});
    }

    const Song& song;
    const Section& section;
    int firstStep;
    int steps;
    std::vector<ScoreNote>& score;
    std::vector<Chord> chords;
};

}  // namespace

double StepTime(const Song& song) {
    constexpr double kStepsPerBeat = 4.0;
    // At 90 beats a minute this is a sixth of a second.
    return 60.0 / song.tempo / kStepsPerBeat;
}

double WrittenLength(const Song& song) {
    int steps = 0;
    for (const Section& section : song.sections) steps += StepsIn(section);
    return steps * StepTime(song);
}

std::vector<ScoreNote> Arrange(const Song& song) {
    std::vector<ScoreNote> score;
    int firstStep = 0;
    for (const Section& section : song.sections) {
        Arranger(song, section, firstStep, score).Write();
        firstStep += StepsIn(section);
    }
    // The performance stops looking at the first note that lies too far ahead, so it depends on
    // this order. Being stable, the sort leaves notes that start together as they were written.
    std::ranges::stable_sort(score, {}, &ScoreNote::start);
    return score;
}

}  // namespace synth
