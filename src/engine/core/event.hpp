#pragma once

#include "engine/core/method.hpp"
#include "engine/core/object.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ListenerList;

/// A listener's place in an event, held by whoever made it: dropping it, or giving it another, removes the listener.
/// It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Cancel(); }

    void Cancel();

private:
    friend class EventBase;

    std::weak_ptr<ListenerList> list;
    uint64_t id = 0;
};

/// An event with listeners, as the checks for listeners left behind see it.
class HeardEvent {
public:
    /// Raises it with default arguments. False, and nothing raised, when an argument is of another kind than a
    /// number, an enumeration, a text or a Ref.
    bool RaiseWithDefaults() const;
    /// Its listeners that `object` owns, or that have no owner and were subscribed while one of its callbacks ran.
    int ListenersOf(Handle object) const;
    bool operator==(const HeardEvent&) const = default;

private:
    friend class EventBase;

    std::shared_ptr<ListenerList> list;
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
    /// Every event in which `object` listens: as the owner, or by an ownerless subscription made while one of its
    /// callbacks ran.
    static std::vector<HeardEvent> HeardBy(Handle object);

    /// Calls a listener's handler with the event's arguments at their defaults.
    using CallWithDefaults = void (*)(void* handler);

protected:
    ~EventBase() = default;

    Subscription Add(const Object* owner, MethodKey method, std::shared_ptr<void> handler, CallWithDefaults defaults);
    /// The same for a listener that only its owner's end removes.
    void AddOwned(const Object* owner, MethodKey method, std::shared_ptr<void> handler, CallWithDefaults defaults);
    void Deliver(FunctionRef<void(void*)> call) const;

private:
    std::shared_ptr<ListenerList> list;
};

/// Synchronous and re-entrant; delivers in subscription order, over a snapshot. A listener that is removed during a
/// delivery still gets that one, unless its owner is destroyed. A listener that throws is logged, and the rest go on.
/// A component normally uses Listen in OnEnable instead.
///
/// A listener that calls into an object cannot outlive it: it either names the object as its owner, or lasts as long
/// as the Subscription that it returns is held, say by that object.
template <class... Args>
class Event final : public EventBase {
public:
    using Handler = std::function<void(Args...)>;

    /// Until `owner` is destroyed or Unsubscribe removes it. `handler` is a method of `owner` or any callable; it takes
    /// either all of the event's arguments or none.
    template <class Owner, class F>
    void Subscribe(Owner* owner, F handler) {
        const MethodKey key = MethodKey::Of(handler);
        AddOwned(owner, key, Wrap(BindHandler(owner, std::move(handler))), Defaults());
    }

    /// As above, and also until the subscription is dropped.
    template <class Owner, class F>
    [[nodiscard]] Subscription SubscribeWhileHeld(Owner* owner, F handler) {
        const MethodKey key = MethodKey::Of(handler);
        return Add(owner, key, Wrap(BindHandler(owner, std::move(handler))), Defaults());
    }

    /// For as long as the subscription is held.
    template <class F>
    [[nodiscard]] Subscription Subscribe(F handler) {
        return Add(nullptr, {}, Wrap(std::move(handler)), Defaults());
    }

    void Raise(Args... args) const {
        Deliver([&](void* handler) { (*static_cast<Handler*>(handler))(args...); });
    }

private:
    template <class T>
    static constexpr bool IsRef(const T*) {
        return false;
    }
    template <class T>
    static constexpr bool IsRef(const Ref<T>*) {
        return true;
    }
    /// Arguments whose defaults a listener can take as they come. The type may be incomplete.
    template <class T, class Plain = std::decay_t<T>>
    static constexpr bool kHasDefault = std::is_arithmetic_v<Plain> || std::is_enum_v<Plain> ||
                                        std::is_same_v<Plain, std::string> || IsRef(static_cast<const Plain*>(nullptr));

    static CallWithDefaults Defaults() {
        if constexpr ((kHasDefault<Args> && ...)) {
            return [](void* handler) { (*static_cast<Handler*>(handler))(std::decay_t<Args>()...); };
        } else {
            return nullptr;
        }
    }

    template <class F>
    static std::shared_ptr<void> Wrap(F handler) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            return std::make_shared<Handler>(std::move(handler));
        } else {
            return std::make_shared<Handler>([plain = std::move(handler)](Args...) mutable { plain(); });
        }
    }
};
