#pragma once

#include "art/sound/synth.hpp"

/// The strokes that effects and drums are painted with. Each adds itself to a buffer, `at` seconds in.
namespace synth {

/// A low tone that drops in pitch as it dies: the weight of a blow.
struct Thump {
    float at = 0.0f;
    float fromHz = 140.0f;
    float toHz = 50.0f;
    float decay = 0.08f;  ///< Seconds.
    float gain = 1.0f;
};

/// A struck band of noise: a click, a crack or a hiss.
struct Burst {
    float at = 0.0f;
    float hz = 2000.0f;
    float resonance = 0.8f;
    float decay = 0.03f;  ///< Seconds.
    float gain = 1.0f;
};

/// A band of noise that swells, moves in pitch and fades: air rushing by.
struct Sweep {
    float at = 0.0f;
    float fromHz = 400.0f;
    float toHz = 4000.0f;
    float peak = 0.2f;    ///< Seconds until it is loudest.
    float length = 0.5f;  ///< Seconds.
    float resonance = 1.5f;
    float gain = 1.0f;
};

/// The clashing overtones of struck metal, plastic or wood; the higher ones die first.
struct Ring {
    float at = 0.0f;
    float hz = 400.0f;
    float decay = 0.2f;  ///< Seconds.
    float gain = 1.0f;
};

/// Small pieces that land one after another, ever more faintly: glass, gravel, coins.
struct Debris {
    float at = 0.0f;
    float length = 0.5f;  ///< Seconds.
    int pieces = 20;
    float lowHz = 2500.0f;
    float highHz = 6000.0f;
    float decay = 0.02f;  ///< Seconds, of one piece.
    float gain = 0.3f;
    std::uint32_t seed = 1;
};

void Play(Samples out, const Thump& thump);
void Play(Samples out, const Burst& burst);
void Play(Samples out, const Sweep& sweep);
void Play(Samples out, const Ring& ring);
void Play(Samples out, const Debris& debris);

}  // namespace synth
