/*
 * Ties a component to a Bullet body: the fields and transform on one side, the solver's body and a
 * compound of the solid colliders on the other. Changes to fields and transform are not applied at
 * once. Current has the world take them in when a method needs them, and Rebuild and
 * FollowTransform then carry them over. After a step Pull reads the solver's pose back, and Show
 * writes an interpolated one to the transform. Show also remembers how the transform then read, so
 * that a later write by somebody else can be told from its own.
 */
#include "engine/physics/rigid_body.hpp"

#include "engine/physics/world_internal.hpp"

using physics::FromBullet;
using physics::ToBullet;

namespace {

// Bullet takes a mass of 0 for a body that cannot move, so a movable body given 0 or less gets
// this instead.
constexpr float kLeastMass = 1e-3f;
constexpr float kSleepSpeed = 0.05f;  ///< Metres and radians a second.
/// Gives a body with no solid collider something to turn by.
constexpr float kLeastSize = 0.1f;

// Of a solid box about its centre: a mass of 12 and a size of (1, 2, 3) give (13, 10, 5).
Vec3 BoxInertia(float mass, const Vec3& size) {
    const Vec3 squared = size * size;
    return Vec3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) * (mass / 12.0f);
}

}  // namespace

BodyState::BodyState(RigidBody& owner) : component(owner), rigid(1.0f, nullptr, &compound) {
    rigid.setUserPointer(this);
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid.setSleepingThresholds(kSleepSpeed, kSleepSpeed);
}

// Freezing both position and rotation leaves nothing to simulate, so such a body counts as fixed,
// just like a kinematic one.
BodyState::Makeup BodyState::WantedMakeup() const {
    const bool isFixed = component.isKinematic || (component.freezePosition && component.freezeRotation);
    return {isFixed ? 0.0f : std::max(component.mass, kLeastMass), component.freezePosition, component.freezeRotation,
            component.centerOfMass};
}

// Expects an empty compound, which Withdraw leaves behind. Triggers add neither shape nor extent.
void BodyState::Rebuild() {
    makeup = WantedMakeup();
    solids.clear();
    Bounds extent;
    for (ColliderState* collider : colliders) {
        if (collider->isTrigger) continue;
        solids.push_back(collider);
        extent.Include(physics::Solid{collider->shape.get(), collider->poseInBody}.WorldBounds());
    }
    // Without solids the extent is just the body's origin, which then serves as the centre of
    // mass.
    if (solids.empty()) extent.Include(Vec3());
    centerOfMass = makeup.centerOfMass.value_or(extent.Center());

    // Removing children by index leaves the old bounds standing, and adding can only widen them,
    // so they are reset while the compound is empty.
    compound.recalculateLocalAabb();
    for (const ColliderState* solid : solids) {
        // Bullet turns a body about the origin of its shape, so children are shifted to put the
        // centre of mass there. With a centre of (0, 1, 0), a collider at (0, 1, 0) lands on the
        // origin.
        compound.addChildShape(ToBullet(-centerOfMass, Quat()) * solid->poseInBody, solid->shape.get());
    }

    rigid.setLinearFactor(ToBullet(Vec3(makeup.freezePosition ? 0.0f : 1.0f)));
    rigid.setAngularFactor(makeup.freezeRotation ? 0.0f : 1.0f);
    rigid.setMassProps(makeup.mass, ToBullet(BoxInertia(makeup.mass, glm::max(extent.Size(), kLeastSize))));
    if (!IsDynamic() || makeup.freezePosition) rigid.setLinearVelocity(ToBullet(Vec3()));
    if (!IsDynamic() || makeup.freezeRotation) rigid.setAngularVelocity(ToBullet(Vec3()));
    // The centre of mass may have shifted, so the same pose can mean another position for the
    // solver.
    Push();
}

// Compares with what the transform read after the last Show, not with the simulated pose, which
// differs from it between steps.
void BodyState::FollowTransform() {
    if (!std::exchange(moved, false)) return;
    const Transform& transform = component.GetTransform();
    const Pose found{transform.Position(), transform.Rotation()};
    if (found == shown) return;

    // The half that was not written is still an interpolated one, and would set the body back by part of a step.
    Teleport({found.position == shown.position ? current.position : found.position,
              found.rotation == shown.rotation ? current.rotation : found.rotation});
    written = found;
    shown = found;
}

// All three poses are set alike, so that Show does not draw a glide across the jump.
void BodyState::Teleport(const Pose& pose) {
    previous = pose;
    stepStart = pose;
    current = pose;
    Push();
    rigid.activate();
}

// The solver keeps the position of the centre of mass, not of the object: a body at (5, 0, 0) with
// its centre at (0, 1, 0), unturned, is handed over as (5, 1, 0). Pull reverses this.
void BodyState::Push() {
    rigid.setCenterOfMassTransform(ToBullet(current.position + current.rotation * centerOfMass, current.rotation));
}

void BodyState::Pull() {
    // A body that stands is left bit for bit where it is.
    if (IsDynamic() && rigid.isActive()) {
        current.rotation = FromBullet(rigid.getOrientation());
        current.position = FromBullet(rigid.getCenterOfMassPosition()) - current.rotation * centerOfMass;
    }
    // MoveTo changes the current pose before this runs, so the start of the step is kept apart.
    // Moved from x = 0 to x = 1, a body gets previous 0 and stepStart 1; a step without a move
    // then makes both 1.
    previous = std::exchange(stepStart, current);
}

void BodyState::Show(float blend) {
    Pose pose = current;
    if (blend < 1.0f && previous != current) {
        pose = {Lerp(previous.position, current.position, blend), Slerp(previous.rotation, current.rotation, blend)};
    }
    Transform& transform = component.GetTransform();
    if (pose == written && transform.Revision() == shownRevision) return;

    // A dynamic body is written even if its pose is unchanged, because a parent may have carried
    // its transform away.
    if (pose != shown || IsDynamic()) transform.SetPose(pose.position, pose.rotation);
    written = pose;
    // Read back, since the way through the parent's transform can round the values, and the
    // rounding would later pass for a move.
    shown = {transform.Position(), transform.Rotation()};
    shownRevision = transform.Revision();
    moved = false;
}

RigidBody::RigidBody() : state(std::make_unique<BodyState>(*this)) {}

RigidBody::~RigidBody() = default;

Vec3 RigidBody::Velocity() const { return FromBullet(state->rigid.getLinearVelocity()); }

void RigidBody::SetVelocity(const Vec3& value) {
    if (isKinematic || freezePosition) return;
    state->rigid.setLinearVelocity(ToBullet(value));
    if (value != Vec3()) WakeUp();
}

Vec3 RigidBody::AngularVelocity() const { return FromBullet(state->rigid.getAngularVelocity()); }

void RigidBody::SetAngularVelocity(const Vec3& value) {
    if (isKinematic || freezeRotation) return;
    state->rigid.setAngularVelocity(ToBullet(value));
    if (value != Vec3()) WakeUp();
}

// A spin of (0, 2, 0) adds (0, 0, -6) at a point 3 m from the centre along x.
Vec3 RigidBody::PointVelocity(const Vec3& point) const {
    return Velocity() + Cross(AngularVelocity(), point - WorldCenterOfMass());
}

void RigidBody::Stop() {
    state->rigid.setLinearVelocity(ToBullet(Vec3()));
    state->rigid.setAngularVelocity(ToBullet(Vec3()));
}

// Bullet scales the force by the body's linear factor when it is added, so a freshly written
// freezePosition has to be taken in first.
void RigidBody::AddForce(const Vec3& force) {
    Current().rigid.applyCentralForce(ToBullet(force));
    WakeUp();
}

void RigidBody::AddImpulse(const Vec3& impulse) { AddImpulseAt(impulse, WorldCenterOfMass()); }

void RigidBody::AddImpulseAt(const Vec3& impulse, const Vec3& point) {
    const Vec3 arm = point - WorldCenterOfMass();
    state->rigid.applyImpulse(ToBullet(impulse), ToBullet(arm));
    WakeUp();
}

// Leaves previous and stepStart alone, so that drawing blends from the last step's pose. Show then
// clears the moved flag, which keeps the write from being followed as a teleport.
void RigidBody::MoveTo(const Vec3& position, const Quat& rotation) {
    if (!IsActiveAndEnabled()) {
        GetTransform().SetPose(position, rotation);
        return;
    }
    Current().current = {position, rotation};
    state->Push();
    state->Show(1.0f);
}

Vec3 RigidBody::WorldCenterOfMass() const { return FromBullet(Current().rigid.getCenterOfMassPosition()); }

Vec3 RigidBody::Inertia() const { return FromBullet(Current().rigid.getLocalInertia()); }

bool RigidBody::IsSleeping() const { return !Current().rigid.isActive(); }

void RigidBody::Sleep() {
    Stop();
    // Taking in pending changes can activate the body, so the sleeping state is set after that.
    Current().rigid.setActivationState(ISLAND_SLEEPING);
}

void RigidBody::WakeUp() { state->rigid.activate(); }

void RigidBody::OnEnable() {
    WatchTransform();
    PhysicsWorld::Get().Add(*state);
}

// Velocity and unspent forces would otherwise outlive the removal and act when the body is enabled
// again.
void RigidBody::OnDisable() {
    PhysicsWorld::Get().Remove(*state);
    Stop();
    state->rigid.clearForces();
}

void RigidBody::OnTransformChanged() {
    if (IsActiveAndEnabled()) PhysicsWorld::Get().NoteMove(*state);
}

BodyState& RigidBody::Current() const {
    if (IsActiveAndEnabled()) PhysicsWorld::Get().Sync(*state);
    return *state;
}
