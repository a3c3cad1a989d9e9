/*
 * Switches a model between alternative meshes, and between animation and physics, using parts
 * collected when it is created.
 */
#include "game/modes/onfoot/body/model_switches.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/collision.hpp"

void ChangingTheSkineddMesh::NextSkin() {
    if (allSkindMesh.IsEmpty()) return;
    ++curruntSkinIndex;
    DisableAllSkins();
    // The index grows without wrapping; with three meshes, 3 shows mesh 0 again.
    allSkindMesh[curruntSkinIndex % allSkindMesh.Count()]->SetActive(true);
}

void ChangingTheSkineddMesh::GetAllSkinnedMesh() {
    allSkindMesh.Clear();
    for (int i = 1; i < GetTransform().ChildCount(); ++i) allSkindMesh.Add(GetTransform().Child(i).Owner());
    curruntSkinIndex = 0;
}

void ChangingTheSkineddMesh::DisableAllSkins() {
    for (const Ref<SceneObject>& mesh : allSkindMesh) mesh->SetActive(false);
}

void RagDollController::OnCreate() {
    colliders = Owner().GetAllInChildren<Collider>();
    rigidbodys = Owner().GetAllInChildren<RigidBody>();
    ragDollAnimator = Get<Animator>();
    // Needs the lists and the animator fetched above.
    DisableRagDoll();
}

void RagDollController::SetLimp(bool isLimp) {
    ragDollAnimator->SetEnabled(!isLimp);
    // While animated, the parts are triggers and kinematic, so collisions and forces do not
    // disturb the pose.
    for (const Ref<Collider>& collider : colliders) collider->SetTrigger(!isLimp);
    for (const Ref<RigidBody>& body : rigidbodys) body->isKinematic = !isLimp;
}
