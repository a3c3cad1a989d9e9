#include "game/vehicle/destructibles/destructible_entity_controller.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "game/core/entities/entity.hpp"
#include "game/core/layers.hpp"
#include "game/core/tags.hpp"
#include "game/vehicle/destructibles/destructible_shared_settings.hpp"

#include <limits>

using Tarnwick::SharedData::DestructibleSharedSettings;

namespace {

constexpr float kLooseDrag = 0.05f;
/// How much of the closing speed a loose prop bounces off with.
constexpr float kRestitution = 0.3f;
/// Of the push along the ground, how much lifts the prop, so that it tumbles rather than scrapes.
constexpr float kLift = 0.25f;

bool IsCar(const SceneObject& object) { return object.tag == tags::kCar || object.tag == tags::kActiveCar; }

void Loosen(RigidBody& body, float mass) {
    body.freezePosition = body.freezeRotation = false;
    body.isKinematic = false;
    body.useGravity = true;
    body.drag = body.angularDrag = kLooseDrag;
    body.mass = mass;
}

}  // namespace

void DestructibleEntityController::OnCreate() {
    m_Entity = Get<DestructibleEntity>();
    initialPosition = GetTransform().Position();
    initialRotation = GetTransform().Rotation();
    Owner().SetLayerWithChildren(layers::kDestructible);
    if (!m_HasSeperateChildren) return;
    for (const Transform* child : GetTransform().Children()) {
        childrenInitialPositions.Add(child->Position());
        childrenInitialRotations.Add(child->Rotation());
    }
}

void DestructibleEntityController::OnEnable() { Destructibles->Add(this); }

void DestructibleEntityController::OnDisable() { Destructibles->Remove(this); }

void DestructibleEntityController::SetRigidBodyActive(bool on) {
    if (on == IsActive) return;
    IsActive = on;
    if (!on) {
        if (!m_IsHit) RemoveBodies();
        return;
    }
    const Vec3 localPosition = GetTransform().LocalPosition();
    Ref<RigidBody> body = Get<RigidBody>();
    if (!body) body = Owner().Add<RigidBody>();
    body->freezePosition = body->freezeRotation = true;
    body->isKinematic = false;
    body->drag = body->angularDrag = std::numeric_limits<float>::max();
    body->useGravity = false;
    body->mass = DestructibleSharedSettings::Instance().GetMass(m_Entity->size);
    GetTransform().SetLocalPosition(localPosition);
}

void DestructibleEntityController::RemoveBodies() {
    if (m_HasSeperateChildren) {
        for (const Transform* child : GetTransform().Children()) Destroy(child->Owner().Get<RigidBody>());
    }
    Destroy(Get<RigidBody>());
}

void DestructibleEntityController::OnCollisionEnter(const Collision& collision) {
    if (m_IsHit || !(IsCar(collision.collider->Owner()) || IsCar(*collision.object))) return;
    const DestructibleSharedSettings& settings = DestructibleSharedSettings::Instance();
    if (Length(collision.relativeVelocity) < settings.GetRequiredForce(m_Entity->size)) return;

    const float mass = settings.GetMass(m_Entity->size);
    if (m_HasSeperateChildren) {
        // Disabled rather than destroyed, so that the prop stands whole again at its reset.
        if (const Ref<BoxCollider> own = Get<BoxCollider>()) own->SetEnabled(false);
        for (const Transform* child : GetTransform().Children()) {
            if (child->Owner().Get<RigidBody>()) continue;
            Loosen(child->Owner().Add<RigidBody>(), mass);
        }
    }
    // Hit before a scan made it solid: the loose children fall where they may, and the prop itself stays put.
    const Ref<RigidBody> body = Get<RigidBody>();
    if (!body) return;
    Loosen(*body, mass);
    ShareMomentum(collision, *body);
    StartRoutine(MoveToAnimatedLayer());
    StartRoutine(ResetAfterDelay());
    m_IsHit = true;
}

void DestructibleEntityController::ShareMomentum(const Collision& collision, RigidBody& prop) const {
    RigidBody* car = collision.body.Get();
    if (car == nullptr || car->isKinematic) return;
    // The normal points away from the car, and the relative velocity is the car's from before the solve.
    const Vec3 normal = collision.normal;
    const float closing = Dot(collision.relativeVelocity, normal);
    if (closing <= 0.0f) return;
    const float kept = closing * car->mass / (car->mass + prop.mass);
    const Vec3 velocity = car->Velocity();
    const float now = Dot(velocity, normal);
    if (now < kept) car->SetVelocity(velocity + normal * (kept - now));
    // Pushed on its axis above its middle, a tall prop tips away from the car rather than onto it, and spins no
    // more about its length than a thin thing would.
    const Bounds box = collision.ownCollider->WorldBounds();
    const Vec3 push = normal * (kept * (1.0f + kRestitution)) + kUp * (kept * kLift);
    prop.AddImpulseAt(push * prop.mass, box.Center() + kUp * (box.Size().y / 4.0f));
}

Routine DestructibleEntityController::MoveToAnimatedLayer() {
    co_await EndOfFrame();
    co_await NextPhysicsStep();
    co_await NextPhysicsStep();
    OnDestroyed.Raise();
    Owner().SetLayerWithChildren(layers::kAnimatedDestructible);
}

Routine DestructibleEntityController::ResetAfterDelay() {
    co_await Seconds(DestructibleSharedSettings::Instance().GetResetTransformDelay());
    OnReset.Raise();
    Owner().SetLayerWithChildren(layers::kDestructible);
    m_IsHit = false;
    SetRigidBodyActive(false);
    // Whatever the range did meanwhile, a prop stands again as scenery, whole and without loose bodies.
    if (const Ref<RigidBody> body = Get<RigidBody>()) {
        body->freezePosition = body->freezeRotation = true;
        body->isKinematic = false;
    }
    RemoveBodies();
    IsActive = false;
    if (const Ref<BoxCollider> own = Get<BoxCollider>()) own->SetEnabled(true);
    GetTransform().SetPose(initialPosition, initialRotation);
    if (!m_HasSeperateChildren) co_return;
    for (int i = 0; i < childrenInitialPositions.Count() && i < GetTransform().ChildCount(); ++i) {
        GetTransform().Child(i).SetPose(childrenInitialPositions[i], childrenInitialRotations[i]);
    }
}
