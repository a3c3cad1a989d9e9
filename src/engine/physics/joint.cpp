/*
 * Registers a ball joint with PhysicsWorld for as long as it is enabled.
 */
#include "engine/physics/joint.hpp"

#include "engine/physics/world_internal.hpp"

BallJoint::BallJoint() = default;

// Not in the header, where btTypedConstraint is only declared.
BallJoint::~BallJoint() = default;

void BallJoint::OnEnable() { PhysicsWorld::Get().Add(*this); }

void BallJoint::OnDisable() { PhysicsWorld::Get().Remove(*this); }
