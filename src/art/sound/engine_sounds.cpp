/*
 * Synthesises engines by imitating the path of the exhaust gas. Firings produces a train of puffs,
 * and RunEngine sends them through an echoing pipe, resonant filters, saturation and a silencer,
 * then lays the blower's whine on top. An EngineVoice supplies the character, while the speed sets
 * the firing rate and how hard the engine seems to work. Loops last a whole number of engine
 * cycles, so the pattern of cylinders meets itself at the seam. Electric motors and the starter
 * skip this path and are built straight from oscillators.
 */
#include "art/sound/engine_sounds.hpp"

#include "art/sound/gestures.hpp"

namespace sounds {

using namespace synth;

namespace {

// Rounded to whole cycles by LoopTime: 1000 rpm is 8.33 cycles a second, so 11.67 cycles become 12
// and the loop lasts 1.44 seconds.
constexpr double kRoughLoopTime = 1.4;  // Seconds.
constexpr float kFullSongRpm = 6500.0f;

/// Every cylinder of a four-stroke engine fires once in two turns.
float CycleHz(float rpm) { return rpm / 120.0f; }

/// About `kRoughLoopTime`, in whole cycles.
double LoopTime(float rpm) { return std::round(kRoughLoopTime * CycleHz(rpm)) / CycleHz(rpm); }

/// The pressure at the exhaust valves: a sharp puff for each firing, no two quite alike.
class Firings {
public:
    // A step is the share of a firing interval that passes in one sample. Four cylinders at 6000
    // rpm make 50 * 4 = 200 firings a second. An empty list gives a step of 0, so the phase never
    // wraps and the modulo below is never reached.
    Firings(const EngineVoice& voice, float rpm)
        : cylinders(voice.cylinders),
          step(static_cast<double>(CycleHz(rpm)) * static_cast<double>(cylinders.size()) / audio::kSampleRate) {}

    float Next() {
        constexpr float kOpening = 0.06f;  // Shares of the time between two firings.
        constexpr float kBlowDown = 0.22f;
        constexpr float kUnevenness = 0.14f;
        phase += step;
        if (phase >= 1.0) {
            phase -= 1.0;
            cylinder = (cylinder + 1) % cylinders.size();
            // The force is drawn once for each firing and held until the next. It starts at 0, so
            // nothing sounds before the first wrap.
            force = cylinders[cylinder] * (1.0f + kUnevenness * chance.Next());
        }
        const auto at = static_cast<float>(phase);
        // The last factor brings the puff down to nothing by the time the next one is due,
        // whatever is left of its decay.
        return force * Strike(at, kOpening, kBlowDown) * (1.0f - at);
    }

private:
    // A reference, so the voice must outlive this object. In RunEngine it does.
    const std::vector<float>& cylinders;
    double step;
    double phase = 0.0;
    std::size_t cylinder = 0;
    float force = 0.0f;
    Noise chance{5};
};

void RunEngine(Samples out, const EngineVoice& voice, float rpm) {
    constexpr float kPipeReflection = -0.45f;  // The open end sends each puff back upside down.
    constexpr float kWhineOrder = 46.0f;       // Times a cycle.
    // Levels off at full song: 3250 rpm gives 0.5, and anything from 6500 up gives 1.
    const float effort = std::min(rpm / kFullSongRpm, 1.0f);

    Firings firings(voice, rpm);
    Noise noise(9);
    Filter gas(1500.0f + 1500.0f * effort, 0.7f);
    // Half a period long, because the reflection is inverted: a puff needs two trips to come back
    // the right way up. At 100 Hz that is 2 * 5 ms = 10 ms, one full period of the pipe's note.
    DelayLine pipe(0.5f / voice.pipeHz);
    Filter pipeLoss(1600.0f);
    Filter steady(45.0f);
    Filter chest(voice.pipeHz * 2.2f, 1.2f);
    Filter throat(voice.throatHz * (0.8f + 0.4f * effort), 2.2f);
    Filter bark(voice.throatHz * 2.9f, 2.5f);
    Add(out, [&](float) {
        const float puff = firings.Next();
        // Multiplied by the puff, so the gas hisses only while a cylinder blows.
        const float hiss = 1.6f * voice.rasp * puff * gas.Band(noise.Next());
        // The pipe is read before this sample is written to it. The reflection factor stays below
        // 1 in size, so the echoes die away instead of building up.
        const float wave = steady.High(puff + hiss) + kPipeReflection * pipeLoss.Low(pipe.Read());
        pipe.Write(wave);
        return 0.3f * wave + 0.7f * chest.Low(wave) + 1.3f * throat.Band(wave) +
               voice.rasp * (0.5f + 1.5f * effort) * bark.Band(wave);
    });
    Saturate(out, 1.2f + 2.0f * voice.rasp * effort);

    // Comes after the saturation, to soften the overtones that it adds. The blower is mixed in
    // later still and so keeps its edge.
    Filter silencer(1300.0f + 2200.0f * effort + 2500.0f * voice.rasp);
    for (float& sample : out) sample = silencer.Low(sample);
    Oscillator blower;
    // A whole order gives whole periods in a loop of whole cycles. At 6000 rpm the whine is 50 *
    // 46 = 2300 Hz.
    Add(out, [&](float) { return 0.06f * voice.whine * effort * blower.Sine(CycleHz(rpm) * kWhineOrder); });
}

}  // namespace

EngineVoice BuzzyFour() {
    return {.cylinders = {1.0f, 0.82f, 0.94f, 0.76f}, .pipeHz = 135.0f, .throatHz = 720.0f, .rasp = 0.35f};
}

EngineVoice SmoothSix() {
    return {.cylinders = {1.0f, 0.8f, 0.95f, 0.84f, 0.98f, 0.78f}, .pipeHz = 100.0f, .throatHz = 460.0f, .rasp = 0.18f};
}

EngineVoice TurboFive() {
    return {.cylinders = {1.0f, 0.55f, 0.9f, 0.95f, 0.6f},
            .pipeHz = 112.0f,
            .throatHz = 610.0f,
            .rasp = 0.5f,
            .whine = 0.7f};
}

EngineVoice RaspyFour() {
    return {.cylinders = {1.0f, 0.9f, 0.5f, 0.62f}, .pipeHz = 160.0f, .throatHz = 900.0f, .rasp = 0.8f};
}

EngineVoice VelvetEight() {
    return {.cylinders = {1.0f, 0.65f, 0.95f, 1.0f, 0.6f, 0.95f, 0.68f, 0.62f},
            .pipeHz = 78.0f,
            .throatHz = 340.0f,
            .rasp = 0.12f};
}

EngineVoice PursuitEight() {
    return {.cylinders = {1.0f, 0.5f, 0.95f, 1.0f, 0.55f, 0.9f, 0.5f, 0.58f},
            .pipeHz = 92.0f,
            .throatHz = 540.0f,
            .rasp = 0.45f};
}

EngineVoice LopingEight() {
    // The widest spread of figures here, from 0.2 to 1.1. The pattern repeats once a cycle, so
    // strong contrasts bring out the slow cycle rate beneath the firing rate.
    return {.cylinders = {1.0f, 0.25f, 0.85f, 1.1f, 0.3f, 0.9f, 0.35f, 0.2f},
            .pipeHz = 66.0f,
            .throatHz = 400.0f,
            .rasp = 0.65f,
            .whine = 0.4f};
}

EngineVoice TruckEight() {
    return {.cylinders = {1.0f, 0.4f, 0.5f, 0.95f, 0.35f, 0.9f, 1.0f, 0.45f},
            .pipeHz = 55.0f,
            .throatHz = 270.0f,
            .rasp = 0.35f};
}

EngineVoice ScreamingTwelve() {
    // Twelve firings a cycle put the note high: at 6000 rpm it is 600 Hz, where a four gives 200.
    return {.cylinders = {1.0f, 0.6f, 0.92f, 0.66f, 1.0f, 0.55f, 0.88f, 0.62f, 0.96f, 0.7f, 0.9f, 0.58f},
            .pipeHz = 185.0f,
            .throatHz = 1100.0f,
            .rasp = 0.6f,
            .whine = 0.3f};
}

EngineVoice CommuterFour() {
    return {.cylinders = {1.0f, 0.9f, 0.95f, 0.85f}, .pipeHz = 105.0f, .throatHz = 400.0f, .rasp = 0.1f};
}

ClipPtr EngineLoop(const EngineVoice& voice, float rpm) {
    // The closure holds its own copy of the voice, which Firings refers to while it renders.
    return Loop(LoopTime(rpm), [voice, rpm](Samples out) { RunEngine(out, voice, rpm); });
}

ClipPtr MotorLoop(float rpm) {
    return Loop(LoopTime(rpm), [rpm](Samples out) {
        // Whole orders again, so each partial closes its loop. At 6000 rpm they lie at 400, 800,
        // 1200 and 2400 Hz.
        for (const auto& [order, gain] : {std::pair{8.0f, 0.6f}, {16.0f, 1.0f}, {24.0f, 0.3f}, {48.0f, 0.25f}}) {
            const float hz = CycleHz(rpm) * order;
            const float level = gain;
            Oscillator winding;
            Add(out, [&](float) { return level * winding.Sine(hz); });
        }
    });
}

ClipPtr EngineStart() {
    return OneShot(1.3f, [](Samples out) {
        constexpr float kCatchTime = 0.55f;
        Oscillator starter;
        Filter casing(900.0f, 1.5f);
        Add(Slice(out, 0.0f, kCatchTime), [&](float t) {
            // Drives pitch and loudness together: at -1 the starter labours at 155 Hz and 0.4 of
            // its level, at +1 it runs at 225 Hz and full level.
            const float compression = SineOf(9.0f * t);
            const float level = Rise(t, 0.03f) * Rise(kCatchTime - t, 0.05f) * (0.7f + 0.3f * compression);
            return 0.5f * level * casing.Band(starter.Saw(190.0f + 35.0f * compression));
        });
        Oscillator crank;
        Filter exhaust(520.0f, 1.5f);
        // Begins 0.05 seconds early, under the starter's fade, and ends at 0.5 + 0.8 = 1.3
        // seconds, with the clip.
        Add(Slice(out, kCatchTime - 0.05f, 0.8f), [&](float t) {
            const float flare = Swell(t, 0.2f, 0.8f);
            // The root keeps the sound up while the revs fall: a flare of 0.25 still has half the
            // level.
            return std::sqrt(flare) * exhaust.Low(crank.Saw(32.0f + 55.0f * flare));
        });
    });
}

}  // namespace sounds
