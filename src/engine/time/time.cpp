/*
 * Advances game and real time once a frame and hands the game time out to physics in fixed steps.
 * BeginFrame adds the frame's time to a backlog; BeginPhysicsStep, called until it returns false,
 * takes one step from it at a time, and EndPhysicsStep must follow each success, since the flag
 * between them changes what Delta and Now report.
 */
#include "engine/time/time.hpp"

#include "engine/core/math.hpp"
#include "engine/core/per_run.hpp"

namespace {

/// After a longer hitch the game slows down rather than jumps.
constexpr float kLongestFrame = 0.25f;
/// Keeps a tiny physics step from stalling the frame.
constexpr int kMostStepsAFrame = 64;
/// So that rounding never moves a step into the next frame.
constexpr double kSlack = 1e-7;

struct Clocks {
    double now = 0.0;
    double realNow = 0.0;
    double unsimulated = 0.0;  ///< Game time that physics has yet to cover.
    float delta = 0.0f;
    float realDelta = 0.0f;
    float scale = 1.0f;
    float physicsStep = Time::kDefaultPhysicsStep;
    int64_t frame = 0;
    int stepsThisFrame = 0;
    bool inPhysicsStep = false;
};

PerRun<Clocks> clocks;

}  // namespace

float Time::Delta() { return clocks->inPhysicsStep ? clocks->physicsStep : clocks->delta; }
float Time::RealDelta() { return clocks->realDelta; }
float Time::Now() { return static_cast<float>(PreciseNow()); }
float Time::RealNow() { return static_cast<float>(PreciseRealNow()); }
// With now at 1.05 and a backlog of 0.05, the first step of 0.02 leaves 0.03 and so reads 1.02,
// the time at its end.
double Time::PreciseNow() { return clocks->inPhysicsStep ? clocks->now - clocks->unsimulated : clocks->now; }
double Time::PreciseRealNow() { return clocks->realNow; }
int64_t Time::FrameCount() { return clocks->frame; }
float Time::Scale() { return clocks->scale; }
void Time::SetScale(float scale) { clocks->scale = std::max(0.0f, scale); }
float Time::PhysicsStep() { return clocks->physicsStep; }
void Time::SetPhysicsStep(float seconds) { clocks->physicsStep = std::max(0.0f, seconds); }
bool Time::InPhysicsStep() { return clocks->inPhysicsStep; }

float Time::PhysicsBlend() {
    if (clocks->physicsStep == 0.0f) return 1.0f;
    // The clamp matters: the slack can leave the backlog slightly below zero, and shortening the
    // step can leave it above one step.
    return Clamp01(static_cast<float>(clocks->unsimulated / clocks->physicsStep));
}

void Time::BeginFrame(float realSeconds) {
    Clocks& c = *clocks;
    ++c.frame;
    c.realDelta = std::max(0.0f, realSeconds);
    // A frame of 0.4 s at scale 0.5 gives 0.25 * 0.5 = 0.125 game seconds, while real time moves
    // the full 0.4.
    c.delta = std::min(c.realDelta, kLongestFrame) * c.scale;
    c.realNow += c.realDelta;
    c.now += c.delta;
    c.unsimulated += c.delta;
    c.stepsThisFrame = 0;
}

bool Time::BeginPhysicsStep() {
    Clocks& c = *clocks;
    if (c.physicsStep == 0.0f || c.stepsThisFrame == kMostStepsAFrame) {
        // Dropping the backlog keeps physics from having to catch up in later frames.
        c.unsimulated = 0.0;
        return false;
    }
    if (c.delta == 0.0f || c.unsimulated + kSlack < c.physicsStep) return false;
    c.unsimulated -= c.physicsStep;
    ++c.stepsThisFrame;
    c.inPhysicsStep = true;
    return true;
}

void Time::EndPhysicsStep() { clocks->inPhysicsStep = false; }
