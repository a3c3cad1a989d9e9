#include "engine/core/event.hpp"

#include "engine/core/per_run.hpp"

#include <algorithm>
#include <vector>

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
};

}  // namespace

/// A delivery holds on to the vector that it began with; a change made meanwhile goes to a copy.
class ListenerList {
public:
    using Listeners = std::vector<Listener>;

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList() { totalListeners -= static_cast<int>(listeners->size()); }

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

private:
    Listeners& Writable() {
        if (listeners.use_count() > 1) listeners = std::make_shared<Listeners>(*listeners);
        return *listeners;
    }

    std::shared_ptr<Listeners> listeners = std::make_shared<Listeners>();
};

void Subscription::Cancel() {
    if (const auto alive = list.lock()) alive->Remove(id);
    list.reset();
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

Subscription EventBase::Add(const Object* owner, MethodKey method, std::shared_ptr<void> handler) {
    if (!list) list = std::make_shared<ListenerList>();
    Subscription subscription;
    subscription.list = list;
    subscription.id = ++lastId;
    list->Add({owner != nullptr ? owner : &*runOwner, method, subscription.id, std::move(handler)});
    return subscription;
}

void EventBase::Deliver(FunctionRef<void(void*)> call) const {
    if (!list) return;
    const auto snapshot = list->Snapshot();
    for (const Listener& listener : *snapshot) {
        if (listener.owner) Guard(listener.owner.Get(), [&] { call(listener.handler.get()); });
    }
}
