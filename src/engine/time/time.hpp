#pragma once

#include <cstdint>

/// The clocks of the frame. Game time is real time through the time scale.
class Time {
public:
    static constexpr float kDefaultPhysicsStep = 0.02f;

    /// Game seconds that this frame covers; inside a physics callback, the physics step.
    static float Delta();
    /// Real seconds that this frame covers.
    static float RealDelta();
    /// Game seconds since the run began; inside a physics callback, the time of that step.
    static float Now();
    static float RealNow();
    /// The same two, exact enough for deadlines however long the run.
    static double PreciseNow();
    static double PreciseRealNow();
    /// 0 before the first frame.
    static int64_t FrameCount();

    static float Scale();
    /// From the next frame on. Negative values count as 0.
    static void SetScale(float scale);

    static float PhysicsStep();
    /// At 0 physics stands.
    static void SetPhysicsStep(float seconds);
    static bool InPhysicsStep();
    /// How far game time has run past the last physics step, from 0 to 1 of a step.
    static float PhysicsBlend();

private:
    friend class Engine;

    static void BeginFrame(float realSeconds);
    /// False when the frame owes no further step.
    static bool BeginPhysicsStep();
    static void EndPhysicsStep();
};
