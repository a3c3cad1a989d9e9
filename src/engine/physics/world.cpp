/*
 * Keeps the solver, the collider index and the components in agreement, and does so lazily.
 * Changes merely queue a collider or set a flag, and Sync works them off before a query, a reading
 * or a drawing of the bodies. Colliders are refreshed first, which attaches them to the nearest
 * body above or makes them scenery; bodies whose makeup changed are withdrawn on the way, then
 * rebuilt and put back. Bodies are kept with parents before children, because writing a parent's
 * transform also moves those below it.
 */
#include "engine/physics/solver_internal.hpp"
#include "engine/scene/frame.hpp"

using physics::ToBullet;

namespace {

/// A car's shape floats on its wheels, this far at most above what carries it.
constexpr float kWakeMargin = 1.0f;

PerRun<PhysicsWorld> instance;

/// From the local poses alone, so that it comes out the same to the bit wherever the body is.
btTransform PoseInBody(const Collider& collider, const Transform& body) {
    // The body must be on the collider's own object or above it, as FindBodyAbove ensures, or the
    // climb would run past the root. A centre of (1, 0, 0) on an unturned child with scale 2 at
    // (0, 3, 0) becomes (2, 3, 0).
    Vec3 position = collider.center;
    Quat rotation;
    for (const Transform* link = &collider.GetTransform(); link != &body; link = link->Parent().Get()) {
        position = link->LocalPosition() + link->LocalRotation() * (link->LocalScale() * position);
        rotation = link->LocalRotation() * rotation;
    }
    // The body's pose holds no scale, so its scale is worked into the offset here.
    return ToBullet(body.Scale() * position, rotation);
}

int DepthOf(const Transform& transform) { return transform.Parent() ? 1 + DepthOf(*transform.Parent()) : 0; }

}  // namespace

PhysicsWorld& PhysicsWorld::Get() { return *instance; }

PhysicsWorld::PhysicsWorld() : solver(std::make_unique<Solver>(*this)) {
    layerMatrix.fill(LayerMask::All());
    // Bodies stand at their true poses before the step, and are blended between the last two steps
    // after it.
    OnFramePhase(FramePhase::BeforePhysics, [this] { ShowBodies(1.0f); });
    OnFramePhase(FramePhase::Solve, [this] { Step(); });
    OnFramePhase(FramePhase::AfterPhysics, [this] { ShowBodies(Time::PhysicsBlend()); });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(ColliderState& collider) {
    collider.serial = ++lastSerial;
    Queue(collider);
}

// The collider may still be queued; serial 0 makes Sync pass over it, and lets touches logged
// under the old serial lapse.
void PhysicsWorld::Remove(ColliderState& collider) {
    Detach(collider);
    index.Remove(collider);
    collider.serial = 0;
}

// However often a collider changes between two syncs, it is queued once.
void PhysicsWorld::Queue(ColliderState& collider) {
    if (!std::exchange(collider.queued, true)) queue.emplace_back(collider.component);
}

void PhysicsWorld::Add(BodyState& body) {
    const Transform& transform = body.component.GetTransform();
    body.depth = DepthOf(transform);
    // Sorted by depth; bodies of equal depth stay in the order they were added.
    bodies.insert(std::ranges::upper_bound(bodies, body.depth, {}, &BodyState::depth), &body);
    bodyByTransform[&transform] = &body;
    bodiesChanged = true;

    body.shown = {transform.Position(), transform.Rotation()};
    body.written = body.shown;
    body.Teleport(body.shown);
    // Colliders in this tree may have been scenery until now, or part of a body higher up, so they
    // are told as if they had moved.
    for (const Ref<Collider>& collider : transform.Owner().GetAllInChildren<Collider>()) {
        collider->OnTransformChanged();
    }
}

void PhysicsWorld::Remove(BodyState& body) {
    // A constraint refers to the solver's body directly, so it has to go before the body does.
    for (BallJoint* joint : joints) {
        const btTypedConstraint* const link = joint->constraint.get();
        if (link != nullptr && (&link->getRigidBodyA() == &body.rigid || &link->getRigidBodyB() == &body.rigid)) {
            Disconnect(*joint);
        }
    }
    // Detach takes the collider off this list, which ends the loop. Queued again, it finds another
    // body above or becomes scenery.
    while (!body.colliders.empty()) {
        ColliderState& collider = *body.colliders.back();
        Detach(collider);
        Queue(collider);
    }
    // Needed even after the detaching, since a body with no solid collider is in the solver too.
    Withdraw(body);
    std::erase(bodies, &body);
    bodyByTransform.erase(&body.component.GetTransform());
}

void PhysicsWorld::NoteMove(BodyState& body) {
    // A simulated body is not carried along by the one above it; its own turn comes next and puts it back.
    if (showing && body.IsDynamic()) return;
    body.moved = true;
    bodiesChanged = true;
}

void PhysicsWorld::Add(BallJoint& joint) { joints.push_back(&joint); }

void PhysicsWorld::Remove(BallJoint& joint) {
    Disconnect(joint);
    std::erase(joints, &joint);
}

// Colliders come first because refreshing one can withdraw its body, which the loop below then
// rebuilds within the same call.
void PhysicsWorld::Sync() {
    for (const Ref<Collider>& collider : queue) {
        if (!collider) continue;
        collider->state->queued = false;
        if (collider->state->serial != 0) Refresh(*collider->state);
    }
    queue.clear();
    index.Balance();

    if (!std::exchange(bodiesChanged, false)) return;
    for (BodyState* body : bodies) {
        body->FollowTransform();
        // A body that only moved was dealt with by FollowTransform and keeps its shape.
        if (body->inSolver) continue;
        body->Rebuild();
        solver->addRigidBody(&body->rigid);
        body->rigid.activate();
        body->inSolver = true;
    }
}

// The fields are plain members and report no writes, so they are compared with the makeup last
// built.
void PhysicsWorld::Sync(BodyState& body) {
    if (body.makeup != body.WantedMakeup()) Withdraw(body);
    Sync();
}

const ColliderIndex& PhysicsWorld::Index() {
    Sync();
    return index;
}

void PhysicsWorld::Refresh(ColliderState& collider) {
    const Collider& component = collider.component;
    BodyState* const body = FindBodyAbove(component.GetTransform());
    // Only solid scenery may keep a shape that is not convex.
    const bool mustBeConvex = body != nullptr || component.isTrigger;
    const bool needsShape = collider.NeedsShape(mustBeConvex);
    const btTransform poseInBody =
        body != nullptr ? PoseInBody(component, body->component.GetTransform()) : collider.poseInBody;

    // Riding along with its body is by far the commonest change, and the only one that the solver need not hear of.
    const bool onlyCarried = body != nullptr && body == collider.body && !needsShape &&
                             collider.isTrigger == component.isTrigger && poseInBody == collider.poseInBody;
    // Must come before the new values are stored: Detach relies on the old body, trigger flag and
    // bounds, and releases the old shape from the compound or scenery before MakeShape replaces
    // it. Attach in turn needs all the new ones.
    if (!onlyCarried) Detach(collider);
    if (needsShape) collider.MakeShape(mustBeConvex);
    collider.Place();
    collider.layer = component.Owner().GetLayer();
    collider.isTrigger = component.isTrigger;
    collider.body = body;
    collider.poseInBody = poseInBody;
    if (!onlyCarried) Attach(collider);
    index.Update(collider);
}

// Starts at the transform itself, so a body on the same object wins over one higher up.
BodyState* PhysicsWorld::FindBodyAbove(const Transform& transform) const {
    for (const Transform* link = &transform; link != nullptr; link = link->Parent().Get()) {
        if (const auto found = bodyByTransform.find(link); found != bodyByTransform.end()) return found->second;
    }
    return nullptr;
}

void PhysicsWorld::Attach(ColliderState& collider) {
    if (collider.body != nullptr) {
        collider.body->colliders.push_back(&collider);
        // A trigger is listed with its body but is no part of the compound, so no rebuild is
        // needed.
        if (!collider.isTrigger) Withdraw(*collider.body);
        return;
    }
    if (collider.isTrigger) return;

    collider.scenery = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *collider.scenery;
    object.setCollisionShape(collider.shape.get());
    object.setWorldTransform(collider.solid.pose);
    // Bullet skips a pair in which neither side is active, so scenery marked as asleep costs no
    // contact tests against sleeping bodies.
    object.setActivationState(ISLAND_SLEEPING);
    object.setUserPointer(&collider);
    // Goes straight into the broad phase and not into the solver's list of objects, so Detach has
    // to destroy the proxy itself. Its bounds are never updated: scenery that moves is detached
    // and attached anew.
    object.setBroadphaseHandle(solver->broadPhase.createProxy(
        ToBullet(collider.bounds.min), ToBullet(collider.bounds.max), collider.shape->getShapeType(), &object,
        btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter, &solver->dispatcher));
    WakeBodiesNear(collider.bounds);
}

void PhysicsWorld::Detach(ColliderState& collider) {
    if (BodyState* const body = std::exchange(collider.body, nullptr)) {
        std::erase(body->colliders, &collider);
        if (!collider.isTrigger) Withdraw(*body);
    }
    if (collider.scenery) {
        solver->broadPhase.destroyProxy(collider.scenery->getBroadphaseHandle(), &solver->dispatcher);
        collider.scenery.reset();
        // A sleeping body would otherwise stay hanging where its support has gone.
        WakeBodiesNear(collider.bounds);
    }
}

// The body's triggers count here as well as its solid colliders.
void PhysicsWorld::WakeBodiesNear(const Bounds& bounds) {
    const Bounds region = physics::Grown(bounds, kWakeMargin);
    const auto isNear = [&region](const ColliderState* part) { return region.Overlaps(part->bounds); };
    for (BodyState* body : bodies) {
        if (!body->rigid.isActive() && std::ranges::any_of(body->colliders, isNear)) body->rigid.activate();
    }
}

// The flag is set even for a body that is already out, so that the next Sync puts it back.
// Velocities stay in the rigid body meanwhile.
void PhysicsWorld::Withdraw(BodyState& body) {
    bodiesChanged = true;
    if (!std::exchange(body.inSolver, false)) return;
    solver->removeRigidBody(&body.rigid);
    // The compound must not outlive its children.
    while (body.compound.getNumChildShapes() > 0) body.compound.removeChildShapeByIndex(0);
}

void PhysicsWorld::ShowBodies(float blend) {
    Sync();
    showing = true;
    for (BodyState* body : bodies) {
        // Showing a parent may just have carried a kinematic body along, so each one follows its
        // transform again right before its own turn.
        body->FollowTransform();
        body->Show(blend);
    }
    showing = false;
}
