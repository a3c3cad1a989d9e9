#pragma once

#include "engine/scene/component.hpp"

class Animator;
class RigidBody;

/// Steps through a model's alternative meshes: its children after the first, which is the skeleton.
class ChangingTheSkineddMesh final : public Component {
public:
    List<Ref<SceneObject>> allSkindMesh;
    int curruntSkinIndex = 0;

    void NextSkin();

private:
    void OnCreate() override { GetAllSkinnedMesh(); }
    void GetAllSkinnedMesh();
    void DisableAllSkins();
};

/// Hands a model from its animator to the simulation and back. It begins animated.
class RagDollController final : public Component {
public:
    void EnableRagDoll() { SetLimp(true); }
    void DisableRagDoll() { SetLimp(false); }

private:
    void OnCreate() override;
    void SetLimp(bool isLimp);

    List<Ref<Collider>> colliders;
    List<Ref<RigidBody>> rigidbodys;
    Ref<Animator> ragDollAnimator;
};
