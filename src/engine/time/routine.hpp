#pragma once

#include "engine/core/object.hpp"

#include <coroutine>
#include <cstddef>
#include <new>
#include <utility>

/// What a routine waits for. A plain value that owns nothing and can be reused: g++ 12 frees twice when a co_await
/// expression holds a temporary that owns memory.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, PhysicsStep, GameSeconds, RealSeconds, Condition };

    Kind kind = Kind::NextFrame;
    float seconds = 0.0f;
    bool (*isOver)(const void* captures) = nullptr;
    alignas(void*) std::byte captures[6 * sizeof(void*)] = {};
};

inline Wait NextFrame() { return {}; }
/// After this frame's drawing.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// After the contacts and triggers of the next physics step.
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
/// Game time. Like the three below, it lasts at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::GameSeconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }

template <class Predicate>
Wait Until(Predicate predicate) {
    static_assert(std::is_trivially_copyable_v<Predicate> && sizeof(Predicate) <= sizeof(Wait::captures),
                  "capture only this, references, Refs and numbers");
    Wait wait{Wait::Kind::Condition};
    new (wait.captures) Predicate(predicate);
    wait.isOver = [](const void* captures) -> bool { return (*static_cast<const Predicate*>(captures))(); };
    return wait;
}

template <class Predicate>
Wait While(Predicate predicate) {
    return Until([predicate] { return !predicate(); });
}

class RunningRoutine;

/// A weak handle to a started routine; a default or finished one does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> running) : routine(running) {}

    bool IsRunning() const;
    /// Ends it before its next step.
    void Stop() const;

private:
    Ref<RunningRoutine> routine;
};

/// The result of a coroutine that Component::StartRoutine runs. Take its parameters by value, and make it a function
/// rather than a lambda: it outlives the call. To wait for another, name that one's handle and co_await the name.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(const RoutineHandle& other) {
            return await_transform(Until([other] { return !other.IsRunning(); }));
        }
        void await_transform(RoutineHandle&&) = delete;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class RunningRoutine;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame made) : frame(made) {}

    Frame frame;
};
