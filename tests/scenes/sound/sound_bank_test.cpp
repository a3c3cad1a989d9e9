/*
 * Plays sound events through the engine and checks the recorded mix, or the clips' own samples,
 * for loudness, pitch and clicks. The fixture registers the bank and sets the buses to half
 * volume; the tests then start events, change their parameters and measure what was heard. Where a
 * level matters, it is mostly compared with another measurement from the same test.
 */
#include "scenes/sound/sound_bank.hpp"

#include "game/vehicle/sound/sound_names.hpp"
#include "kits/sound/bank.hpp"
#include "kits/sound/sound.hpp"
#include "support/engine_test.hpp"
#include "support/listening.hpp"

#include <set>

namespace {

namespace names = sound_parameters;

class SoundBankTest : public EngineTest {
protected:
    SoundBankTest() {
        bank::Register();
        for (const std::string_view bus : buses::kAll) sound::Bus(bus).SetVolume(0.5f);
    }

    /// Once the parameters have settled.
    std::vector<float> Record(float seconds = 0.4f) {
        Run(1.0f);
        return Hear([&] { Run(seconds); }).left;
    }
};

TEST_F(SoundBankTest, EveryShortClipIsAudibleUnclippedAndFreeOfClicksAtItsEnds) {
    std::set<ClipPtr> checked;
    for (const sound::EventReference event : sound::AllEvents()) {
        SCOPED_TRACE(event.path);
        EXPECT_TRUE(sound::Bus(sound::FindEvent(event)->bus).IsValid());
        for (const sound::Layer& layer : sound::FindEvent(event)->layers) {
            const ClipPtr& clip = layer.clips.back();
            // Layers may share a clip; insert reports one seen before, so each is rendered once.
            if (clip->IsStreamed() || !checked.insert(clip).second) continue;
            const std::vector<float> samples = clip->MakeSamples();
            EXPECT_LT(Peak(samples), 1.0f);
            EXPECT_GT(Loudness(samples), 0.02f);
            if (layer.loop) {
                // A loop runs from its end straight into its start, so the step across the seam
                // may be no larger than one found within the first 0.2 s.
                EXPECT_LE(std::abs(samples.back() - samples.front()), LargestJump(Between(samples, 0.0, 0.2)));
            } else {
                EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.001f);
            }
        }
    }
}

TEST_F(SoundBankTest, AnEnginesPitchIsItsFiringRateAtAnySpeed) {
    for (const auto& [event, cylinders] : {std::pair{bank::kHatchbackEngine, 4}, {bank::kSupercarEngine, 12}}) {
        sound::Instance motor(event);
        motor.Start();
        for (const float rpm : {900.0f, 2000.0f, 3500.0f, 7000.0f}) {
            motor.SetParameter(names::kRpm, rpm);
            const std::vector<float> heard = Record();
            // A four-stroke cylinder fires once in two turns, so 900 rpm gives 30 Hz with four
            // cylinders and 90 Hz with twelve.
            const float firingHz = rpm / 120.0f * cylinders;
            // 1.13 times the firing rate is no harmonic of it, so it stands for the background
            // beside the tone.
            EXPECT_GT(StrengthAt(heard, firingHz), 4.0f * StrengthAt(heard, firingHz * 1.13f)) << event.path << rpm;
        }
    }
}

TEST_F(SoundBankTest, TyresAreSilentAtRestRushWithSpeedAndSquealWithSlip) {
    sound::Instance tyres(bank::kTyres);
    tyres.Start();
    float quieter = 0.001f;
    EXPECT_LT(Loudness(Record()), quieter);
    for (const auto& [speed, slip] : {std::pair{50.0f, 0.1f}, {160.0f, 0.1f}, {160.0f, 3.0f}}) {
        tyres.SetParameter(names::kSpeed, speed);
        tyres.SetParameter(names::kSlip, slip);
        const float loudness = Loudness(Record());
        EXPECT_GT(loudness, 1.5f * quieter) << speed << " " << slip;
        // Each case has to beat the one before, so their order matters.
        quieter = loudness;
    }
}

TEST_F(SoundBankTest, ACrashRingsOnInATunnel) {
    const auto tail = [&] {
        sound::PlayOneShot(bank::kBump);
        return Loudness(Between(Hear([&] { Run(0.9f); }).left, 0.5, 0.9));
    };
    const float outside = tail();
    // The parameter is global, so the outside tail has to be measured before this.
    sound::SetGlobalParameter(names::kTunnel, names::kInsideTunnel);
    EXPECT_GT(tail(), 20.0f * outside);
}

}  // namespace
