#pragma once

#include "engine/physics/collision.hpp"
#include "engine/physics/geometry_internal.hpp"

#include <btBulletDynamicsCommon.h>

/// What the simulation keeps for a Collider.
struct ColliderState {
    explicit ColliderState(Collider& owner) : component(owner) {}

    /// Whether the shape has to be made anew, for the object's scale and for that use.
    bool NeedsShape(bool mustBeConvex) const;
    void MakeShape(bool mustBeConvex);
    /// Brings `solid` and `bounds` to the transform.
    void Place();
    /// Whether a body that hits it so fast passes on unhindered.
    bool GivesWayAt(float speed) const;

    Collider& component;
    uint64_t serial = 0;  ///< New at each enabling, and 0 while disabled.
    bool queued = false;

    std::unique_ptr<btCollisionShape> shape;
    Vec3 shapeScale;
    bool shapeIsForcedConvex = false;
    bool fieldsChanged = false;

    physics::Solid solid;
    Bounds bounds;
    Layer layer = 0;
    bool isTrigger = false;

    BodyState* body = nullptr;
    btTransform poseInBody = btTransform::getIdentity();
    std::unique_ptr<btCollisionObject> scenery;  ///< While it is solid and has no body.

    btDbvtNode* leaf = nullptr;
    int tree = 0;
};

/// What the simulation keeps for a RigidBody.
struct BodyState {
    struct Pose {
        Vec3 position;
        Quat rotation;

        bool operator==(const Pose&) const = default;
    };

    /// The fields whose change calls for a Rebuild.
    struct Makeup {
        float mass = 0.0f;  ///< 0 for a body that cannot move.
        bool freezePosition = false;
        bool freezeRotation = false;
        std::optional<Vec3> centerOfMass;

        bool operator==(const Makeup&) const = default;
    };

    explicit BodyState(RigidBody& owner);

    Makeup WantedMakeup() const;
    bool IsDynamic() const { return makeup.mass > 0.0f; }
    /// Joins the solid colliders into one shape. The body must be out of the solver.
    void Rebuild();

    /// Takes what somebody else wrote into the transform as a teleport.
    void FollowTransform();
    void Teleport(const Pose& pose);
    /// Gives the solver the current pose.
    void Push();
    /// Takes the solver's pose as the current one, at the end of a step.
    void Pull();
    /// Writes the transform, that far from the previous step's pose to the current one.
    void Show(float blend);

    RigidBody& component;
    btCompoundShape compound{false};
    btRigidBody rigid;
    std::vector<ColliderState*> colliders;
    std::vector<ColliderState*> solids;  ///< In the order of the compound's children.
    Makeup makeup;
    Vec3 centerOfMass;
    int depth = 0;  ///< In the object tree.
    bool inSolver = false;

    Pose previous;
    Pose stepStart;
    Pose current;
    Pose written;  ///< What Show wrote last,
    Pose shown;    ///< and how the transform read afterwards.
    uint32_t shownRevision = 0;
    bool moved = false;  ///< By somebody else.
};
