#pragma once

#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"

/// A contact between two colliders, as one of them sees it. It is told to the components of that collider's object
/// and of its body's object.
struct Collision {
    Ref<Collider> collider;   ///< The other one; its own object is `collider->Owner()`.
    Ref<RigidBody> body;      ///< The other's body; empty for scenery.
    Ref<SceneObject> object;  ///< The other body's object, or for scenery the collider's.
    Ref<Collider> ownCollider;

    Vec3 point;
    Vec3 normal;            ///< Away from the other.
    Vec3 relativeVelocity;  ///< The other's velocity less our own at the point, from before the solve.
};
