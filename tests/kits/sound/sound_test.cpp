/*
 * Builds a few sound events out of pure tones, plays them through instances, one-shots and an
 * emitter, and judges them by the recorded output. The peak tells how loud it was, and the
 * strength at a frequency tells which clip or pitch was heard. Recording also runs the game, so
 * its length counts towards the tones and fades that are playing.
 */
#include "kits/sound/sound.hpp"

#include "kits/sound/bank.hpp"
#include "kits/sound/emitter.hpp"
#include "support/engine_test.hpp"
#include "support/listening.hpp"

namespace {

using enum sound::PlaybackState;

constexpr std::string_view kBus = "bus:/test";
constexpr sound::EventReference kBeep{"event:/beep"};
constexpr sound::EventReference kHum{"event:/hum"};
constexpr sound::EventReference kSteps{"event:/steps"};
// This event exists, but its bus does not.
constexpr sound::EventReference kAstray{"event:/astray"};
constexpr float kSilent = 0.001f;

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        sound::AddBus(kBus);
        sound::AddEvent(kBeep, {.bus = kBus, .layers = {{.clips = {Tone(440.0f, 0.5)}}}});
        sound::AddEvent(kAstray, {.bus = "bus:/missing", .layers = {{.clips = {Tone(440.0f, 0.5)}}}});
        // Step picks the clip by index: 0 is the 300 Hz tone and 1 the 500 Hz one.
        sound::AddEvent(kSteps, {.bus = kBus,
                                 .layers = {{.clips = {Tone(300.0f, 0.5), Tone(500.0f, 0.5)}, .chosenBy = "Step"}},
                                 .parameters = {{"Step"}}});
        // The hum's pitch is the sum of its own parameter and a global one, so a single frequency
        // shows whether both arrived.
        const auto follow = [](const sound::Parameters& parameters, Voice& voice) {
            voice.pitch = parameters["Speed"] + parameters["Everywhere"];
        };
        // The looped hum never ends by itself; a plain Stop takes the half second of the fade.
        sound::AddEvent(kHum, {.bus = kBus,
                               .layers = {{.clips = {Tone(200.0f, 0.1)}, .loop = true, .shape = follow}},
                               .parameters = {{"Speed", 1.0f}},
                               .fadeOut = 0.5f});
    }

    std::vector<float> Record(float seconds = 0.25f) {
        return Hear([&] { Run(seconds); }).left;
    }
};

TEST_F(SoundTest, AnInstanceEndsOnTimeWhenMutedAndAtTimeScaleZero) {
    sound::MuteAll(true);
    Time::SetScale(0.0f);
    sound::Instance beep(kBeep);
    EXPECT_EQ(beep.State(), Stopped);
    beep.Start();
    // The beep lasts 0.5 s. It must still be playing at 0.45 s and be over at 0.55 s, though it is
    // muted and game time stands still.
    EXPECT_LT(Peak(Record(0.45f)), kSilent);
    EXPECT_EQ(beep.State(), Playing);
    Run(0.1f);
    EXPECT_EQ(beep.State(), Stopped);

    // Muted twice by now and unmuted once: mutes are not counted, so the beep must be heard.
    sound::MuteAll(true);
    sound::MuteAll(false);
    beep.Start();
    EXPECT_GT(Peak(Record()), 0.1f);
}

TEST_F(SoundTest, AFadeRunsItsTimeHoweverOftenItIsAskedForAndAStartEndsIt) {
    sound::Instance hum(kHum);
    hum.Start();
    // The fade takes 30 frames. After 28 it is still running, and 4 more must end it; if each Stop
    // began the fade anew, it would still be going then.
    for (int frame = 0; frame < 28; ++frame) {
        hum.Stop();
        Step();
    }
    EXPECT_EQ(hum.State(), Stopping);
    Step(4);
    EXPECT_EQ(hum.State(), Stopped);

    hum.Start();
    hum.Stop();
    hum.Start();
    // Twice the length of the fade, so a fade that the second Start had failed to cancel would
    // have ended the hum.
    Run(1.0f);
    EXPECT_EQ(hum.State(), Playing);
    hum.Stop(sound::StopMode::Immediate);
    EXPECT_EQ(hum.State(), Stopped);
}

TEST_F(SoundTest, WhatIsUnsetOrUnknownIsSilent) {
    // In turn a reference left unset, a path that no event has, and an event on a missing bus.
    // Setting a parameter or a bus volume must do no harm either.
    for (const sound::EventReference event : {sound::EventReference{}, {"event:/missing"}, kAstray}) {
        sound::Instance instance(event);
        instance.SetParameter("Speed", 2.0f);
        instance.Start();
        sound::PlayOneShot(event);
        sound::Bus("bus:/missing").SetVolume(1.0f);
        EXPECT_LT(Peak(Record()), kSilent) << event.path;
    }
}

TEST_F(SoundTest, BusAndInstanceVolumesMultiply) {
    sound::PlayOneShot(kBeep);
    // 0.6 s outlasts the beep, so nothing of it is left to add to the second measurement.
    const float full = Peak(Record(0.6f));
    sound::Bus(kBus).SetVolume(0.5f);
    sound::Instance beep(kBeep);
    beep.SetVolume(0.5f);
    beep.Start();
    EXPECT_NEAR(Peak(Record()) / full, 0.25f, 0.01f);
}

TEST_F(SoundTest, AParameterChoosesTheClipAndAnIndexPastTheListTakesTheLast) {
    sound::Instance steps(kSteps);
    // Each new Start comes 0.25 s into a tone of 0.5 s, so it must choose again while the last
    // choice is still sounding. Index 40 is past the two clips and takes the second.
    for (const auto& [step, hz] : {std::pair{0.0f, 300.0f}, {1.0f, 500.0f}, {40.0f, 500.0f}}) {
        steps.SetParameter("Step", step);
        steps.Start();
        EXPECT_GT(StrengthAt(Record(), hz), 0.2f) << step;
    }
}

TEST_F(SoundTest, AnEmitterKeepsEarlyParametersHearsGlobalOnesAndEndsWithItsObject) {
    auto& emitter = Spawn<sound::Emitter>([](sound::Emitter& made) { made.event = kHum; });
    emitter.SetParameter("Speed", 2.0f);
    sound::SetGlobalParameter("Everywhere", 1.0f);
    emitter.Play();
    emitter.Play();
    // The second Play must not leave two hums. The pitch is 2 + 1 = 3, which lifts the 200 Hz tone
    // to 600 Hz.
    Run(0.6f);
    EXPECT_EQ(sound::PlayingCount(kHum), 1);
    EXPECT_GT(StrengthAt(Record(), 600.0f), 0.2f);

    Destroy(emitter.Owner());
    // Longer than the fade of 0.5 s, after which the loop must be gone with its object.
    Run(0.6f);
    EXPECT_LT(Peak(Record()), kSilent);
}

}  // namespace
