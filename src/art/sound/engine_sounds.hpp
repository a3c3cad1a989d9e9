#pragma once

#include "engine/audio/audio_clip.hpp"

#include <vector>

namespace sounds {

/// What gives a piston engine its voice.
struct EngineVoice {
    /// How hard each cylinder is heard, in firing order. Even figures hum; uneven ones burble, as a V8 does whose
    /// banks fire out of turn.
    std::vector<float> cylinders;
    float pipeHz = 90.0f;     ///< The exhaust pipe's own note.
    float throatHz = 500.0f;  ///< The silencer's resonance, which sets the vowel.
    float rasp = 0.3f;        ///< 0..1: gas noise and bite.
    float whine = 0.0f;       ///< 0..1: the whistle of a blower and of gears.
};

EngineVoice BuzzyFour();
EngineVoice SmoothSix();
EngineVoice TurboFive();
EngineVoice RaspyFour();
EngineVoice VelvetEight();
EngineVoice PursuitEight();
EngineVoice LopingEight();
EngineVoice TruckEight();
EngineVoice ScreamingTwelve();
EngineVoice CommuterFour();

/// The engine held at one speed. Played at a pitch of p, it is the engine at p times that speed.
ClipPtr EngineLoop(const EngineVoice& voice, float rpm);
/// The same for an electric motor.
ClipPtr MotorLoop(float rpm);
/// The starter turning the engine over until it catches.
ClipPtr EngineStart();

}  // namespace sounds
