/*
 * Plays short synthetic sounds through the engine and measures what a listener would hear: peaks,
 * loudness, strength at a frequency and jumps between samples. Playing spawns a source that starts
 * by itself, and Record runs the engine for a while and returns both channels. Time passed in Run
 * before a recording counts as well, since sources move on even when nothing is recorded.
 */
#include "engine/audio/audio_source.hpp"
#include "support/engine_test.hpp"
#include "support/listening.hpp"

#include <filesystem>

namespace {

constexpr float kSilent = 0.001f;

class AudioTest : public EngineTest {
protected:
    static AudioSource& Playing(ClipPtr clip, bool loop = false) {
        return Spawn<AudioSource>([&](AudioSource& source) {
            source.clip = clip;
            source.loop = loop;
            source.playOnEnable = true;
        });
    }

    Heard Record(float seconds) {
        return Hear([&] { Run(seconds); });
    }
};

/// Rises by 0.1 each second, so that a sample tells where in the stream it is from.
class Ramp final : public AudioStream {
public:
    explicit Ramp(double seconds) : seconds(seconds) {}

    void Read(std::span<float> stereo) override {
        for (float& sample : stereo) {
            sample = static_cast<float>(0.1 * seconds);
            // Half a frame's time per sample, because left and right samples alternate.
            seconds += 0.5 / audio::kSampleRate;
        }
    }

private:
    double seconds;
};

TEST_F(AudioTest, WithNoDeviceASourceEndsOnRealTimeAndNothingIsSynthesised) {
    bool made = false;
    AudioSource& source = Playing(std::make_shared<AudioClip>(1.0, [&](std::span<float>) { made = true; }));
    // At double pitch the clip of 1 s lasts 0.5 s. After 0.45 s it stands at 0.9, the paused
    // second adds nothing, and a further 0.1 s takes it past its end.
    source.pitch = 2.0f;
    // Stopping game time must not hold up the sound.
    Time::SetScale(0.0f);
    Run(0.45f);
    EXPECT_TRUE(source.IsPlaying());

    audio::SetPaused(true);
    Run(1.0f);
    EXPECT_NEAR(source.PlayPosition(), 0.9f, 0.04f);
    audio::SetPaused(false);
    Run(0.1f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(made);
}

TEST_F(AudioTest, ASourceIsSilentWhileItsObjectIsInactiveOrGone) {
    AudioSource& source = Playing(Tone(440.0f, 1.0), true);
    source.Owner().SetActive(false);
    // Playing on an inactive object has no effect; the source starts below because playOnEnable is
    // set.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());

    source.Owner().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    Destroy(source.Owner());
    Step();
    EXPECT_LT(Peak(Record(0.1f).left), kSilent);
}

TEST_F(AudioTest, ARecordingBegunInMidRunJoinsWhatIsPlayingAndRepeatsExactly) {
    const auto take = [&] {
        Restart();
        Playing(Tone(440.0f, 3.0));
        // Leaves 0.5 s of the 3 s tone, so the recording holds sound up to its middle and silence
        // after it. The windows below keep 0.05 s clear of that point.
        Run(2.5f);
        return Record(1.0f).left;
    };
    const std::vector<float> heard = take();
    EXPECT_NEAR(heard.size(), audio::kSampleRate, 1);
    EXPECT_GT(StrengthAt(Between(heard, 0.1, 0.45), 440.0f), 0.2f);
    EXPECT_LT(Peak(Between(heard, 0.55, 1.0)), kSilent);
    // A second take after a restart must match sample for sample.
    EXPECT_TRUE(heard == take());
}

TEST_F(AudioTest, AStreamIsJoinedWhereItHasGotToAndPlaysWithoutGaps) {
    Playing(std::make_shared<AudioClip>(60.0, [](double start, bool) { return std::make_unique<Ramp>(start); }));
    Run(2.0f);
    const std::vector<float> heard = Record(4.0f).left;
    // The recording begins 2 s into the stream, so the windows centre on 5.95 s and 2.95 s. Ramp's
    // level is proportional to its time, so the loudness must have the same ratio, about 2.
    EXPECT_NEAR(Loudness(Between(heard, 3.9, 4.0)) / Loudness(Between(heard, 0.9, 1.0)), 5.95f / 2.95f, 0.02f);
    // The ramp itself rises far too slowly to matter here, so a larger jump would mean a gap or a
    // skipped stretch.
    EXPECT_LT(LargestJump(Between(heard, 0.1, 4.0)), kSilent);
}

TEST_F(AudioTest, StoppingPausingAndResumingDoNotClick) {
    AudioSource& source = Playing(Tone(50.0f, 1.0), true);
    const Heard heard = Hear([&] {
        for (const bool paused : {false, true, false}) {
            audio::SetPaused(paused);
            Step(7);
        }
        source.Stop();
        Step(10);
    });
    EXPECT_GT(Peak(heard.left), 0.2f);
    // A tone of 50 Hz changes little from one sample to the next, so an abrupt cut would stand out
    // as a jump.
    EXPECT_LT(LargestJump(heard.left), 0.02f);
}

TEST_F(AudioTest, ASpatialSoundComesFromItsSideAndFadesWithDistance) {
    Transform& ears = Spawn<AudioListener>().GetTransform();
    AudioSource& source = Playing(Tone(440.0f, 1.0), true);
    source.spatial = true;
    source.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    const Heard near = Record(0.3f);
    EXPECT_GT(Loudness(near.right), 2.0f * Loudness(near.left));

    // The distance grows from 10 to 30, which gives a third of the loudness. The half turn puts
    // the source on the left, so far.left is compared with near.right.
    ears.SetPose({-20.0f, 0.0f, 0.0f}, FromYaw(180.0f));
    const Heard far = Record(0.3f);
    EXPECT_NEAR(Loudness(far.left) / Loudness(near.right), 1.0f / 3.0f, 0.05f);

    ears.SetPosition({-200.0f, 0.0f, 0.0f});
    EXPECT_LT(Peak(Record(0.3f).left), kSilent);
}

TEST_F(AudioTest, AMixerSetsVolumeInDecibelsAndAddsAnEcho) {
    AudioSource& source = Playing(Tone(440.0f, 0.1));
    source.mixer = std::make_shared<AudioMixer>();
    const std::vector<float> dry = Record(0.7f).left;
    // The dry sound is silent after its 0.1 s, so whatever is heard there later must be the echo.
    EXPECT_LT(Peak(Between(dry, 0.15, 0.7)), kSilent);

    EXPECT_FALSE(source.mixer->SetFloat("Treble", 1.0f));
    // -20 dB is a tenth of the amplitude.
    source.mixer->SetFloat("volume", -20.0f);
    source.mixer->SetFloat("EchoDelay", 500.0f);
    source.Play();
    const Heard wet = Record(0.7f);
    EXPECT_NEAR(Peak(Between(wet.left, 0.0, 0.1)) / Peak(dry), 0.1f, 0.01f);
    // A delay of 500 ms puts the echo of the 0.1 s tone between 0.5 and 0.6 s. Both channels are
    // added, so it may fall on either side.
    EXPECT_GT(Peak(Between(wet.left, 0.5, 0.6)) + Peak(Between(wet.right, 0.5, 0.6)), 5.0f * kSilent);
}

TEST_F(AudioTest, APileOfLoudSoundsIsLimitedNotClipped) {
    // Eight equal tones begin together, so their peaks coincide and add up.
    for (int i = 0; i < 8; ++i) Playing(Tone(100.0f, 1.0), true);
    const std::vector<float> heard = Record(0.5f).left;
    // A clipped sine would be nearly square, with a third harmonic a third as strong as itself.
    EXPECT_LT(StrengthAt(Between(heard, 0.2, 0.5), 300.0f), 0.03f * StrengthAt(Between(heard, 0.2, 0.5), 100.0f));
}

TEST_F(AudioTest, WritingAWavReportsAFileThatCannotBeMade) {
    const std::vector<int16_t> stereo(200);
    audio::WriteWav(dataFolder + "/mix.wav", stereo);
    // A header of 44 bytes, then 200 samples of two bytes each.
    EXPECT_EQ(std::filesystem::file_size(dataFolder + "/mix.wav"), 44 + 400);
    // The folder does not exist, and WriteWav must report that instead of creating it.
    EXPECT_THROW(audio::WriteWav(dataFolder + "/missing/mix.wav", stereo), std::runtime_error);
}

}  // namespace
