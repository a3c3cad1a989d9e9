/*
 * Composes the clips for menus, scoring and results from the shared strokes and instruments. Each
 * function wraps a recipe in OneShot or Loop with a fixed length. Phrase covers the plain case of
 * one run of notes, and Arrive supplies the closing chord that several fanfares lead up to. Within
 * a recipe the strokes add up, so their order hardly matters, but the room has to come last to
 * take in everything before it.
 */
#include "art/sound/interface_sounds.hpp"

#include "art/sound/gestures.hpp"
#include "art/sound/instruments.hpp"
#include "art/sound/notation.hpp"

namespace sounds {

using namespace synth;

namespace {

constexpr int kHighC = 72;

/// A few notes of one instrument in a small room.
ClipPtr Phrase(float seconds, const Instrument& instrument, const Run& run) {
    // The instrument is held by reference and the run's notes are a view, so both must outlive the
    // closure. The callers here pass global instruments and string literals.
    return OneShot(seconds, [seconds, &instrument, run](Samples out) {
        Play(out, instrument, run);
        AddRoom(out, seconds, 0.15f);
    });
}

/// The pitch that many notes up the major scale.
float ScaleStep(int from, int step) {
    constexpr std::array kMajor = {0, 2, 4, 5, 7, 9, 11};
    constexpr int kNotes = kMajor.size();
    // The step must not be negative, as the remainder serves as an index. Step 9 is one octave and
    // remainder 2, which gives from + kOctave + 4.
    const int octaves = step / kNotes;
    return static_cast<float>(from + kOctave * octaves + kMajor[static_cast<std::size_t>(step % kNotes)]);
}

/// The big chord that the fanfares land on, with its drum, cymbal and glitter. It rings for about two seconds.
void Arrive(Samples out, float at, std::string_view chord, std::string_view glitter) {
    Play(out, kBrass, {.notes = chord, .at = at, .gap = 0.0f, .hold = 0.9f, .gain = 0.45f});
    // The glitter enters just after the chord and climbs note by note, so it isn't buried under
    // the attack.
    Play(out, kBell, {.notes = glitter, .at = at + 0.05f, .gap = 0.07f, .hold = 0.2f, .gain = 0.22f});
    Play(out, Thump{.at = at, .decay = 0.16f, .gain = 0.8f});
    // The cymbal ignores pitch and hold, so zeros will do: its 2.2 seconds are pure release.
    PlayNote(out, kCymbal, at, 0.0f, 0.0f, 0.25f);
    // Works on the whole buffer, including what the caller has already played. Call Arrive last,
    // and add no other room.
    AddRoom(out, 1.6f, 0.22f);
}

}  // namespace

ClipPtr ButtonClick() {
    return OneShot(0.12f, [](Samples out) {
        Play(out, Burst{.hz = 3000.0f, .decay = 0.003f, .gain = 0.4f});
        // The body of the click, a quick drop in pitch. The burst above gives it its edge.
        Play(out, Thump{.fromHz = 1250.0f, .toHz = 784.0f, .decay = 0.018f});
    });
}

ClipPtr MapTap() { return Phrase(0.35f, kMallet, {.notes = "G5 D6", .gap = 0.05f, .hold = 0.03f}); }

// Falls by a minor third in a low register, where MapTap rises.
ClipPtr Refusal() { return Phrase(0.45f, kPluck, {.notes = "Eb3 C3", .gap = 0.11f, .hold = 0.09f}); }

ClipPtr Coins() {
    return OneShot(0.9f, [](Samples out) {
        Play(out, kBell, {.notes = "G6 C7 E7", .gap = 0.05f, .hold = 0.02f, .gain = 0.5f});
        Play(out, Debris{.length = 0.4f, .pieces = 12, .lowHz = 3200.0f, .highHz = 4600.0f, .decay = 0.04f});
    });
}

ClipPtr Swoosh() {
    return OneShot(0.4f, [](Samples out) { Play(out, Sweep{.peak = 0.18f, .length = 0.4f}); });
}

ClipPtr Impact() {
    return OneShot(0.7f, [](Samples out) {
        Play(out, Thump{.fromHz = 200.0f, .toHz = 65.0f, .decay = 0.09f});
        Play(out, Burst{.hz = 1400.0f, .decay = 0.025f, .gain = 0.5f});
        Play(out, kMallet, {.notes = "C4 G4", .gap = 0.0f, .gain = 0.3f});
        AddRoom(out, 0.7f, 0.2f);
    });
}

ClipPtr InfoChime() { return Phrase(1.0f, kKeys, {.notes = "E5 G5 D6", .gap = 0.07f, .hold = 0.3f}); }

ClipPtr CounterLoop() {
    constexpr float kGap = 0.06f;
    // Eight gaps make 0.48 seconds, or four pairs: high ticks at 0, 0.12, 0.24 and 0.36, each with
    // a lower one 0.06 later. Ending on a whole pair keeps the beat even across the seam.
    return Loop(8.0f * kGap, [](Samples out) {
        for (float at = 0.0f; at * kRate < static_cast<float>(out.size()); at += 2.0f * kGap) {
            Play(out, Thump{.at = at, .fromHz = 2600.0f, .toHz = 2093.0f, .decay = 0.009f});
            Play(out, Thump{.at = at + kGap, .fromHz = 2000.0f, .toHz = 1568.0f, .decay = 0.009f, .gain = 0.8f});
        }
    });
}

ClipPtr ScoreTick() {
    // A stroke lasts eight decays, here 0.064 seconds, so it just fits the clip.
    return OneShot(0.07f, [](Samples out) { Play(out, Thump{.fromHz = 2400.0f, .toHz = 2093.0f, .decay = 0.008f}); });
}

ClipPtr StuntPopUp() {
    return OneShot(0.5f, [](Samples out) {
        Play(out, Sweep{.fromHz = 900.0f, .toHz = 5000.0f, .peak = 0.07f, .length = 0.16f, .gain = 0.3f});
        // Enters while the sweep is still swelling to its peak at 0.07 seconds, so the air seems
        // to throw the notes up.
        Play(out, kPluck, {.notes = "G5 C6", .at = 0.05f, .gap = 0.06f, .hold = 0.07f});
        AddRoom(out, 0.5f, 0.18f);
    });
}

ClipPtr StuntBanked() {
    return OneShot(0.4f, [](Samples out) {
        // The counterpart of StuntPopUp: both the air and the notes fall.
        Play(out, Sweep{.fromHz = 3000.0f, .toHz = 700.0f, .peak = 0.05f, .length = 0.2f, .gain = 0.3f});
        Play(out, kMallet, {.notes = "E5 C5", .at = 0.06f, .gap = 0.05f, .hold = 0.04f});
    });
}

ClipPtr MultiplierTenth(int step) {
    return OneShot(0.4f, [step](Samples out) {
        // One scale note higher for each step, so a rising count plays a major scale and step 7
        // lands an octave up. The bell doubles it an octave above, with no hold, as a mere glint.
        PlayNote(out, kMallet, 0.0f, ScaleStep(kHighC, step), 0.12f);
        PlayNote(out, kBell, 0.0f, ScaleStep(kHighC + kOctave, step), 0.0f, 0.2f);
    });
}

ClipPtr MultiplierWhole(int whole) {
    return OneShot(1.2f, [whole](Samples out) {
        float at = 0.0f;
        // Scale steps, not semitones: a triad with its octave on top. It stays in the key, so its
        // colour changes with the number: 2 gives steps 0, 2, 4 and 7, a major chord, and 3 gives
        // 1, 3, 5 and 8, a minor one.
        for (const int third : {0, 2, 4, 7}) {
            // Needs a whole of at least 2, since ScaleStep takes no negative step.
            const int step = whole - 2 + third;
            PlayNote(out, kBell, at, ScaleStep(kHighC, step), 0.1f, 0.5f);
            // The brass notes start together at 0 while the bells run up above them, 0.05 seconds
            // apart.
            PlayNote(out, kBrass, 0.0f, ScaleStep(kHighC - kOctave, step), 0.22f, 0.25f);
            at += 0.05f;
        }
        Play(out, Thump{.gain = 0.6f});
        AddRoom(out, 1.0f, 0.2f);
    });
}

ClipPtr HealthDrop() {
    return OneShot(0.5f, [](Samples out) {
        // F sharp to C is a tritone, the least settled of intervals.
        Play(out, kPluck, {.notes = "F#4 C4", .gap = 0.09f, .hold = 0.1f, .gain = 0.7f});
        Play(out, Thump{.fromHz = 220.0f, .toHz = 70.0f});
    });
}

ClipPtr CountdownBeep() { return Phrase(0.5f, kFlute, {.notes = "G5", .hold = 0.14f}); }

// Takes up the G of the beeps and sets a C beneath it. The gap of 0 sounds both at once.
ClipPtr CountdownGo() { return Phrase(1.1f, kFlute, {.notes = "C6 G6", .gap = 0.0f, .hold = 0.55f}); }

ClipPtr Checkpoint() { return Phrase(0.9f, kBell, {.notes = "G5 C6 G6", .gap = 0.06f, .hold = 0.05f}); }

ClipPtr EncounterOffer() { return Phrase(1.0f, kPluck, {.notes = "A4 E5 A5 B5 E6", .gap = 0.07f}); }

ClipPtr TaskDone() { return Phrase(1.0f, kBell, {.notes = "E5 G5 C6", .gap = 0.09f}); }

ClipPtr DeskBell() {
    return OneShot(1.8f, [](Samples out) {
        // 2093 Hz is C7 in the usual tuning, the same note that the bell plays, so the strike and
        // the ring fuse.
        Play(out, Ring{.hz = 2093.0f, .decay = 0.12f, .gain = 0.6f});
        Play(out, kBell, {.notes = "C7", .hold = 1.0f});
        AddRoom(out, 1.4f, 0.2f);
    });
}

ClipPtr StarFilled() {
    return OneShot(1.1f, [](Samples out) {
        Play(out, Thump{.fromHz = 220.0f, .toHz = 98.0f, .decay = 0.05f});
        Play(out, kBell, {.notes = "C6 E6 G6 C7", .gap = 0.03f, .gain = 0.4f});
        AddRoom(out, 1.0f, 0.2f);
    });
}

ClipPtr StarEmpty() { return Phrase(0.4f, kMallet, {.notes = "G3"}); }

ClipPtr WinFanfare() {
    return OneShot(3.0f, [](Samples out) {
        // Three single notes at 0, 0.11 and 0.22 seconds lead into chords on F and G, and Arrive
        // resolves them to C. The chords have less gain because four notes add up.
        Play(out, kBrass, {.notes = "E4 G4 C5", .gap = 0.11f, .hold = 0.08f, .gain = 0.7f});
        Play(out, kBrass, {.notes = "F3 A4 C5 F5", .at = 0.36f, .gap = 0.0f, .hold = 0.15f, .gain = 0.4f});
        Play(out, kBrass, {.notes = "G3 B4 D5 G5", .at = 0.6f, .gap = 0.0f, .hold = 0.15f, .gain = 0.4f});
        Arrive(out, 0.85f, "C3 G4 E5 G5 C6", "C6 E6 G6 C7");
    });
}

ClipPtr LoseTune() {
    return OneShot(2.4f, [](Samples out) {
        Play(out, kKeys, {.notes = "G5 F5 D5", .gap = 0.2f, .hold = 0.2f, .gain = 0.6f});
        Play(out, kKeys, {.notes = "Ab3 F4", .gap = 0.0f, .hold = 0.55f, .gain = 0.35f});
        // Lands where the falling G, F, D leads, on the C at the top of a C minor chord. The thump
        // shares its start of 0.65 seconds, so move them together.
        Play(out, kKeys, {.notes = "C3 G3 Eb4 C5", .at = 0.65f, .gap = 0.02f, .hold = 1.0f, .gain = 0.4f});
        Play(out, Thump{.at = 0.65f, .decay = 0.14f, .gain = 0.5f});
        AddRoom(out, 1.5f, 0.2f);
    });
}

ClipPtr LevelUpFanfare() {
    return OneShot(2.7f, [](Samples out) {
        // Eight notes 0.06 seconds apart: the last starts at 0.42, just ahead of the chord at 0.5.
        Play(out, kPluck, {.notes = "C4 E4 G4 C5 D5 E5 G5 B5", .gap = 0.06f, .gain = 0.6f});
        Arrive(out, 0.5f, "C3 C4 G4 E5 C6", "G6 E6 C7 G6 E7");
    });
}

ClipPtr UnlockFanfare() {
    return OneShot(2.7f, [](Samples out) {
        Play(out, Ring{.hz = 900.0f, .decay = 0.02f});
        // Peaks at 0.05 + 0.38 = 0.43 seconds, right before the chord at 0.45.
        Play(out, Sweep{.at = 0.05f, .peak = 0.38f, .length = 0.5f, .gain = 0.5f});
        Arrive(out, 0.45f, "F3 C4 A4 E5 G5", "A5 C6 E6 G6 C7");
    });
}

ClipPtr RevealRumble() {
    return OneShot(1.6f, [](Samples out) {
        Play(out, Thump{.fromHz = 110.0f, .toHz = 49.0f, .decay = 0.3f});
        Play(out, kPad, {.notes = "G2 D3 G3 C4", .gap = 0.0f, .hold = 0.9f, .gain = 0.3f});
        // Crests at 0.9 seconds, just as the pad is let go, and carries the sound to the end of
        // the clip.
        Play(out, Sweep{.fromHz = 120.0f, .toHz = 700.0f, .peak = 0.9f, .length = 1.6f, .gain = 0.4f});
    });
}

ClipPtr RevealRiser() {
    return OneShot(1.5f, [](Samples out) {
        Play(out, Sweep{.toHz = 7000.0f, .peak = 1.1f, .length = 1.4f, .resonance = 3.0f, .gain = 0.7f});
        // Spells out a G seventh chord, which pulls towards C, the chord that opens RevealBurst.
        // The last of the twelve notes starts at 0.99 seconds, shortly before the sweep peaks at
        // 1.1.
        Play(out, kPluck, {.notes = "G3 B3 D4 G4 B4 D5 F5 G5 B5 D6 F6 G6", .gap = 0.09f, .gain = 0.4f});
        AddRoom(out, 1.0f, 0.2f);
    });
}

ClipPtr RevealBurst() {
    return OneShot(2.5f, [](Samples out) {
        Play(out, Burst{.hz = 500.0f, .resonance = 0.5f, .decay = 0.2f, .gain = 0.7f});
        Play(out, Debris{.at = 0.1f, .length = 1.4f, .pieces = 30, .decay = 0.05f, .gain = 0.2f});
        // Sounds from the very start but is called last, so that its room also takes in the burst
        // and the debris.
        Arrive(out, 0.0f, "C3 G3 E4 C5 G5", "C6 G6 E6 C7 G6 E7");
    });
}

ClipPtr LogoSting() {
    return OneShot(2.6f, [](Samples out) {
        Play(out, Sweep{.fromHz = 200.0f, .toHz = 3000.0f, .peak = 0.5f, .length = 0.7f, .gain = 0.35f});
        Play(out, Thump{.at = 0.55f, .decay = 0.2f, .gain = 0.8f});
        // Starts 0.2 seconds before the thump because the pad swells slowly: its rise of 0.25
        // seconds is nearly done when the blow falls at 0.55.
        Play(out, kPad, {.notes = "C3 G3 E4 B4", .at = 0.35f, .gap = 0.0f, .hold = 1.1f, .gain = 0.2f});
        Play(out, kBell, {.notes = "G5 D6 B5 E6", .at = 0.55f, .gap = 0.15f, .hold = 0.4f, .gain = 0.4f});
        AddRoom(out, 1.6f, 0.25f);
    });
}

}  // namespace sounds
