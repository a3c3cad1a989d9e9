#pragma once

#include "engine/physics/rigid_body.hpp"

class btTypedConstraint;

/// Pins its object's body, at the object's origin, to another body and lets it swing in a cone: a ragdoll's shoulder
/// or knee. The pose in which it first acts is the middle of its range. The two bodies do not collide.
class BallJoint final : public Component {
public:
    Ref<RigidBody> connectedBody;
    Vec3 axis = kUp;           ///< Along the limb, in its own axes.
    float swingLimit = 45.0f;  ///< Degrees away from the axis.
    float twistLimit = 20.0f;  ///< Degrees about it.

    BallJoint();
    ~BallJoint() override;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<btTypedConstraint> constraint;
};
