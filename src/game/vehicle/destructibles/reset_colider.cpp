#include "game/vehicle/destructibles/reset_colider.hpp"

#include "engine/physics/collider.hpp"

void ResetColider::OnTriggerEnter(Collider& other) {
    // The object above the collider is what fell; a collider on a root has nothing to lift.
    const Ref<SceneObject> parent = other.Owner().Parent();
    if (!parent) return;
    Transform& fallen = parent->GetTransform();
    const Vec3 position = fallen.Position();
    fallen.SetPosition({position.x, kGroundHeight, position.z});
}
