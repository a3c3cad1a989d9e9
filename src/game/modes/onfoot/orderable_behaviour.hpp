#pragma once

#include "engine/scene/component.hpp"
#include "game/modes/onfoot/on_foot.hpp"

namespace Tarnwick::ReusableAssets::OnFootCharacter {

/// A component that takes its turns from a BehaviourExecutionManager rather than from the engine.
class OrderableBehaviour : public Component {
public:
    virtual void OrderedAwake() {}
    virtual void OrderedOnDestroy() {}
    virtual void OrderedOnEnable() {}
    virtual void OrderedOnDisable() {}
    virtual void OrderedStart() {}
    virtual void OrderedUpdate() {}
    virtual void OrderedLateUpdate() {}
    virtual void OrderedFixedUpdate() {}
};

/// Passes each of its own callbacks on to its behaviours in their stored order, whether they are enabled or not.
class BehaviourExecutionManager final : public Component {
public:
    List<Ref<OrderableBehaviour>> _behaviours;

    /// For builders: takes those on and below its object, depth first.
    void FindOrderableBehaviours() { _behaviours = Owner().GetAllInChildren<OrderableBehaviour>(); }

private:
    void OnCreate() override { CallEach(&OrderableBehaviour::OrderedAwake); }
    void OnDestroy() override { CallEach(&OrderableBehaviour::OrderedOnDestroy); }
    void OnEnable() override { CallEach(&OrderableBehaviour::OrderedOnEnable); }
    void OnDisable() override { CallEach(&OrderableBehaviour::OrderedOnDisable); }
    void Start() override { CallEach(&OrderableBehaviour::OrderedStart); }
    void Update() override { CallEach(&OrderableBehaviour::OrderedUpdate); }
    void LateUpdate() override { CallEach(&OrderableBehaviour::OrderedLateUpdate); }
    void PhysicsUpdate() override { CallEach(&OrderableBehaviour::OrderedFixedUpdate); }

    void CallEach(void (OrderableBehaviour::*operation)()) const {
        for (const Ref<OrderableBehaviour>& behaviour : _behaviours) std::invoke(operation, *behaviour);
    }
};

}  // namespace Tarnwick::ReusableAssets::OnFootCharacter
