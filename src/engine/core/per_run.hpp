#pragma once

#include <functional>
#include <utility>

/// Calls `release` when the engine shuts down, latest first.
void AtEndOfRun(std::function<void()> release);
/// Releases all state of the run. The engine calls this last of all.
void EndRun();

/// Static state that lasts for one run of the engine: made on first use, and destroyed at shutdown in the reverse
/// order of making. So a process can restart the game and find nothing left over.
///
///     static inline PerRun<float> cooldown{5.0f};   ...   *cooldown -= Time::Delta();
template <class T>
class PerRun {
public:
    constexpr PerRun() : make([](const void*) { return new T(); }) {}

    /// Every run begins with a copy of `first`.
    template <class U>
    explicit PerRun(U first)
        : initial(new T(std::move(first))),
          make([](const void* from) { return new T(*static_cast<const T*>(from)); }) {}

    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*() {
        if (value == nullptr) {
            value = make(initial);
            // Still reachable while it is destroyed, since its members may call back into it.
            AtEndOfRun([this] {
                delete value;
                value = nullptr;
            });
        }
        return *value;
    }
    T* operator->() { return &**this; }

    /// Null until something has used it in this run.
    T* IfMade() const { return value; }

private:
    const T* initial = nullptr;  ///< Lives as long as the process.
    T* (*make)(const void*);
    T* value = nullptr;
};
