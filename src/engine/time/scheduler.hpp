#pragma once

#include "engine/core/method.hpp"
#include "engine/time/routine.hpp"

#include <functional>
#include <optional>

/// Runs routines and delayed calls on behalf of their owners. Game code reaches it through Component.
namespace scheduler {

/// Runs the routine to its first wait.
RoutineHandle Start(const Object& owner, Routine routine);
void StopRoutines(const Object& owner);

/// With an `interval`, the call repeats until it is cancelled.
void AddCall(const Object& owner, MethodKey method, float delay, std::optional<float> interval,
             std::function<void()> call);
/// Without a method, all of the owner's calls.
void CancelCalls(const Object& owner, std::optional<MethodKey> method);
bool HasCall(const Object& owner, std::optional<MethodKey> method);

// The frame's three turns.
void RunAfterPhysicsStep();
void RunAfterFrameSteps();
void RunAtEndOfFrame();

}  // namespace scheduler
