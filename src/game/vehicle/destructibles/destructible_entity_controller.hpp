#pragma once

#include "engine/scene/component.hpp"

class DestructibleEntity;
class RigidBody;

/// A prop that stands as cheap scenery until the player comes near, and falls over when a car hits it hard enough for
/// its size. It stands in its place again a few seconds later.
///
/// static (no body) -> active (a frozen body, while in range) -> hit (loose, whatever the range) -> static again.
class DestructibleEntityController final : public Component {
public:
    /// Every enabled prop.
    static inline PerRun<List<Ref<DestructibleEntityController>>> Destructibles;

    /// As it comes loose, two physics steps after the hit.
    Event<> OnDestroyed;
    /// As it stands in its place again.
    Event<> OnReset;

    /// It has the frozen body that the player's nearness gives.
    bool IsActive = false;
    /// It breaks into its child objects, each of which then falls on its own.
    bool m_HasSeperateChildren = false;

    /// Gives or takes the body that makes it a solid obstacle. A loose prop keeps its body until it is reset.
    void SetRigidBodyActive(bool on);
    Ref<DestructibleEntity> GetEntity() const { return m_Entity; }
    bool IsHit() const { return m_IsHit; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const Collision& collision) override;

    /// The hit was solved against a frozen body, which stops a car as a wall would. Gives the car back what a loose
    /// prop of this mass would have left it, and gives the prop the rest.
    void ShareMomentum(const Collision& collision, RigidBody& prop) const;
    void RemoveBodies();
    Routine MoveToAnimatedLayer();
    Routine ResetAfterDelay();

    Ref<DestructibleEntity> m_Entity;
    bool m_IsHit = false;
    Vec3 initialPosition;
    Quat initialRotation;
    List<Vec3> childrenInitialPositions;
    List<Quat> childrenInitialRotations;
};
