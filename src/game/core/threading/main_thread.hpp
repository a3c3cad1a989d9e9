#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "game/core/singletons/singleton.hpp"
#include "kits/online/task.hpp"

namespace Tarnwick::Utilities::MainThread {

/// A queue of actions that any thread may fill, and that the main thread runs once a frame, in order.
class MainThread final : public ComponentSingleton<MainThread> {
public:
    static constexpr IO::Tarnwick::Library::Singleton::SingletonAutoInstance kAutoInstance{.CreateAtStartup = true};
    static constexpr IO::Tarnwick::Library::Singleton::SingletonKeepAlive kKeepAlive{};

    /// An action runs with the queue's lock held, so it must not wait for a thread that is queueing.
    static void Queue(std::function<void()> action);

private:
    void OnCreate() override;
    void Update() override;
};

namespace MainThreadExtensions {

/// Calls back on the main thread however the task ends, and returns that same task.
template <class T>
Task<T> ContinueWithOnMainThread(Task<T> task, typename Task<T>::Continuation callback) {
    task.ContinueWith([callback = std::move(callback)](const Task<T>& finished) {
        MainThread::Queue([callback, finished] { callback(finished); });
    });
    return task;
}

}  // namespace MainThreadExtensions

}  // namespace Tarnwick::Utilities::MainThread
