#pragma once

#include "engine/core/method.hpp"
#include "engine/core/object.hpp"

#include <functional>
#include <memory>

class ListenerList;

/// One listener's place in an event. Dropping it changes nothing, and it may outlive the event.
class Subscription {
public:
    void Cancel();

private:
    friend class EventBase;

    std::weak_ptr<ListenerList> list;
    uint64_t id = 0;
};

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    constexpr EventBase() = default;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    /// Removes the latest subscription of that method of that owner, if there is one.
    void Unsubscribe(const Object* owner, MethodKey method);
    void UnsubscribeAll(const Object* owner);
    void Clear();
    int ListenerCount() const;

    /// Subscriptions in all events, for leak checks.
    static int TotalListenerCount();

protected:
    ~EventBase() = default;

    Subscription Add(const Object* owner, MethodKey method, std::shared_ptr<void> handler);
    void Deliver(FunctionRef<void(void*)> call) const;

private:
    std::shared_ptr<ListenerList> list;
};

/// Synchronous and re-entrant; delivers in subscription order, over a snapshot. A listener that is removed during a
/// delivery still gets that one, unless its owner is destroyed. A listener that throws is logged, and the rest go on.
/// A component normally uses Listen in OnEnable instead of Subscribe.
template <class... Args>
class Event final : public EventBase {
public:
    using Handler = std::function<void(Args...)>;

    /// Until it is removed or `owner` is destroyed. `handler` is a method of `owner` or any callable; it takes either
    /// all of the event's arguments or none.
    template <class Owner, class F>
    Subscription Subscribe(Owner* owner, F handler) {
        const MethodKey key = MethodKey::Of(handler);
        return Add(owner, key, Wrap(BindHandler(owner, std::move(handler))));
    }

    /// Until it is cancelled or the run ends.
    template <class F>
    Subscription Subscribe(F handler) {
        return Add(nullptr, {}, Wrap(std::move(handler)));
    }

    void Raise(Args... args) const {
        Deliver([&](void* handler) { (*static_cast<Handler*>(handler))(args...); });
    }

private:
    template <class F>
    static std::shared_ptr<void> Wrap(F handler) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            return std::make_shared<Handler>(std::move(handler));
        } else {
            return std::make_shared<Handler>([plain = std::move(handler)](Args...) mutable { plain(); });
        }
    }
};
