/*
 * Writes six songs as data: each function describes sections of chords, step patterns and tune
 * text, picks a band and gives the order of play. Nothing is parsed or sounded here; that happens
 * when the song is arranged. Patterns run sixteen steps to the bar and start afresh with each
 * section, so a short one repeats through it. The returned song owns copies of its sections, but
 * their text is held as views, so it must be string literals or something else that outlives the
 * song. Bands are filled by position, so the order of the players matters.
 */
#include "art/sound/music.hpp"

namespace music {

using namespace synth;

namespace {

// One hit and fifteen dashes hold a chord for all sixteen steps; the repeat then strikes the next
// bar's chord.
constexpr std::string_view kWholeBar = "x---------------";
// The bass counterpart: its mark picks a degree of the chord, here the root.
constexpr std::string_view kRootForABar = "1---------------";

// Gain is for each note, so chords add up: a triad here puts three notes of 0.06 into the mix. The
// width sends successive notes to alternate sides.
const Player kStrings{.instrument = &kPad, .gain = 0.06f, .width = 0.7f, .hall = 0.5f};
const Player kPiano{.instrument = &kKeys, .gain = 0.075f, .width = 0.4f, .hall = 0.3f};
const Player kHorns{.instrument = &kBrass, .gain = 0.075f, .width = 0.5f, .hall = 0.3f};
const Player kRipple{.instrument = &kPluck, .gain = 0.075f, .width = 0.6f, .hall = 0.3f, .echo = 0.3f};
const Player kChimes{.instrument = &kBell, .gain = 0.04f, .width = 0.6f, .hall = 0.6f, .echo = 0.3f};
const Player kMarimba{.instrument = &kMallet, .gain = 0.08f, .width = 0.6f, .hall = 0.3f, .echo = 0.2f};
// Neither bass has a width or a send, so both stay dry and in the middle.
const Player kDrivingBass{.instrument = &kSawBass, .gain = 0.27f};
const Player kWarmBass{.instrument = &kRoundBass, .gain = 0.23f};
// The voices have no width either, which keeps a tune in the middle while the accompaniment
// alternates around it.
const Player kSoftVoice{.instrument = &kFlute, .gain = 0.14f, .hall = 0.4f, .echo = 0.22f};
const Player kBoldVoice{.instrument = &kLead, .gain = 0.2f, .hall = 0.35f, .echo = 0.22f};
const Player kPianoVoice{.instrument = &kKeys, .gain = 0.18f, .hall = 0.4f, .echo = 0.2f};

/// The same section, leading into the next with a roll.
Section WithFill(Section section) {
    // The parameter is a copy, so the caller's section keeps its own ending and can be played
    // again without the roll.
    section.fill = true;
    return section;
}

/// The last bar: everybody lands on the home chord and lets it ring.
Section Ending(std::string_view chord, std::string_view lastNote) {
    // A single chord makes this one bar long. The chorus flag adds the cymbal and hands the last
    // note to the chorus lead. That note's text has no bar line, so its length goes unchecked:
    // Forecourt holds it for 12 steps, as long as the bass, and the other songs for 16.
    return {.chords = chord,
            .pad = kWholeBar,
            .comping = kWholeBar,
            .bass = "1-----------....",
            .beat = {.kick = "x..............."},
            .tune = lastNote,
            .chorus = true};
}

}  // namespace

// The sections add up to 53 bars, or 212 beats, which at 106 beats a minute take 120 seconds
// before the ring-out.
Song HarbourLights() {
    // A triad has three notes, so digit 3 wraps to the lowest one an octave up: over Am the
    // arpeggio runs E4, A4, C5, E5.
    const Section intro{.chords = "Am F C G", .pad = kWholeBar, .arpeggio = "0.1.2.3.", .fill = true};
    // The bass plays eight notes of two steps in each bar, the last an octave up. Eight chords
    // need eight bars of tune, so the two must be changed together.
    const Section verse{.chords = "Am F C G Am F Dm E",
                        .pad = kWholeBar,
                        .arpeggio = "0.1.2.3.",
                        .bass = "1-1-1-1-1-1-1-8-",
                        .beat = {.kick = "x.......x.o.....", .snare = "....x...", .closedHat = "x.o."},
                        .tune =
                            "-:4 E5:2 E5:2 D5:2 C5:2 A4:4 | C5:6 A4:2 -:8 | -:4 G4:2 C5:2 E5:2 G5:2 E5:4 | D5:10 -:6 | "
                            "-:4 E5:2 E5:2 D5:2 C5:2 A4:4 | C5:6 D5:2 C5:4 A4:4 | F5:6 E5:2 D5:4 C5:4 | B4:12 -:4 |",
                        .fill = true};
    // The closed hat rests on the steps where the open hat sounds, so the two take turns. The
    // arpeggio goes up and back twice a bar, reaching digit 4, the second note of a triad an
    // octave up.
    const Section chorus{
        .chords = "F G Am C F G Em Am",
        .pad = kWholeBar,
        .comping = "x-----x---..x---",
        .arpeggio = "01234321",
        .bass = "1-8-1-81",
        .beat = {.kick = "x...", .snare = "....x...", .closedHat = "xo.o", .openHat = "..x."},
        .tune =
            "A5:6 G5:2 F5:4 E5:2 F5:2 | G5:6 D5:2 D5:4 E5:2 G5:2 | E5:6 C5:2 A4:4 C5:2 D5:2 | E5:12 -:2 G5:2 | "
            "A5:6 G5:2 A5:4 C6:4 | B5:6 A5:2 G5:4 D5:4 | E5:4 G5:4 B5:4 G5:4 | A5:14 -:2 |",
        .chorus = true};
    // There is no kick here, which leaves room before the last choruses. Esus resolves to E as its
    // fourth, A, falls to the third, G sharp; the tune makes the same step from A4 to G#4 across
    // that bar line.
    const Section bridge{.chords = "Dm7 Am7 Fmaj7 C Dm7 Am7 Esus E",
                         .pad = kWholeBar,
                         .comping = kWholeBar,
                         .bass = "1---------5-8---",
                         .beat = {.rim = "....x...", .closedHat = "..o."},
                         .tune =
                             "F5:8 E5:4 D5:4 | C5:12 -:4 | A4:4 C5:4 E5:4 F5:4 | E5:12 -:4 | "
                             "F5:8 G5:4 A5:4 | E5:12 C5:4 | B4:8 A4:8 | G#4:8 B4:8 |",
                         .fill = true};
    // The players stand in the order pad, chords, arpeggio, bass, lead, chorus lead. The first of
    // the two closing choruses carries the roll, which leads into its own repeat.
    return {.tempo = 106.0f,
            .band = {kStrings, kPiano, kRipple, kDrivingBass, kSoftVoice, kBoldVoice},
            .sections = {intro, verse, chorus, verse, bridge, WithFill(chorus), chorus, Ending("Am", "A4:16")}};
}

Song Forecourt() {
    // Chords of two steps fall on steps 0, 3, 6 and 11 of the bar.
    constexpr std::string_view kStabs = "x-.x-.x-...x-...";
    // The bass joins the stabs on steps 0, 3 and 6, then goes its own way with the fifth on step
    // 10 and a root and octave on steps 13 and 14.
    constexpr std::string_view kGroove = "1-.1..8.1.5-.18.";
    // Verse and chorus share this beat, so a change here alters both. The kick falls on each beat,
    // and the soft open hat halfway between.
    const Beat disco{.kick = "x...", .snare = "....x.......x..o", .closedHat = "xo.o", .openHat = "..o."};
    const Section intro{.chords = "Dm9 G7 Dm9 G7",
                        .comping = kStabs,
                        .bass = kGroove,
                        .beat = {.kick = "x...", .closedHat = "..x."},
                        .fill = true};
    const Section verse{
        .chords = "Dm9 G7 Dm9 G7 Bbmaj7 Am7 Gm7 A7",
        .comping = kStabs,
        .bass = kGroove,
        .beat = disco,
        .tune =
            "A4:2 C5:1 D5:3 F5:2 -:2 D5:2 C5:2 D5:2 | B4:3 G4:3 -:10 | A4:2 C5:1 D5:3 F5:2 -:2 G5:2 A5:2 F5:2 | "
            "G5:3 D5:5 -:8 | F5:3 F5:3 D5:2 A5:4 F5:4 | E5:3 E5:3 C5:2 G5:4 E5:4 | "
            "D5:3 D5:3 Bb4:2 F5:4 D5:4 | E5:6 C#5:2 A4:4 -:4 |",
        .fill = true};
    // The comping moves to steps 2, 6, 10 and 13, none of which has a kick. The arpeggio starts at
    // digit 3: the top note of a four-note chord, but already the octave of the lowest note in a
    // triad such as C.
    const Section chorus{
        .chords = "Bbmaj7 C Am7 Dm7 Gm7 C Fmaj7 A7",
        .pad = kWholeBar,
        .comping = "..x-..x-..x-.x-.",
        .arpeggio = "3.45.3.4",
        .bass = "1.8.1.88",
        .beat = disco,
        .tune =
            "F5:3 G5:3 A5:6 F5:2 D5:2 | E5:3 F5:3 G5:6 E5:2 C5:2 | E5:3 G5:3 A5:4 C6:2 A5:2 G5:2 | F5:6 D5:6 -:4 | "
            "D5:3 F5:3 Bb5:6 A5:2 G5:2 | G5:3 E5:3 C5:4 E5:2 G5:4 | A5:6 G5:2 F5:4 E5:4 | E5:8 C#5:4 -:4 |",
        .chorus = true};
    // Nobody has a tune here, so both leads rest. The ninth chords are voiced without their root,
    // which leaves four notes: over Gm9, digit 3 is A sharp 4 and digit 4 wraps to D5.
    const Section breakdown{.chords = "Gm9 Gm9 Dm9 Dm9 Gm9 Gm9 Bbmaj7 A7",
                            .pad = kWholeBar,
                            .arpeggio = "0.23.4.21.3.45.3",
                            .bass = "1-----.1..5-8-..",
                            .beat = {.kick = "x.......", .rim = "...x..x.....x...", .closedHat = "o.oo"},
                            .fill = true};
    // The swing delays odd steps by a tenth of a step, about 13 milliseconds at this tempo. The
    // chorus lead is brass written out in place, since a tune needs more gain than the 0.075 that
    // the horns have for chords.
    return {.tempo = 116.0f,
            .swing = 0.1f,
            .band = {kStrings,
                     kPiano,
                     kMarimba,
                     kWarmBass,
                     kSoftVoice,
                     {.instrument = &kBrass, .gain = 0.24f, .hall = 0.3f, .echo = 0.15f}},
            .sections = {intro, verse, chorus, verse, WithFill(chorus), breakdown, chorus, Ending("Dm9", "D5:12")}};
}

Song CoastRoad() {
    const Section intro{
        .chords = "D A Bm G", .pad = kWholeBar, .arpeggio = "0.23.2.3", .beat = {.closedHat = "..x."}, .fill = true};
    // The bass groups the sixteen steps as 3+3+2, twice over, against a snare that stays on steps
    // 4 and 12.
    const Section verse{
        .chords = "Bm G D A Bm G Em A",
        .pad = kWholeBar,
        .arpeggio = "0.23.2.3",
        .bass = "1--1--1-1--1--5-",
        .beat = {.kick = "x.....x.x.......", .snare = "....x...", .closedHat = "x.o."},
        .tune =
            "F#5:3 D5:3 B4:4 -:2 B4:2 C#5:2 | D5:3 B4:3 G4:6 -:4 | A4:3 D5:3 F#5:4 E5:2 D5:2 F#5:2 | E5:10 -:6 | "
            "F#5:3 D5:3 B4:4 -:2 D5:2 F#5:2 | G5:3 F#5:3 D5:6 -:4 | E5:3 F#5:3 G5:4 F#5:2 E5:2 D5:2 | "
            "C#5:6 D5:2 E5:8 |"};
    // Half the length of a verse, to build up to the chorus: each of the first three bars of the
    // tune starts higher than the last, with soft hats on every step and a roll at the end. The
    // bass pattern of two characters gives eight notes a bar.
    const Section climb{.chords = "Em F#m G A",
                        .pad = kWholeBar,
                        .comping = "x-......",
                        .bass = "1-",
                        .beat = {.kick = "x...", .closedHat = "oo"},
                        .tune = "B4:6 E5:6 G5:4 | C#5:6 F#5:6 A5:4 | D5:6 G5:6 B5:4 | A5:12 -:4 |",
                        .fill = true};
    // A dash is missing from the bass, so its notes last one step each, on steps 0, 2 and 3 of
    // every beat.
    const Section chorus{
        .chords = "D A Bm G D A G A",
        .pad = kWholeBar,
        .comping = "x-.x-.x-..x-x-..",
        .arpeggio = "34235423",
        .bass = "1.18",
        .beat = {.kick = "x...", .snare = "....x...", .closedHat = "oo.o", .openHat = "..x."},
        .tune =
            "A5:3 F#5:3 A5:4 B5:2 A5:2 F#5:2 | E5:3 C#5:3 E5:6 -:2 E5:2 | F#5:3 D5:3 F#5:4 A5:2 F#5:2 E5:2 | "
            "D5:10 -:2 E5:2 F#5:2 | A5:3 F#5:3 A5:4 D6:4 B5:2 | A5:3 E5:3 A5:6 -:2 A5:2 | "
            "B5:4 A5:4 G5:4 F#5:4 | E5:12 -:4 |",
        .chorus = true};
    // No drums, no comping and no tune: the pad, arpeggio and held roots carry these eight bars,
    // and the climb that follows brings the beat back.
    const Section lull{.chords = "Gmaj7 A F#m7 Bm7 Gmaj7 A Bm7 Bm7",
                       .pad = kWholeBar,
                       .arpeggio = "0.2.4.5.3.2.4.1.",
                       .bass = kRootForABar};
    // Each climb runs straight into a chorus, which its roll and rising tune prepare.
    return {
        .tempo = 128.0f,
        .band = {kStrings, kHorns, kRipple, kDrivingBass, kPianoVoice, kBoldVoice},
        .sections = {intro, verse, climb, chorus, verse, lull, climb, WithFill(chorus), chorus, Ending("D", "D5:16")}};
}

Song LowTide() {
    // The second chord falls on step 7, an odd step, so the swing delays it: by 0.28 of a step,
    // about 47 milliseconds at 90 beats a minute.
    constexpr std::string_view kLazy = "x-----.x-----...";
    const Section intro{.chords = "Abmaj9 Gm7 Fm9 Bb7", .comping = kLazy, .beat = {.closedHat = "..o."}};
    // This section has no fill of its own. The first verse is given one on its way to the chorus,
    // while the second passes quietly into the interlude.
    const Section verse{
        .chords = "Abmaj9 Gm7 Fm9 Ebmaj7 Abmaj9 Gm7 Fm9 Bb7",
        .comping = kLazy,
        .bass = "1-----.1--5--.8-",
        .beat = {.kick = "x......o..x.....", .rim = "....x...", .closedHat = "x.oox.o."},
        .tune =
            "-:2 C5:2 Eb5:2 G5:6 F5:2 Eb5:2 | D5:6 Bb4:6 -:4 | -:2 Ab4:2 C5:2 Eb5:6 C5:2 Ab4:2 | Bb4:10 -:6 | "
            "-:2 C5:2 Eb5:2 G5:4 Bb5:4 G5:2 | F5:6 D5:6 -:4 | Eb5:3 F5:3 G5:4 Eb5:2 C5:4 | D5:8 F5:4 -:4 |"};
    // The chimes play on just three steps of the bar, 4, 10 and 14, in the gaps that the pattern
    // leaves around the tune.
    const Section chorus{
        .chords = "Cm9 Fm7 Bb7 Ebmaj7 Abmaj7 Gm7 Fm7 Bb7",
        .pad = kWholeBar,
        .comping = "x--..x--..x--...",
        .arpeggio = "....3.....4...2.",
        .bass = "1--..1-.5--.8-5-",
        .beat = {.kick = "x......o..x..o..", .snare = "....x...", .closedHat = "x.oo", .openHat = "..............o."},
        .tune =
            "G5:6 Bb5:2 G5:3 F5:1 Eb5:4 | F5:6 Ab5:2 C5:8 | D5:3 F5:3 Ab5:4 G5:2 F5:4 | G5:12 -:4 | "
            "C6:6 Bb5:2 G5:4 Eb5:4 | Bb5:6 G5:2 F5:4 D5:4 | Eb5:3 C5:3 Eb5:2 F5:4 Ab5:4 | F5:12 -:4 |",
        .chorus = true};
    // Each of these chords is voiced with four notes, the ninths having dropped their root, so
    // digit 4 is the lowest note an octave up throughout.
    const Section interlude{.chords = "Abmaj9 Bb7 Cm9 Bb7",
                            .pad = kWholeBar,
                            .arpeggio = "0.1.2.3.4...2...",
                            .bass = kRootForABar,
                            .fill = true};
    // The last value in the band is the gain of the drums, which brings the whole kit down to
    // 0.85. Here the piano has the verses and the flute the choruses.
    return {.tempo = 90.0f,
            .swing = 0.28f,
            .band = {kStrings, kPiano, kChimes, kWarmBass, kPianoVoice, kSoftVoice, 0.85f},
            .sections = {intro, WithFill(verse), chorus, verse, interlude, chorus, Ending("Ebmaj9", "Eb5:16")}};
}

Song Showroom() {
    // Ends on Gsus, so the last theme leaves the harmony open for the Fmaj9 that starts the next
    // lap.
    constexpr std::string_view kChords = "Fmaj9 Em7 Dm9 Cmaj7 Fmaj9 Em7 Dm9 Gsus";
    const Section opening{.chords = kChords,
                          .pad = kWholeBar,
                          .comping = "x-----x---------",
                          .arpeggio = "0..2..3...4..2..",
                          .bass = "1-----1-----5---",
                          .beat = {.kick = "x.....o.........", .rim = "............x...", .closedHat = "..o."}};
    // The theme is the opening with another beat and a tune, so changes to the opening's chords,
    // pad, comping, arpeggio or bass reach it too.
    Section theme = opening;
    theme.beat = {.kick = "x.....x...o.....", .rim = "....x...", .closedHat = "o.xo"};
    theme.tune =
        "E5:6 G5:6 A5:4 | G5:6 D5:6 B4:4 | C5:6 E5:6 F5:4 | E5:12 -:4 | "
        "E5:6 G5:6 C6:4 | B5:6 G5:6 E5:4 | F5:6 E5:6 C5:4 | D5:12 -:4 |";
    // With no arpeggio the chimes rest here. The chorus flag passes the tune from the flute to the
    // piano.
    const Section answer{
        .chords = "Am9 Fmaj7 Cmaj7 G Am9 Fmaj7 Dm7 Gsus",
        .pad = kWholeBar,
        .comping = "x--..x--..x-----",
        .bass = "1-----1-..8-5---",
        .beat = {.kick = "x.....x...x.....", .snare = "....o...", .closedHat = "o.xo"},
        .tune =
            "-:2 E5:2 A5:2 B5:2 C6:4 B5:2 G5:2 | A5:6 E5:6 -:4 | -:2 C5:2 E5:2 G5:2 B5:4 G5:2 E5:2 | D5:12 -:4 | "
            "-:2 E5:2 A5:2 B5:2 C6:4 B5:2 G5:2 | A5:6 C6:6 A5:4 | F5:6 E5:2 D5:4 C5:4 | D5:12 -:4 |",
        .chorus = true};
    // There is no closing bar, since the clip goes from its last bar line back to its first: 32
    // bars, or about 78 seconds, a lap.
    return {.tempo = 98.0f,
            .swing = 0.12f,
            .band = {kStrings, kPiano, kChimes, kWarmBass, kSoftVoice, kPianoVoice, 0.75f},
            .sections = {opening, theme, answer, theme},
            .repeats = true};
}

Song Redline() {
    // Without a tune, the chorus flag has one effect here: the cymbal that opens the section, and
    // with it each lap. The arpeggio returns to its lowest note on every odd step.
    const Section chase{.chords = "Em Em C D Em Em C B",
                        .comping = "x-.x-.x-........",
                        .arpeggio = "30203020",
                        .bass = "1.11",
                        .beat = {.kick = "x...", .snare = "....x...", .closedHat = "ooxo"},
                        .chorus = true,
                        .fill = true};
    // Ends on B, as the other two sections do, which pulls towards the Em that opens the chase and
    // the theme.
    const Section theme{
        .chords = "Em C G D Em C Am B",
        .pad = kWholeBar,
        .arpeggio = "01234321",
        .bass = "1181",
        .beat = {.kick = "x...x...x...x.o.", .snare = "....x...", .closedHat = "oo.o", .openHat = "..x."},
        .tune =
            "E5:3 G5:3 B5:4 A5:2 G5:2 F#5:2 | G5:3 E5:3 C5:6 D5:2 E5:2 | D5:3 G5:3 B5:4 A5:2 G5:2 B5:2 | "
            "A5:6 F#5:6 D5:4 | E5:3 G5:3 B5:4 A5:2 G5:2 B5:2 | C6:3 B5:3 G5:6 E5:2 G5:2 | "
            "A5:3 C6:3 A5:4 G5:2 F#5:2 E5:2 | F#5:6 D#5:6 B4:4 |",
        .chorus = true};
    // Kick and bass both strike steps 0, 3 and 6 of each half bar, while the snare falls once a
    // bar, on step 12, so the beat seems to slow although the tempo stays.
    const Section tension{.chords = "Am Am Em Em C C B B",
                          .pad = kWholeBar,
                          .comping = "x--...x--...x-x-",
                          .bass = "1-.1-.1-",
                          .beat = {.kick = "x..x..x.", .snare = "............x...", .closedHat = "xo"},
                          .tune = "A4:12 B4:4 | C5:16 | B4:12 G4:4 | B4:16 | C5:12 D5:4 | E5:16 | D#5:16 | F#5:16 |",
                          .fill = true};
    // Both leads are the same voice, so the tune keeps its sound whether or not a section is
    // marked as a chorus.
    return {.tempo = 148.0f,
            .band = {kStrings, kHorns, kRipple, kDrivingBass, kBoldVoice, kBoldVoice},
            .sections = {chase, theme, tension, WithFill(theme)},
            .repeats = true};
}

}  // namespace music
