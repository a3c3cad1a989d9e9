/*
 * Synthesises sound clips from code. Every clip function here hands a lambda to Loop or OneShot,
 * which runs it on a buffer and then removes rumble, treats the ends and normalises. The noisy
 * loops are layered from Blow, which adds wandering bands of noise, and the one-shots from short
 * gestures placed in time. Since normalising comes last, a gain sets only the balance between the
 * layers of one clip, not its loudness. Where there is a variant, Detune turns it into a pitch
 * factor and SeedOf into a seed for the random draws.
 */
#include "art/sound/world_sounds.hpp"

#include "art/sound/gestures.hpp"

namespace sounds {

using namespace synth;

namespace {

std::uint32_t SeedOf(int variant) { return static_cast<std::uint32_t>(variant) + 1; }

/// A factor near 1 that tells the takes of one sound apart.
float Detune(int variant) {
    // Stepping by the golden ratio spreads neighbouring variants apart: 0 gives 1.0, 1 gives about
    // 0.88 and 2 about 1.08. From 0 up the factor stays within 0.84 to 1.16; fmod keeps the sign
    // of a negative number, so a negative variant can fall below that.
    constexpr float kSpread = 0.16f;
    constexpr float kGoldenRatio = 0.618f;
    return 1.0f + kSpread * (2.0f * std::fmod(0.5f + kGoldenRatio * static_cast<float>(variant), 1.0f) - 1.0f);
}

/// A steady band of noise whose pitch and level wander.
struct Rush {
    float hz;
    float resonance = 0.7f;
    float gain = 1.0f;
    float wander = 0.1f;    ///< Share of the pitch.
    float flutter = 0.2f;   ///< Share of the level.
    float restless = 3.0f;  ///< Turns of both a second.
};

// Adds to what `out` already holds, so calls can be layered. The seeds come from the whole hertz
// of the pitch: two layers of one clip need different pitches, or they would share the same noise
// and the same wander.
void Blow(Samples out, const Rush& rush) {
    const auto seed = static_cast<std::uint32_t>(rush.hz);
    Noise noise(seed);
    Drift pitch(seed + 1, rush.restless);
    // Another speed than the pitch's, so that the two do not turn in step.
    Drift level(seed + 2, rush.restless * 1.3f);
    Filter band(rush.hz, rush.resonance);
    Filter top(rush.hz * 3.0f);
    Add(out, [&](float) {
        // Retuned for every sample, while `top` stays at three times the middle pitch and trims
        // the hiss that the band filter lets through above it. With a wander of 0.1, a band at
        // 1500 Hz moves between 1350 and 1650 Hz.
        band.Tune(rush.hz * (1.0f + rush.wander * pitch.Next()));
        return rush.gain * (1.0f + rush.flutter * level.Next()) * top.Low(band.Band(noise.Next()));
    });
}

// `size` multiplies the frequencies, so a larger number sounds higher, not heavier: at 1.3 the
// thump falls from 195 to 91 Hz. The ring follows the blow by 12 ms.
void ShutDoor(Samples out, float at, float size) {
    Play(out, Thump{.at = at, .fromHz = 150.0f * size, .toHz = 70.0f * size, .decay = 0.05f});
    Play(out, Burst{.at = at, .hz = 380.0f * size, .decay = 0.035f, .gain = 0.7f});
    Play(out, Ring{.at = at + 0.012f, .hz = 1300.0f * size, .decay = 0.012f, .gain = 0.35f});
}

// `size` moves only where the thump starts; it falls to 55 Hz in every case.
void DentPanel(Samples out, float size) {
    Play(out, Thump{.fromHz = 160.0f * size, .toHz = 55.0f, .decay = 0.08f});
    Play(out, Burst{.hz = 480.0f * size, .decay = 0.05f, .gain = 0.8f});
    Play(out, Ring{.hz = 210.0f * size, .decay = 0.07f, .gain = 0.7f});
}

}  // namespace

ClipPtr TyreSqueal() {
    return Loop(2.0, [](Samples out) {
        // Tread blocks stick and let go at a pitch that never holds still, and each tyre has its own.
        for (const float hz : {830.0f, 1010.0f}) {
            const auto seed = static_cast<std::uint32_t>(hz);
            Drift slow(seed, 5.0f);
            Drift chatter(seed + 1, 170.0f);
            Drift grip(seed + 2, 22.0f);
            Oscillator tread;
            Oscillator overtone;
            Add(out, [&](float) {
                // The two drifts together bend the pitch by at most 7 percent, so 830 Hz stays
                // between about 772 and 888.
                const float pitch = hz * (1.0f + 0.03f * slow.Next() + 0.04f * chatter.Next());
                // Both oscillators start at phase 0 and get the same pitch, so they run in
                // lockstep. The shift then alters the shape of the wave and adds overtones,
                // without a beat between the two.
                return (0.7f + 0.3f * grip.Next()) * tread.Sine(pitch, 0.13f * overtone.Sine(pitch));
            });
        }
        Blow(out, {.hz = 1500.0f, .resonance = 1.5f, .gain = 1.6f});
    });
}

ClipPtr TyreScrub() {
    return Loop(1.5, [](Samples out) {
        // A flutter of 0.6 swings the level between 0.4 and 1.6 times the gain, and 45 turns a
        // second make that a roughness rather than a swell.
        Blow(out, {.hz = 420.0f, .resonance = 1.2f, .flutter = 0.6f, .restless = 45.0f});
        Blow(out, {.hz = 1300.0f, .gain = 0.3f, .flutter = 0.6f, .restless = 70.0f});
    });
}

ClipPtr RoadRoar() {
    return Loop(2.5, [](Samples out) {
        Blow(out, {.hz = 110.0f, .restless = 9.0f});
        Blow(out, {.hz = 650.0f, .gain = 0.16f});
    });
}

ClipPtr Wind() {
    return Loop(4.0, [](Samples out) {
        Blow(out, {.hz = 190.0f, .flutter = 0.5f, .restless = 7.0f});
        // The upper two layers turn about once a second, which is heard as gusts. The loop has to
        // be several seconds long to hold a few of them.
        Blow(out, {.hz = 700.0f, .gain = 0.55f, .wander = 0.25f, .restless = 1.1f});
        Blow(out, {.hz = 1900.0f, .resonance = 2.5f, .gain = 0.22f, .wander = 0.2f, .restless = 0.8f});
    });
}

ClipPtr NitroJet() {
    return Loop(2.0, [](Samples out) {
        Blow(out, {.hz = 130.0f, .gain = 2.2f, .flutter = 0.7f, .restless = 40.0f});
        Blow(out, {.hz = 900.0f, .gain = 0.6f, .flutter = 0.4f, .restless = 60.0f});
        // A high resonance narrows the band but keeps its gain at the centre at 1, so less of the
        // noise gets through. With hardly any wander, this layer is close to a whistle.
        Blow(out, {.hz = 2900.0f, .resonance = 9.0f, .gain = 0.7f, .wander = 0.02f});
        Blow(out, {.hz = 5200.0f, .gain = 0.15f});
    });
}

ClipPtr Scrape() {
    return Loop(1.5, [](Samples out) {
        Blow(out, {.hz = 300.0f, .gain = 0.8f, .flutter = 0.9f, .restless = 80.0f});
        for (const float hz : {940.0f, 1710.0f, 2830.0f, 4300.0f}) {
            // Each pitch also brings its own seed, so the four narrow bands flutter independently.
            Blow(out, {.hz = hz, .resonance = 14.0f, .wander = 0.04f, .flutter = 0.9f, .restless = 35.0f});
        }
    });
}

ClipPtr Siren() {
    // One long wail, then a spell of quick yelps.
    constexpr float kWailTime = 3.6f;
    constexpr float kYelpTime = 0.3f;
    // The loop lasts exactly one lap, 3.6 + 6 * 0.3 = 5.4 seconds, so the pattern meets itself at
    // the seam. A change to either time has to keep this sum.
    constexpr float kLapTime = kWailTime + 6.0f * kYelpTime;
    return Loop(kLapTime, [](Samples out) {
        Oscillator driver;
        Filter horn(1300.0f, 0.9f);
        Add(out, [&](float t) {
            // Loop asks for more than one lap, to let filters settle and to blend the seam, so the
            // time has to wrap. The part that is kept starts 0.2 seconds into the wail.
            const float at = std::fmod(t, kLapTime);
            // Either way `turn` runs from 0 to 1, and the half sine below takes the pitch from 640
            // Hz up to 1380 and back. At 4.05 seconds the second yelp is halfway, so `turn` is 0.5
            // and the pitch is at its top.
            const float turn = at < kWailTime ? at / kWailTime : std::fmod(at - kWailTime, kYelpTime) / kYelpTime;
            return horn.Band(driver.Pulse(Glide(640.0f, 1380.0f, std::abs(SineOf(0.5f * turn))), 0.42f));
        });
        AddRoom(out, 0.7f, 0.2f);
    });
}

ClipPtr NitroIgnition() {
    return OneShot(0.8f, [](Samples out) {
        Play(out, Burst{.hz = 5000.0f, .decay = 0.05f, .gain = 0.5f});
        Play(out, Thump{.at = 0.02f, .fromHz = 180.0f, .toHz = 48.0f, .decay = 0.14f});
        Play(out, Sweep{.fromHz = 350.0f, .toHz = 3800.0f, .peak = 0.12f, .length = 0.8f, .gain = 0.7f});
    });
}

ClipPtr Backfire(int variant) {
    return OneShot(0.6f, [variant](Samples out) {
        Noise chance(SeedOf(variant));
        float at = 0.0f;
        float gain = 1.0f;
        // One to three pops: variant 0 gives one, 2 gives three, and 3 gives one again. The gaps
        // add up to at most 0.22 seconds, which leaves the rest of the clip for the room.
        for (int pop = 0; pop <= variant % 3; ++pop) {
            const float size = Detune(variant + pop);
            Play(out, Thump{.at = at, .fromHz = 260.0f * size, .toHz = 85.0f, .decay = 0.022f, .gain = gain});
            Play(out, Burst{.at = at, .hz = 1000.0f * size, .resonance = 0.5f, .decay = 0.014f, .gain = gain});
            at += chance.Between(0.05f, 0.11f);
            gain *= chance.Between(0.4f, 0.7f);
        }
        // Saturating lifts the quieter pops towards the first: a sample at 0.4 of the peak goes in
        // as 1.0 and comes out as 0.76, against 0.99 for the peak. The room comes after it, so the
        // reflections are not squashed.
        Saturate(out, 2.5f);
        AddRoom(out, 0.5f, 0.2f);
    });
}

ClipPtr Bump(int variant) {
    return OneShot(0.45f, [variant](Samples out) {
        DentPanel(out, Detune(variant));
        Play(out, Debris{.length = 0.12f, .pieces = 4, .lowHz = 600.0f, .highHz = 1400.0f, .seed = SeedOf(variant)});
    });
}

ClipPtr Crash(int variant) {
    return OneShot(1.3f, [variant](Samples out) {
        const float size = Detune(variant);
        DentPanel(out, size);
        Play(out, Burst{.hz = 1500.0f * size, .resonance = 0.5f, .decay = 0.11f, .gain = 0.7f});
        Play(out, Debris{.length = 0.3f,
                         .pieces = 18,
                         .lowHz = 220.0f,
                         .highHz = 1100.0f,
                         .decay = 0.04f,
                         .gain = 0.7f,
                         .seed = SeedOf(variant)});
        Saturate(out, 2.6f);
        // Added after the saturation, so these pieces stay distinct instead of being pressed into
        // the blow. The seed differs from that of the first debris, which would otherwise share
        // its draws.
        Play(out, Debris{.at = 0.04f, .length = 0.9f, .pieces = 36, .gain = 0.25f, .seed = SeedOf(variant) + 1});
        AddRoom(out, 0.7f, 0.15f);
    });
}

ClipPtr PassBy() {
    return OneShot(0.75f, [](Samples out) {
        Play(out, Sweep{.fromHz = 2200.0f, .toHz = 350.0f, .peak = 0.16f, .length = 0.75f});
        Play(out, Sweep{.fromHz = 320.0f, .toHz = 110.0f, .peak = 0.2f, .length = 0.7f, .gain = 0.7f});
    });
}

ClipPtr DoorIn(int variant) {
    return OneShot(0.6f, [variant](Samples out) {
        Play(out, Sweep{.fromHz = 900.0f, .toHz = 400.0f, .peak = 0.1f, .length = 0.18f, .gain = 0.08f});
        // From inside, the door is pitched at 0.9 and has no room around it; DoorOut uses 1.1 and
        // adds one.
        ShutDoor(out, 0.15f, 0.9f * Detune(variant));
    });
}

ClipPtr DoorOut(int variant) {
    return OneShot(0.85f, [variant](Samples out) {
        Play(out, Ring{.hz = 950.0f * Detune(variant), .decay = 0.014f, .gain = 0.5f});
        Play(out, Burst{.at = 0.04f, .hz = 700.0f, .decay = 0.02f, .gain = 0.35f});
        ShutDoor(out, 0.38f, 1.1f * Detune(variant));
        AddRoom(out, 0.4f, 0.12f);
    });
}

ClipPtr Footstep(int variant) {
    return OneShot(0.2f, [variant](Samples out) {
        const float size = Detune(variant);
        Play(out, Thump{.fromHz = 210.0f * size, .toHz = 110.0f, .decay = 0.014f, .gain = 0.7f});
        Play(out, Burst{.hz = 1250.0f * size, .resonance = 1.6f, .decay = 0.009f, .gain = 0.7f});
        Play(out, Burst{.at = 0.045f, .hz = 2600.0f * size, .decay = 0.016f, .gain = 0.16f});
    });
}

ClipPtr PoleHit() {
    return OneShot(1.3f, [](Samples out) {
        DentPanel(out, 1.2f);
        Play(out, Ring{.hz = 340.0f, .decay = 0.3f, .gain = 1.2f});
        Play(out, Debris{.at = 0.1f, .length = 0.6f, .pieces = 14, .gain = 0.22f});
    });
}

ClipPtr SignHit() {
    return OneShot(0.9f, [](Samples out) {
        Play(out, Burst{.hz = 1800.0f, .decay = 0.03f, .gain = 0.7f});
        Play(out, Ring{.hz = 520.0f, .decay = 0.16f});
        Play(out, Debris{.length = 0.5f, .pieces = 7, .lowHz = 480.0f, .highHz = 760.0f, .decay = 0.06f, .gain = 0.6f});
    });
}

ClipPtr PlasticHit(int variant) {
    return OneShot(0.6f, [variant](Samples out) {
        const float size = Detune(variant);
        // The blow, and two bounces.
        for (const auto& [at, gain] : {std::pair{0.0f, 1.0f}, {0.2f * size, 0.35f}, {0.33f * size, 0.16f}}) {
            Play(out, Ring{.at = at, .hz = 260.0f * size, .decay = 0.03f, .gain = gain});
            Play(out, Burst{.at = at, .hz = 900.0f * size, .decay = 0.012f, .gain = 0.6f * gain});
        }
    });
}

ClipPtr WoodHit(int variant) {
    return OneShot(0.8f, [variant](Samples out) {
        Play(out, Thump{.fromHz = 220.0f * Detune(variant), .toHz = 90.0f, .decay = 0.04f});
        Play(out, Burst{.hz = 1900.0f, .decay = 0.025f, .gain = 0.8f});
        Play(out, Debris{.pieces = 12, .lowHz = 350.0f, .highHz = 900.0f, .gain = 0.8f, .seed = SeedOf(variant)});
    });
}

ClipPtr AirWrench() {
    return OneShot(0.85f, [](Samples out) {
        for (const auto& [start, length] : {std::pair{0.0f, 0.2f}, {0.29f, 0.34f}}) {
            constexpr float kHammerTime = 0.028f;
            // A view into `out` whose time starts at 0, with 0.15 seconds beyond the pull for it
            // to ring out.
            const Samples pull = Slice(out, start, length + 0.15f);
            Oscillator rotor;
            Add(pull, [&](float t) { return 0.12f * Strike(t, 0.01f, 0.12f) * rotor.Saw(700.0f + 3000.0f * t); });
            Play(pull, Sweep{.fromHz = 3500.0f, .toHz = 5500.0f, .peak = 0.03f, .length = length + 0.1f, .gain = 0.2f});
            // The first pull gets 6 blows, from 0.04 to 0.18 seconds, and the second 11.
            for (float at = 0.04f; at < length; at += kHammerTime) {
                Play(pull, Ring{.at = at, .hz = 820.0f, .decay = 0.008f});
            }
            // The first view reaches to 0.35 seconds, past the start of the second at 0.29. The
            // fade therefore has to run before the next pull is written, or it would dim that
            // pull's beginning.
            FadeOut(pull, 0.05f);
        }
    });
}

ClipPtr HydraulicLift() {
    return OneShot(0.9f, [](Samples out) {
        Play(out, Sweep{.fromHz = 250.0f, .toHz = 900.0f, .peak = 0.2f, .length = 0.4f, .resonance = 6.0f});
        ShutDoor(out, 0.3f, 1.3f);
        Play(out, Burst{.at = 0.34f, .hz = 4800.0f, .decay = 0.11f, .gain = 0.25f});
    });
}

ClipPtr CameraShutter() {
    return OneShot(0.6f, [](Samples out) {
        for (const float at : {0.0f, 0.07f}) {
            Play(out, Burst{.at = at, .hz = 3200.0f, .decay = 0.008f});
            Play(out, Ring{.at = at, .hz = 1100.0f, .decay = 0.008f});
        }
        Oscillator flash;
        // The tone climbs from 2400 to 4900 Hz over the slice, and its swell is back at 0 by 0.58
        // seconds, just before the clip ends.
        Add(Slice(out, 0.08f, 0.5f),
            [&](float t) { return 0.06f * Swell(t, 0.05f, 0.5f) * flash.Sine(2400.0f + 5000.0f * t); });
    });
}

}  // namespace sounds
