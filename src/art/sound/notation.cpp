/*
 * Turns the text of chords and tunes into numbers. Words cuts a line at its spaces; the arranger
 * passes single words on to ParseChord, while ParseTune splits its own text and reads each pitch
 * through ParsePitch. Both kinds of name begin with a letter and an accidental, which TakeLetter
 * removes from the front of the view so that the caller can read what is left.
 */
#include "art/sound/notation.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

[[noreturn]] void Reject(std::string_view reason, std::string_view word) {
    throw std::invalid_argument(std::string(reason) + ": \"" + std::string(word) + "\"");
}

int ParseNumber(std::string_view digits, std::string_view word) {
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // An empty text or a number too large for an int sets the error; the second test turns away
    // digits with something after them, such as "4x".
    if (error != std::errc() || end != digits.data() + digits.size()) Reject("Expected a number", word);
    return number;
}

/// Takes the letter and its sharp or flat off the front, and gives the semitones above C.
int TakeLetter(std::string_view& text) {
    // A key's place in this string is its semitone, with spaces standing for the black keys: C is
    // 0, F is 5 and B is 11.
    constexpr std::string_view kKeyboard = "C D EF G A B";
    const std::size_t key = text.empty() ? std::string_view::npos : kKeyboard.find(text.front());
    if (key == std::string_view::npos) Reject("Expected a note", text);
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    // May fall outside the octave: "Cb" gives -1 and "B#" gives 12. Callers add octaves to it, so
    // "Cb4" correctly becomes 59.
    return static_cast<int>(key) + accidental;
}

}  // namespace

// The words are views into the text, which must outlive them. Spaces in a row yield no empty
// words.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t length = std::min(text.find(' '), text.size());
        if (length > 0) words.push_back(text.substr(0, length));
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return words;
}

int ParsePitch(std::string_view name) {
    std::string_view rest = name;
    const int semitone = TakeLetter(rest);
    // Octave -1 starts at 0, hence the added 1: "F#3" is 6 + 12 * 4 = 54.
    return semitone + kOctave * (ParseNumber(rest, name) + 1);
}

Chord ParseChord(std::string_view name) {
    static const std::map<std::string_view, std::vector<int>> kKinds = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},        {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}}, {"sus", {0, 5, 7}},
    };
    std::string_view rest = name;
    const int root = TakeLetter(rest);
    // The whole remainder must match a kind: "Bbmaj7" leaves "maj7" after root 10.
    const auto kind = kKinds.find(rest);
    if (kind == kKinds.end()) Reject("Unknown chord", name);
    return {root, kind->second};
}

std::vector<TuneNote> ParseTune(std::string_view text) {
    std::vector<TuneNote> notes;
    int step = 0;
    for (const std::string_view word : Words(text)) {
        if (word == "|") {
            // Any multiple of sixteen passes, and steps after the last bar line go unchecked. The
            // whole tune is quoted, as no single word is to blame.
            if (step % kStepsPerBar != 0) Reject("A bar is not full", text);
            continue;
        }
        const std::size_t colon = word.find(':');
        if (colon == std::string_view::npos) Reject("Expected a length", word);
        const int length = ParseNumber(word.substr(colon + 1), word);
        // A rest only moves the step on. "E5:6 D5:2 -:8 |" gives pitch 76 at step 0 and 74 at step
        // 6, and reaches the bar line at step 16.
        if (word.front() != '-') notes.push_back({step, length, ParsePitch(word.substr(0, colon))});
        step += length;
    }
    return notes;
}

}  // namespace synth
