#pragma once

#include "engine/core/event.hpp"
#include "engine/core/log.hpp"
#include "engine/core/per_run.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/time/routine.hpp"
#include "engine/time/time.hpp"

#include <optional>

class Collider;
struct Collision;

/// A behaviour on a scene object. Every component lives the same life:
///
///   OnCreate       once, when its object is first active, enabled or not
///   OnEnable       whenever it becomes both enabled and active; straight after OnCreate the first time
///   Start          once, later, before its first step
///   PhysicsUpdate, Update, LateUpdate    while it is enabled and active
///   OnDisable      whenever it stops being so, also just before it is destroyed
///   OnDestroy      once, at the end of the frame, if it was created
///
/// Within each of these, components take their turns in the order they were built. The constructor runs before the
/// component has an owner, and only sets fields.
class Component : public Object {
public:
    SceneObject& Owner() const { return *ownerObject; }
    Transform& GetTransform() const { return ownerObject->GetTransform(); }
    std::string Describe() const override;

    /// Its own flag, which survives deactivation.
    bool IsEnabled() const { return life.enabled; }
    void SetEnabled(bool value);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return life.running; }
    bool IsCreated() const { return life.created; }
    /// Rises with each component added; the order of every callback.
    uint64_t BuildOrder() const { return life.buildOrder; }

    /// Another component of the same object.
    template <class T>
    Ref<T> Get() const {
        return ownerObject->Get<T>();
    }

    /// Subscribes until this component is disabled. `handler` is one of its methods or any callable, and takes either
    /// all of the event's arguments or none. For longer, use `event.Subscribe(this, handler)`.
    template <class F, class... Args>
    void Listen(Event<Args...>& event, F handler) {
        listening.push_back(event.SubscribeWhileHeld(this, std::move(handler)));
    }

    /// Runs it to its first wait. It ends when the object is deactivated, and so never starts on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls a method or any callable after that much game time, also when the object is inactive by then.
    template <class F>
    void CallLater(float delay, F handler) {
        AddCall(MethodKey::Of(handler), delay, std::nullopt, BindHandler(this, handler));
    }
    template <class F>
    void CallRepeatedly(float delay, float interval, F handler) {
        AddCall(MethodKey::Of(handler), delay, interval, BindHandler(this, handler));
    }
    /// Those of one method, or all.
    void CancelCalls(std::optional<MethodKey> method = std::nullopt);
    bool HasPendingCall(std::optional<MethodKey> method = std::nullopt) const;

    // Messages, which reach every created component of an active object, enabled or not.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Asks for OnTransformChanged from now on.
    void WatchTransform();

private:
    friend class SceneObject;
    friend class Transform;
    friend class World;

    enum Step : uint8_t { kPhysicsStep, kFrameStep, kLateStep, kStepCount };

    // A component that does not override a step drops out of it at the first call, which is why these are private:
    // an override must not call them.
    virtual void PhysicsUpdate() { life.wantsStep[kPhysicsStep] = false; }
    virtual void Update() { life.wantsStep[kFrameStep] = false; }
    virtual void LateUpdate() { life.wantsStep[kLateStep] = false; }

    /// The object was moved, scaled, or given another parent or layer, itself or through an ancestor. This comes in
    /// the middle of the write: take a note and change nothing.
    virtual void OnTransformChanged() {}

    void AddCall(MethodKey method, float delay, std::optional<float> interval, std::function<void()> call);
    void StopListening();

    struct Life {
        uint64_t buildOrder = 0;
        bool enabled = true;
        bool heldBack = false;  ///< Its build has not ended yet.
        bool created = false;
        bool running = false;
        bool started = false;
        bool ending = false;
        bool hasRoutines = false;
        bool wantsStep[kStepCount] = {true, true, true};
        bool listedFor[kStepCount] = {};
    };

    SceneObject* ownerObject = nullptr;
    Life life;
    std::vector<Subscription> listening;
};
