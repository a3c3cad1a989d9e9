#pragma once

#include "engine/scene/component.hpp"

#include <memory>
#include <optional>

struct BodyState;

/// Hands its object to the simulation, with all colliders on and below it as one shape.
///
/// Writing the transform teleports the body and keeps its velocity. In physics callbacks the transform holds the true
/// pose; in the rest of the frame, one interpolated between the last two steps. Deactivating brings it to rest.
/// The fields may be written at any time.
class RigidBody final : public Component {
public:
    float mass = 1.0f;          ///< Kilograms.
    float drag = 0.0f;          ///< Share of the velocity lost in a second.
    float angularDrag = 0.05f;  ///< The same for the spin.
    bool useGravity = true;
    /// Moved only by its transform and MoveTo. It blocks other bodies and sets off triggers.
    bool isKinematic = false;
    bool freezePosition = false;
    bool freezeRotation = false;
    /// Sweeps ahead in each step, so that no speed takes it through a wall. For cars.
    bool continuous = false;
    /// In its own axes; the middle of its colliders when empty.
    std::optional<Vec3> centerOfMass;

    RigidBody();
    ~RigidBody() override;

    /// Metres a second, of the centre of mass. A body that cannot move has none.
    Vec3 Velocity() const;
    void SetVelocity(const Vec3& value);
    /// Radians a second, about world axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& value);
    Vec3 PointVelocity(const Vec3& point) const;
    /// Sets both velocities to zero.
    void Stop();

    /// Newtons, throughout the next step.
    void AddForce(const Vec3& force);
    /// Newton seconds, at once.
    void AddImpulse(const Vec3& impulse);
    void AddImpulseAt(const Vec3& impulse, const Vec3& point);

    /// From a physics step, for a kinematic body: a move that is drawn smoothly, unlike a teleport.
    void MoveTo(const Vec3& position, const Quat& rotation);

    Vec3 WorldCenterOfMass() const;
    /// About its own axes, in kg m².
    Vec3 Inertia() const;

    /// A sleeping body stands still until it is hit, pushed or moved, or loses the scenery under it.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    /// With every change to the fields, the transform and the colliders taken in.
    BodyState& Current() const;

    std::unique_ptr<BodyState> state;
};
