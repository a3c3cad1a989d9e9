#include "engine/physics/solver_internal.hpp"

using physics::FromBullet;
using physics::ToBullet;

namespace {

constexpr float kTouchGap = 0.005f;   ///< Metres at which a contact begins,
constexpr float kPartingGap = 0.03f;  ///< and at which it ends.

/// Metres that a continuous body may sink into an obstacle: enough for the next step to find the contact, and to let
/// it glide over the seams of a wall that it is scraping.
constexpr float kSinkDepth = 0.08f;
/// What has less than this share of a body's mass is pushed aside, and so never holds it back.
constexpr float kLeastBlockingMass = 0.2f;
constexpr int kMaxDeflections = 3;

/// Which collider a contact point is on; `child` counts within a body.
const ColliderState& ColliderAt(const btCollisionObject& object, int child) {
    if (btRigidBody::upcast(&object) == nullptr) return *static_cast<const ColliderState*>(object.getUserPointer());
    const auto& solids = static_cast<const BodyState*>(object.getUserPointer())->solids;
    return *solids[Clamp(child, 0, static_cast<int>(solids.size()) - 1)];
}

Vec3 VelocityAt(const ColliderState& collider, const btVector3& point) {
    if (collider.body == nullptr) return {};
    const btRigidBody& rigid = collider.body->rigid;
    return FromBullet(rigid.getVelocityInLocalPoint(point - rigid.getCenterOfMassPosition()));
}

/// How far the solver has just carried a body.
Vec3 MotionOf(const BodyState* body) {
    if (body == nullptr || !body->IsDynamic()) return {};
    const Vec3 start = body->current.position + body->current.rotation * body->centerOfMass;
    return FromBullet(body->rigid.getCenterOfMassPosition()) - start;
}

void ApplyGravityAndDrag(BodyState& body, float seconds) {
    const RigidBody& fields = body.component;
    btRigidBody& rigid = body.rigid;
    rigid.setGravity(ToBullet(fields.useGravity ? physics::kGravity : Vec3()));
    rigid.setLinearVelocity(rigid.getLinearVelocity() * Clamp01(1.0f - fields.drag * seconds));
    rigid.setAngularVelocity(rigid.getAngularVelocity() * Clamp01(1.0f - fields.angularDrag * seconds));
}

}  // namespace

void PhysicsWorld::Step() {
    const float seconds = Time::Delta();
    for (BodyState* body : bodies) {
        if (body->makeup != body->WantedMakeup()) Withdraw(*body);
    }
    // A component may have written half a pose, and the colliders must be where the bodies are.
    ShowBodies(1.0f);
    Sync();
    ConnectJoints();
    for (BodyState* body : bodies) ApplyGravityAndDrag(*body, seconds);

    solver->stepSimulation(seconds, 0);

    for (BodyState* body : bodies) {
        if (body->component.continuous && Length(MotionOf(body)) > kSinkDepth) HoldBackFromTunnelling(*body);
    }
    for (BodyState* body : bodies) body->Pull();
    ShowBodies(1.0f);
    Sync();

    for (const BodyState* body : bodies) {
        for (const ColliderState* collider : body->colliders) FindTriggerOverlaps(*collider);
    }
    touches.Deliver();
}

void PhysicsWorld::ConnectJoints() {
    for (BallJoint* joint : joints) {
        const auto own = bodyByTransform.find(&joint->GetTransform());
        if (own == bodyByTransform.end() || !joint->connectedBody || !joint->connectedBody->IsActiveAndEnabled())
            continue;
        BodyState& limb = *own->second;
        BodyState& trunk = *joint->connectedBody->state;
        if (!limb.IsDynamic() && !trunk.IsDynamic()) {
            Disconnect(*joint);
            continue;
        }
        if (joint->constraint) continue;

        // The library twists about x.
        const btTransform pivot =
            ToBullet(limb.current.position, limb.current.rotation * FromToRotation(kRight, joint->axis));
        auto cone = std::make_unique<btConeTwistConstraint>(limb.rigid, trunk.rigid,
                                                            limb.rigid.getWorldTransform().inverseTimes(pivot),
                                                            trunk.rigid.getWorldTransform().inverseTimes(pivot));
        cone->setLimit(joint->swingLimit * kDegToRad, joint->swingLimit * kDegToRad, joint->twistLimit * kDegToRad);
        solver->addConstraint(cone.get(), true);
        joint->constraint = std::move(cone);
    }
}

void PhysicsWorld::Disconnect(BallJoint& joint) {
    if (!joint.constraint) return;
    solver->removeConstraint(joint.constraint.get());
    joint.constraint.reset();
}

void PhysicsWorld::ReviewContacts(btPersistentManifold& manifold) {
    if (manifold.getNumContacts() == 0) return;
    // Each pair of children has a manifold of its own.
    const ColliderState& first = ColliderAt(*manifold.getBody0(), manifold.getContactPoint(0).m_index0);
    const ColliderState& second = ColliderAt(*manifold.getBody1(), manifold.getContactPoint(0).m_index1);
    if (!layerMatrix[first.layer].Contains(second.layer)) {
        manifold.clearManifold();
        return;
    }

    // The solver also acts on points that are still apart but would meet within the step.
    float leastGap = touches.WereTouching(first, second) ? kPartingGap : kTouchGap;
    std::optional<TouchLog::Contact> contact;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        point.m_combinedFriction = std::min(first.component.friction, second.component.friction);
        point.m_combinedRestitution = std::max(first.component.bounciness, second.component.bounciness);

        const btVector3& place = point.getPositionWorldOnB();
        const Vec3 normal = FromBullet(point.m_normalWorldOnB);
        const Vec3 relativeVelocity = VelocityAt(second, place) - VelocityAt(first, place);
        const float gap = point.getDistance() - std::max(Dot(relativeVelocity, normal), 0.0f) * Time::Delta();
        if (gap >= leastGap) continue;
        leastGap = gap;
        contact = TouchLog::Contact{FromBullet(place), normal, relativeVelocity};
    }
    if (!contact) return;

    touches.Add(first, second, contact);
    const float speed = Length(contact->relativeVelocity);
    if (first.GivesWayAt(speed) || second.GivesWayAt(speed)) manifold.clearManifold();
}

/// The colliders are still where the step began. Only the motion into an obstacle is taken back, and the velocity is
/// kept, so the next step meets an ordinary shallow contact at the full speed.
void PhysicsWorld::HoldBackFromTunnelling(BodyState& body) {
    for (int deflection = 0; deflection < kMaxDeflections; ++deflection) {
        const Vec3 motion = MotionOf(&body);
        float earliest = 1.0f;
        Vec3 correction;
        for (const ColliderState* own : body.solids) {
            // Wide enough for something that comes the other way as fast.
            const Bounds region = physics::Grown(physics::Swept(own->bounds, motion), Length(motion));
            const QueryFilter filter{layerMatrix[own->layer], Triggers::Ignore, &body.component};
            index.SearchIn(region, filter, [&](const ColliderState& other) {
                const bool isLight = other.body != nullptr && other.body->IsDynamic() &&
                                     other.body->makeup.mass < body.makeup.mass * kLeastBlockingMass;
                const Vec3 relative = motion - MotionOf(other.body);
                const float length = Length(relative);
                if (isLight || length <= kSinkDepth || other.GivesWayAt(length / Time::Delta())) return;
                if (!physics::Swept(own->bounds, relative).Overlaps(other.bounds)) return;

                const physics::Sweep sweep{own->solid, relative / length, length, physics::AtStart::HitIfDeepening,
                                           kSinkDepth};
                const std::optional<physics::Impact> impact = physics::Cast(sweep, other.solid);
                if (!impact || impact->distance / length >= earliest) return;
                earliest = impact->distance / length;
                correction = -Project(relative * (1.0f - earliest), impact->normal);
            });
        }
        if (earliest == 1.0f) return;
        body.rigid.translate(ToBullet(correction));
    }
}

void PhysicsWorld::FindTriggerOverlaps(const ColliderState& mover) {
    index.SearchTriggersIn(mover.bounds, layerMatrix[mover.layer], [&](const ColliderState& trigger) {
        if (trigger.body != mover.body && physics::Separate(mover.solid, trigger.solid)) {
            touches.Add(mover, trigger, std::nullopt);
        }
    });
}
