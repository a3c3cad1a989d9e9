/*
 * Moves the engine in frames of 1 / frameRate seconds, so time passes only as a test steps it.
 */
#include "support/engine_test.hpp"

void EngineTest::Restart() { engine.emplace(settings); }

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step(1.0f / frameRate);
}

void EngineTest::Run(float seconds) { Step(RoundToInt(seconds * frameRate)); }

bool EngineTest::RunUntil(FunctionRef<bool()> happened, float limit) {
    // By default 10 s at 60 frames a second allow 600 steps, with a last look after the final one.
    for (int frames = RoundToInt(limit * frameRate); !happened(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}
