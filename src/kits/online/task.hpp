#pragma once

#include "engine/core/method.hpp"
#include "engine/core/object.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

enum class TaskStatus { Running, Succeeded, Failed, Cancelled };

/// The outcome of a call that is answered later. Copies share one outcome, and any thread may finish it.
template <class T = std::monostate>
class Task {
public:
    using Continuation = std::function<void(const Task&)>;

    TaskStatus Status() const {
        const std::lock_guard lock(state->mutex);
        return state->status;
    }
    bool IsDone() const { return Status() != TaskStatus::Running; }
    bool Succeeded() const { return Status() == TaskStatus::Succeeded; }
    /// Once it is done: a default value unless it succeeded.
    const T& Result() const { return state->result; }
    /// Once it is done: why it failed.
    const std::string& Error() const { return state->error; }

    // Only the first of these three counts.
    void Complete(T result = {}) const { Finish(TaskStatus::Succeeded, std::move(result), {}); }
    void Fail(std::string error) const { Finish(TaskStatus::Failed, {}, std::move(error)); }
    void Cancel() const { Finish(TaskStatus::Cancelled, {}, "cancelled"); }

    /// Runs on the thread that finishes the task, however it ends; inside this call if it has ended already.
    void ContinueWith(Continuation continuation) const {
        std::unique_lock lock(state->mutex);
        if (state->status == TaskStatus::Running) {
            state->continuations.push_back(std::move(continuation));
            return;
        }
        lock.unlock();
        continuation(*this);
    }

    /// For a task that ends on the main thread, as all of this kit's do: dropped if `owner` is destroyed by then.
    /// `handler` is a method of `owner` or any callable.
    template <class Owner, class F>
    void ContinueWith(Owner* owner, F handler) const {
        ContinueWith([alive = Ref<Owner>(owner), call = BindHandler(owner, std::move(handler))](const Task& task) {
            if (alive) Guard(alive.Get(), [&] { call(task); });
        });
    }

private:
    struct State {
        std::mutex mutex;
        TaskStatus status = TaskStatus::Running;
        T result{};
        std::string error;
        std::vector<Continuation> continuations;
    };

    void Finish(TaskStatus status, T result, std::string error) const {
        std::string message = std::move(error);
        std::unique_lock lock(state->mutex);
        if (state->status != TaskStatus::Running) return;
        state->status = status;
        state->result = std::move(result);
        state->error = std::move(message);
        const std::vector<Continuation> waiting = std::move(state->continuations);
        lock.unlock();
        for (const Continuation& continuation : waiting) continuation(*this);
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};
