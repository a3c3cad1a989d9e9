/*
 * Generates a harbour soundscape as it is read, with no fixed recording behind it. Two Backdrops
 * with separate seeds give each ear its own noise. Over them comes one call at a time, gulls or a
 * ship's horn, rendered whole into a buffer and read out after a random silence. Harbour's call,
 * wait and cursor belong together, so PlanCall replaces them in one go.
 */
#include "art/sound/synth.hpp"
#include "art/sound/world_sounds.hpp"

namespace sounds {

using namespace synth;

namespace {

constexpr double kNominalLength = 600.0;  // Seconds; the stream itself never repeats.

/// The murmur of far traffic and the wash of the sea, as one ear hears them.
class Backdrop {
public:
    explicit Backdrop(std::uint32_t seed) : noise(seed), traffic(seed + 1, 0.3f), surf(seed + 2, 0.35f) {}

    float Next() {
        const float white = noise.Next();
        // Squaring the wave makes the crests stand out: drift values of 0 and 1 give waves of 0.5
        // and 1, and so wash gains of 0.10 and 0.25.
        const float wave = 0.5f + 0.5f * surf.Next();
        return (1.4f + 0.5f * traffic.Next()) * rumble.Band(distance.Low(white)) +
               (0.05f + 0.2f * wave * wave) * wash.Band(air.Low(white));
    }

private:
    Noise noise;
    Drift traffic;
    Drift surf;
    Filter distance{420.0f};
    Filter rumble{130.0f, 0.6f};
    Filter air{3500.0f};
    Filter wash{900.0f, 0.5f};
};

std::vector<float> GullCries(Noise& chance) {
    constexpr float kCryTime = 0.3f;
    constexpr int kCries = 4;
    // Sized for the widest gap: the last cry starts at most 3 * 0.4 = 1.2 seconds in and ends by
    // 1.5, within these 1.6 seconds.
    std::vector<float> out(audio::FramesIn(kCries * (kCryTime + 0.1f)));
    const float hz = chance.Between(1150.0f, 1500.0f);
    const float gap = kCryTime + chance.Between(0.02f, 0.1f);
    for (float cry = 0.0f; cry < kCries; ++cry) {
        Oscillator voice;
        Filter beak(hz * 2.0f, 2.0f);
        Add(Slice(out, cry * gap, kCryTime), [&](float t) {
            const float pitch = hz * (0.75f + 0.45f * Strike(t, 0.04f, 0.18f) - 0.03f * cry);
            return 0.12f / (1.0f + 0.5f * cry) * Swell(t, 0.05f, kCryTime) * beak.Band(voice.Saw(pitch));
        });
    }
    return out;
}

std::vector<float> ShipHorn() {
    constexpr float kBlastTime = 2.6f;
    std::vector<float> out(audio::FramesIn(kBlastTime));
    Oscillator low;
    Oscillator high;
    Filter distance(480.0f);
    Add(out, [&](float t) {
        // The second Rise runs on the time left, so it fades the blast out. The horns are just
        // short of a pure fifth: 3 * 110 = 330 against 2 * 164.5 = 329, which beats once a second.
        return 0.05f * Rise(t, 0.3f) * Rise(kBlastTime - t, 0.6f) * distance.Low(low.Saw(110.0f) + high.Saw(164.5f));
    });
    return out;
}

class Harbour final : public AudioStream {
public:
    explicit Harbour(std::uint32_t seed) : chance(seed) { PlanCall(); }

    void Read(std::span<float> stereo) override {
        for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
            const float called = NextOfCall();
            Stereo mix{left.Next(), right.Next()};
            mix.Add(callPlace, called);
            // The reverb is fed on silent frames too, so the tail of a call rings on into the next
            // wait.
            mix.Add(water.Process(called), 1.0f);
            stereo[i] = mix.left;
            stereo[i + 1] = mix.right;
        }
    }

private:
    void PlanCall() {
        constexpr float kHornShare = 0.2f;
        call = chance.Between(0.0f, 1.0f) < kHornShare ? ShipHorn() : GullCries(chance);
        callPlace = Pan(chance.Between(-0.8f, 0.8f));
        wait = audio::FramesIn(chance.Between(6.0f, 18.0f));
        cursor = 0;
    }

    float NextOfCall() {
        // The cursor moves one frame at a time, so it meets this sum exactly. Planning here,
        // before the read, keeps `at - wait` inside the call.
        if (cursor == wait + call.size()) PlanCall();
        const std::size_t at = cursor++;
        return at < wait ? 0.0f : call[at - wait];
    }

    Noise chance;
    Backdrop left{100};
    Backdrop right{200};
    Reverb water{2.5f};
    std::vector<float> call;
    Stereo callPlace;
    std::size_t wait = 0;
    std::size_t cursor = 0;
};

}  // namespace

ClipPtr HarbourAmbience() {
    return std::make_shared<AudioClip>(kNominalLength, [](double startSeconds, bool) {
        // The fraction is dropped, so starts at 12.2 and 12.9 seconds bring the same series of
        // calls.
        return std::make_unique<Harbour>(static_cast<std::uint32_t>(startSeconds));
    });
}

}  // namespace sounds
