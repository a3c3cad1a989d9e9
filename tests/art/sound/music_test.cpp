/*
 * Tests the note notation first, then whole songs performed into clips. Songs that end are checked
 * for level and for a quiet finish, and songs that repeat for what follows their loop point.
 * Excerpt reads a stretch of a clip through a stream of its own, so one reading does not move
 * another.
 */
#include "art/sound/music.hpp"

#include "art/sound/notation.hpp"
#include "support/listening.hpp"

#include <gtest/gtest.h>

namespace {

std::vector<float> Excerpt(const ClipPtr& clip, double from, double seconds, bool loop = false) {
    // Two floats per frame, left and right.
    std::vector<float> stereo(2 * audio::FramesIn(seconds));
    clip->OpenStream(from, loop)->Read(stereo);
    return stereo;
}

TEST(Notation, ReadsPitchesChordsAndTunesAndRejectsMistakes) {
    EXPECT_EQ(synth::ParsePitch("A4"), 69);
    EXPECT_EQ(synth::ParsePitch("Bb3"), synth::ParsePitch("A#3"));
    EXPECT_EQ(synth::ParseChord("F#m7").root, 6);
    // The first bar's lengths add up to 4 + 8 + 4 = 16 steps, so the E4 after the bar line starts
    // at step 16.
    EXPECT_EQ(synth::ParseTune("C4:4 -:8 D4:4 | E4:16").back().step, 16);
    EXPECT_THROW(synth::ParseChord("Cwhat"), std::invalid_argument);
    // In turn: an unknown letter, no octave, no length, a length that is no number, and a bar one
    // step short.
    for (const char* tune : {"H4:4", "C:4", "C4", "C4:x", "C4:15 |"}) {
        EXPECT_THROW(synth::ParseTune(tune), std::invalid_argument) << tune;
    }
}

TEST(Music, EverySongFitsItsBarsPlaysAtAGoodLevelAndDiesAway) {
    for (const auto compose : {music::HarbourLights, music::Forecourt, music::CoastRoad, music::LowTide}) {
        const synth::Song song = compose();
        SCOPED_TRACE(song.tempo);
        EXPECT_LT(synth::Arrange(song).back().start, synth::WrittenLength(song));

        const ClipPtr clip = synth::Perform(song);
        const std::vector<float> lastChorus = Excerpt(clip, clip->Length() - 12.0, 2.0);
        EXPECT_GT(Loudness(lastChorus), 0.1f);
        EXPECT_LT(Peak(lastChorus), 0.9f);
        EXPECT_LT(Peak(Excerpt(clip, clip->Length() - 0.1, 0.1)), 0.002f);
    }
}

TEST(Music, ARepeatingSongComesRoundOnTheBeatHoweverItIsRead) {
    for (const auto compose : {music::Showroom, music::Redline}) {
        const ClipPtr clip = synth::Perform(compose());
        const std::vector<float> whole = Excerpt(clip, clip->Length() - 1.0, 3.0, true);
        // The excerpt starts one second before the end, so its last third lies wholly after the
        // loop point.
        EXPECT_GT(Loudness(std::span(whole).last(whole.size() / 3)), 0.05f);

        const auto stream = clip->OpenStream(clip->Length() - 1.0, true);
        std::vector<float> pieces(whole.size());
        // An even count keeps left and right together. It must also divide the excerpt's length,
        // as subspan may not reach past the end.
        constexpr size_t kPiece = 2 * 2205;
        for (size_t at = 0; at < pieces.size(); at += kPiece) stream->Read(std::span(pieces).subspan(at, kPiece));
        EXPECT_TRUE(pieces == whole);
    }
}

}  // namespace
