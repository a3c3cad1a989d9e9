#include "engine/core/event.hpp"

#include "engine/core/per_run.hpp"

#include <algorithm>

namespace {

// Not PerRun: the leak checks count listeners across runs, and an id is never given twice.
int totalListeners = 0;
uint64_t lastId = 0;

/// Stands in as the owner of listeners that have none, so that they end with the run.
PerRun<Object> runOwner;

struct Listener {
    Ref<const Object> owner;
    MethodKey method;
    uint64_t id;
    std::shared_ptr<void> handler;
    Handle subscribedBy;  ///< For a listener with no owner: the object whose callback was running, if any.
};

}  // namespace

/// A delivery holds on to the vector that it began with; a change made meanwhile goes to a copy. Every list is linked
/// into one chain, so that the checks for listeners left behind can find them all.
class ListenerList : public std::enable_shared_from_this<ListenerList> {
public:
    using Listeners = std::vector<Listener>;

    explicit ListenerList(EventBase::CallWithDefaults defaults) : withDefaults(defaults) {
        next = first;
        if (first != nullptr) first->previous = this;
        first = this;
    }
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList() {
        totalListeners -= static_cast<int>(listeners->size());
        (previous != nullptr ? previous->next : first) = next;
        if (next != nullptr) next->previous = previous;
    }

    std::shared_ptr<const Listeners> Snapshot() const { return listeners; }

    void Add(Listener listener) {
        RemoveIf([](const Listener& other) { return !other.owner; });
        Writable().push_back(std::move(listener));
        ++totalListeners;
    }

    void RemoveIf(const auto& matches) {
        if (std::ranges::none_of(*listeners, matches)) return;
        totalListeners -= static_cast<int>(std::erase_if(Writable(), matches));
    }

    void Remove(uint64_t id) {
        RemoveIf([id](const Listener& listener) { return listener.id == id; });
    }

    void Deliver(FunctionRef<void(void*)> call) const {
        const auto snapshot = Snapshot();
        for (const Listener& listener : *snapshot) {
            if (listener.owner) Guard(listener.owner.Get(), [&] { call(listener.handler.get()); });
        }
    }

    const EventBase::CallWithDefaults withDefaults;

    // Not PerRun: the chain holds every event's list, and events outlive the runs.
    static inline ListenerList* first = nullptr;
    ListenerList* previous = nullptr;
    ListenerList* next = nullptr;

private:
    Listeners& Writable() {
        if (listeners.use_count() > 1) listeners = std::make_shared<Listeners>(*listeners);
        return *listeners;
    }

    std::shared_ptr<Listeners> listeners = std::make_shared<Listeners>();
};

Subscription::Subscription(Subscription&& other) noexcept
    : list(std::move(other.list)), id(std::exchange(other.id, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Cancel();
        list = std::move(other.list);
        id = std::exchange(other.id, 0);
    }
    return *this;
}

void Subscription::Cancel() {
    if (const auto alive = list.lock()) alive->Remove(id);
    list.reset();
}

bool HeardEvent::RaiseWithDefaults() const {
    if (list->withDefaults == nullptr) return false;
    list->Deliver(list->withDefaults);
    return true;
}

int HeardEvent::ListenersOf(Handle object) const {
    const auto belongs = [object](const Listener& listener) {
        return listener.owner && (listener.owner.GetHandle() == object || listener.subscribedBy == object);
    };
    return static_cast<int>(std::ranges::count_if(*list->Snapshot(), belongs));
}

void EventBase::Unsubscribe(const Object* owner, MethodKey method) {
    if (!list) return;
    uint64_t latest = 0;
    for (const Listener& listener : *list->Snapshot()) {
        if (listener.owner.Get() == owner && listener.method == method) latest = listener.id;
    }
    list->Remove(latest);
}

void EventBase::UnsubscribeAll(const Object* owner) {
    if (list) list->RemoveIf([owner](const Listener& listener) { return listener.owner.Get() == owner; });
}

void EventBase::Clear() { list.reset(); }

int EventBase::ListenerCount() const {
    if (!list) return 0;
    const auto isAlive = [](const Listener& listener) { return static_cast<bool>(listener.owner); };
    return static_cast<int>(std::ranges::count_if(*list->Snapshot(), isAlive));
}

int EventBase::TotalListenerCount() { return totalListeners; }

std::vector<HeardEvent> EventBase::HeardBy(Handle object) {
    std::vector<HeardEvent> heard;
    for (ListenerList* each = ListenerList::first; each != nullptr; each = each->next) {
        HeardEvent event;
        event.list = each->shared_from_this();
        if (event.ListenersOf(object) > 0) heard.push_back(event);
    }
    return heard;
}

Subscription EventBase::Add(const Object* owner, MethodKey method, std::shared_ptr<void> handler,
                            CallWithDefaults defaults) {
    if (!list) list = std::make_shared<ListenerList>(defaults);
    Subscription subscription;
    subscription.list = list;
    subscription.id = ++lastId;
    list->Add({owner != nullptr ? owner : &*runOwner, method, subscription.id, std::move(handler),
               owner != nullptr ? Handle() : GuardedObject()});
    return subscription;
}

void EventBase::AddOwned(const Object* owner, MethodKey method, std::shared_ptr<void> handler,
                         CallWithDefaults defaults) {
    Subscription lasting = Add(owner, method, std::move(handler), defaults);
    lasting.list.reset();
}

void EventBase::Deliver(FunctionRef<void(void*)> call) const {
    // A listener may destroy the event.
    if (const std::shared_ptr<ListenerList> delivering = list) delivering->Deliver(call);
}
