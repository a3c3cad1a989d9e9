/*
 * Keeps two lists for the run, coroutines and delayed calls, each entry tied to a weak reference
 * to its owner. Starting a routine runs it at once to its first wait; after that the three turns
 * of the frame resume whatever is due. Stopping or cancelling only marks an entry, and the pass
 * that walks the list erases marked ones at its end, so game code may start, stop or cancel from
 * inside a callback.
 */
#include "engine/time/scheduler.hpp"

#include "engine/core/per_run.hpp"
#include "engine/time/time.hpp"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

/// Sixty frames of 1/60 s are one second, however the sum rounds.
constexpr double kSlack = 1e-6;

enum class Turn { PhysicsStep, Frame, EndOfFrame };

}  // namespace

class RunningRoutine final : public Object {
public:
    RunningRoutine(const Object& startedBy, Routine started) : owner(startedBy), routine(std::move(started)) {}

    bool IsRunning() const { return !ended && owner; }
    bool BelongsTo(const Object& candidate) const { return owner.Get() == &candidate; }
    /// Only marks it: a routine may be stopped from inside itself.
    void Stop() { ended = true; }

    void Resume() {
        if (!Guard(owner.Get(), [this] { routine.frame.resume(); }) || routine.frame.done()) {
            ended = true;
            return;
        }
        const Wait& wait = routine.frame.promise().wait;
        // The deadline counts from the moment the wait begins. Seconds(0.5) reached at game time
        // 10.0 gives 10.5, and the routine goes on in the first later frame whose time, plus the
        // slack, reaches that.
        waitingSince = Time::FrameCount();
        deadline = (wait.kind == Wait::Kind::RealSeconds ? Time::PreciseRealNow() : Time::PreciseNow()) + wait.seconds;
    }

    void ResumeIfDue(Turn turn) {
        // IsDue may run a condition from game code, which can stop this routine or destroy its
        // owner. Hence the second look before resuming.
        if (IsRunning() && IsDue(turn) && IsRunning()) Resume();
    }

private:
    bool IsDue(Turn turn) {
        const Wait& wait = routine.frame.promise().wait;
        if (wait.kind == Wait::Kind::PhysicsStep) return turn == Turn::PhysicsStep;
        if (wait.kind == Wait::Kind::EndOfFrame) return turn == Turn::EndOfFrame;
        // Waits other than the two above resume only in the frame turn, and not in the frame they
        // began in, so even Seconds(0) lasts until the next one.
        if (turn != Turn::Frame || waitingSince == Time::FrameCount()) return false;
        if (wait.kind == Wait::Kind::GameSeconds) return Time::PreciseNow() + kSlack >= deadline;
        if (wait.kind == Wait::Kind::RealSeconds) return Time::PreciseRealNow() + kSlack >= deadline;
        if (wait.kind == Wait::Kind::NextFrame) return true;

        bool over = false;
        // A condition that fails ends the routine instead of being asked again every frame.
        if (!Guard(owner.Get(), [&] { over = wait.isOver(wait.captures); })) Stop();
        return over;
    }

    Ref<const Object> owner;
    Routine routine;
    int64_t waitingSince = 0;
    double deadline = 0.0;
    bool ended = false;
};

bool RoutineHandle::IsRunning() const { return routine && routine->IsRunning(); }

void RoutineHandle::Stop() const {
    if (routine) routine->Stop();
}

namespace scheduler {
namespace {

struct DelayedCall {
    Ref<const Object> owner;  ///< Emptied to cancel.
    MethodKey method;
    double deadline;
    std::optional<float> interval;
    std::function<void()> call;

    bool Matches(const Object& candidate, const std::optional<MethodKey>& key) const {
        return owner.Get() == &candidate && (!key || *key == method);
    }
};

// Held by pointer, since a step may add more while it runs.
PerRun<std::vector<std::unique_ptr<RunningRoutine>>> routines;
PerRun<std::vector<std::unique_ptr<DelayedCall>>> calls;

void ResumeRoutines(Turn turn) {
    auto& all = *routines;
    // Resumed routines may start others, which can reallocate the vector: access goes by index,
    // not iterator. The count is taken beforehand because newcomers have already run to their
    // first wait.
    for (size_t i = 0, count = all.size(); i < count; ++i) all[i]->ResumeIfDue(turn);
    std::erase_if(all, [](const auto& routine) { return !routine->IsRunning(); });
}

void FireCalls() {
    // Collected before any call runs, so calls added meanwhile wait for the next pass. The
    // pointers hold, since entries are erased only after the loop.
    std::vector<DelayedCall*> due;
    for (const auto& call : *calls) {
        if (Time::PreciseNow() + kSlack >= call->deadline) due.push_back(call.get());
    }
    // Calls with equal deadlines keep the order in which they were added.
    std::ranges::stable_sort(due, {}, &DelayedCall::deadline);
    for (DelayedCall* call : due) {
        const Object* const owner = call->owner.Get();
        // An earlier call in this pass may have cancelled this one or destroyed its owner.
        if (owner == nullptr) continue;
        if (call->interval) {
            // With an interval of 0.1 and a deadline of 5.0, firing at 5.016 sets 5.1 and keeps
            // the rhythm. Firing at 5.35 sets 5.35, so missed repeats are dropped instead of
            // piling up.
            call->deadline = std::max(call->deadline + *call->interval, Time::PreciseNow());
        } else {
            // Emptied before the call runs, so that HasCall no longer counts it and the callback
            // can schedule the same method anew.
            call->owner = nullptr;
        }
        Guard(owner, call->call);
    }
    std::erase_if(*calls, [](const auto& call) { return !call->owner; });
}

}  // namespace

RoutineHandle Start(const Object& owner, Routine routine) {
    RunningRoutine& running = *routines->emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    running.Resume();
    return RoutineHandle(running);
}

void StopRoutines(const Object& owner) {
    for (const auto& routine : *routines) {
        if (routine->BelongsTo(owner)) routine->Stop();
    }
}

void AddCall(const Object& owner, MethodKey method, float delay, std::optional<float> interval,
             std::function<void()> call) {
    const double deadline = Time::PreciseNow() + delay;
    calls->push_back(std::make_unique<DelayedCall>(DelayedCall{owner, method, deadline, interval, std::move(call)}));
}

void CancelCalls(const Object& owner, std::optional<MethodKey> method) {
    for (const auto& call : *calls) {
        if (call->Matches(owner, method)) call->owner = nullptr;
    }
}

bool HasCall(const Object& owner, std::optional<MethodKey> method) {
    return std::ranges::any_of(*calls, [&](const auto& call) { return call->Matches(owner, method); });
}

void RunAfterPhysicsStep() { ResumeRoutines(Turn::PhysicsStep); }

void RunAfterFrameSteps() {
    // Routines go first: a call they add with no delay still fires in this frame.
    ResumeRoutines(Turn::Frame);
    FireCalls();
}

void RunAtEndOfFrame() { ResumeRoutines(Turn::EndOfFrame); }

}  // namespace scheduler
