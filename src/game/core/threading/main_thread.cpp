#include "game/core/threading/main_thread.hpp"

#include <atomic>
#include <deque>

namespace Tarnwick::Utilities::MainThread {
namespace {

// Not PerRun, whose first use must not come from another thread.
std::recursive_mutex queueLock;
std::deque<std::function<void()>> actions;
std::atomic<bool> anyQueued = false;

}  // namespace

void MainThread::Queue(std::function<void()> action) {
    const std::lock_guard lock(queueLock);
    actions.push_back(std::move(action));
    anyQueued = true;
}

void MainThread::OnCreate() {
    ComponentSingleton::OnCreate();
    AtEndOfRun([] {
        const std::lock_guard lock(queueLock);
        actions.clear();
    });
}

void MainThread::Update() {
    if (!anyQueued) return;
    const std::lock_guard lock(queueLock);
    // An action that throws ends this frame's turn; the engine logs it, and the rest wait for the next frame.
    while (!actions.empty()) {
        const std::function<void()> action = std::move(actions.front());
        actions.pop_front();
        action();
    }
    anyQueued = false;
}

}  // namespace Tarnwick::Utilities::MainThread
