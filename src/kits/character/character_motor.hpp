#pragma once

#include "engine/physics/physics.hpp"

/// Tells a CharacterMotor what to do. In each physics step it is asked in the order of these methods.
class CharacterBrain {
public:
    virtual void UpdateRotation(Quat& currentRotation, float deltaTime) = 0;
    virtual void UpdateVelocity(Vec3& currentVelocity, float deltaTime) = 0;
    /// The move has been made.
    virtual void AfterCharacterUpdate(float deltaTime) = 0;

protected:
    ~CharacterBrain() = default;
};

/// Moves an upright capsule whose origin is at its feet: along the ground, up steps, and sliding along walls.
///
/// Only the part above `stepHeight` is swept. The feet follow a ray to the ground, so a kerb is never an obstacle.
class CharacterMotor final : public Component {
public:
    struct Grounding {
        bool isStable = false;  ///< It stands on ground that is not too steep.
        bool foundAny = false;
        Vec3 normal = kUp;
    };

    Ref<CharacterBrain> controller;
    Ref<CapsuleCollider> capsule;
    Ref<RigidBody> body;

    LayerMask solidLayers = LayerMask::All();
    float stepHeight = 0.3f;  ///< Metres, up or down.
    float stepSpeed = 2.0f;   ///< Metres a second at which a step is taken.
    float maxSlope = 60.0f;   ///< Degrees.

    /// Adds one to `root`, with its capsule and a kinematic body.
    static CharacterMotor& AddTo(SceneObject& root, float radius, float height);

    /// What is left of the last step's velocity after walls and ground. It comes to exactly zero.
    const Vec3& Velocity() const { return velocity; }
    const Grounding& Ground() const { return ground; }
    Vec3 CharacterUp() const { return GetTransform().Up(); }
    /// The unit direction along a surface that, seen from above, is `direction`; zero for straight up or down.
    Vec3 DirectionTangentToSurface(const Vec3& direction, const Vec3& normal) const;

    /// These two teleport.
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation) { GetTransform().SetRotation(rotation); }

private:
    void OnDisable() override;
    void PhysicsUpdate() override;

    void LeaveSolids(Vec3& feet);
    void FindGround(Vec3& feet, float seconds);
    void Slide(Vec3& feet, float seconds);
    /// The normal by which a surface stops it. On the ground that is level, so that nothing can be climbed by pushing.
    Vec3 BlockingNormal(const Vec3& normal) const;
    Vec3 AlongGround(const Vec3& vector) const;
    physics::Capsule SweptShape(const Vec3& feet) const;
    QueryFilter Solids() const { return {solidLayers, Triggers::Ignore, body.Get()}; }

    Vec3 velocity;
    Grounding ground;
    List<Penetration> penetrations;
};
