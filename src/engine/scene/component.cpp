/*
 * Passes a component's requests on: enabling goes to World, routines and delayed calls to the
 * scheduler, which gets the component itself along with each call. Describe and SetEnabled also
 * work while `ownerObject` is null; StartRoutine and WatchTransform need the owner to be set.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/world.hpp"
#include "engine/time/scheduler.hpp"

std::string Component::Describe() const {
    return ownerObject != nullptr ? fmt::format("{} on {}", Object::Describe(), ownerObject->Describe())
                                  : Object::Describe();
}

void Component::SetEnabled(bool value) {
    if (std::exchange(life.enabled, value) != value && ownerObject != nullptr) World::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!ownerObject->IsActive()) {
        Log::Warning("{}: no routine starts on an inactive object", Describe());
        return {};
    }
    life.hasRoutines = true;
    return scheduler::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // StartRoutine sets the flag, so a component that has started nothing since the last stop
    // costs no call to the scheduler.
    if (std::exchange(life.hasRoutines, false)) scheduler::StopRoutines(*this);
}

void Component::CancelCalls(std::optional<MethodKey> method) { scheduler::CancelCalls(*this, method); }

bool Component::HasPendingCall(std::optional<MethodKey> method) const { return scheduler::HasCall(*this, method); }

void Component::WatchTransform() {
    auto& watchers = ownerObject->transformWatchers;
    // One entry per component, so a layer change notifies it once however often it asked.
    if (std::ranges::find(watchers, this) == watchers.end()) watchers.push_back(this);
}

void Component::AddCall(MethodKey method, float delay, std::optional<float> interval, std::function<void()> call) {
    scheduler::AddCall(*this, method, delay, interval, std::move(call));
}

void Component::StopListening() { listening.clear(); }
