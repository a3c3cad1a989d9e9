/*
 * Puts rigid bodies back where they started once neither they nor the object itself can be seen.
 * The VisibleObject components record visibility, and RigidbodyResetter reads them in Update.
 */
#include "game/vehicle/destructibles/rigidbody_resetter.hpp"

#include "engine/physics/rigid_body.hpp"
#include "engine/render/renderer.hpp"

void VisibleObject::LateUpdate() {
    const Ref<Renderer> renderer = Get<Renderer>();
    isVisible = renderer && renderer->IsVisible();
}

void RigidbodyResetter::Start() {
    vb = Owner().Add<VisibleObject>();
    for (const Ref<RigidBody>& body : Owner().GetAllInChildren<RigidBody>(Inactive::Include)) {
        // The three lists share an index, so they must grow together.
        objects.Add(body->Owner().Add<VisibleObject>());
        startPositions.Add(body->GetTransform().Position());
        startRotations.Add(body->GetTransform().EulerAngles());
    }
    length = objects.Count();
}

void RigidbodyResetter::Update() {
    // Allows one reset for each time the object goes out of sight.
    if (vb->isVisible) didReset = false;
    if (objects.FindIndex([](const Ref<VisibleObject>& object) { return object->isVisible; }) >= 0) return;
    if (vb->isVisible || didReset) return;
    didReset = true;
    for (int i = 0; i < length; ++i) {
        const Ref<RigidBody> body = objects[i]->Get<RigidBody>();
        // Without this a body would carry its old motion into its starting place.
        body->Stop();
        body->GetTransform().SetPosition(startPositions[i]);
        body->GetTransform().SetEulerAngles(startRotations[i]);
    }
}
