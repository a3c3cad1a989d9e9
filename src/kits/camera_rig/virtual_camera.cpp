/*
 * Works out the shot of a virtual camera, and plays lists of them in turn. Film moves a camera on
 * and returns what it sees; a list films its live child, and the one before it as well during a
 * blend, so both keep moving while the picture passes between them.
 */
#include "kits/camera_rig/virtual_camera.hpp"

#include "kits/spline/spline.hpp"

CameraShot CameraShot::Blend(const CameraShot& from, const CameraShot& to, float progress) {
    const float t = SmoothStep(0.0f, 1.0f, progress);
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
            Lerp(from.fieldOfView, to.fieldOfView, t)};
}

void VirtualCamera::OnEnable() {
    Listed::OnEnable();
    hasAimed = false;
}

CameraShot VirtualCamera::Film(float seconds) {
    Transform& transform = GetTransform();
    // The position is settled before the aim, which is measured from it.
    if (path) transform.SetPosition(path->Evaluate(path->PercentAtPoint(pathPosition)).position);
    if (lookAt) {
        const Quat aim = LookRotation(lookAt->Position() + lookOffset - transform.Position());
        // The first shot after being enabled snaps to the target, and later ones turn gradually.
        const bool smooth = std::exchange(hasAimed, true) && aimTime > 0.0f;
        transform.SetRotation(smooth ? Slerp(transform.Rotation(), aim, DampFactor(1.0f / aimTime, seconds)) : aim);
    }
    return {transform.Position(), transform.Rotation(), fieldOfView};
}

void BlendListCamera::AddChild(VirtualCamera& camera, float blendTime, float holdTime) {
    camera.isListChild = true;
    // The first child gets no blend, which also keeps Film from looking for a step before it.
    steps.Add({camera, steps.IsEmpty() ? 0.0f : blendTime, holdTime});
}

Ref<VirtualCamera> BlendListCamera::LiveChild() const { return steps.IsEmpty() ? nullptr : steps[live].camera; }

Ref<VirtualCamera> BlendListCamera::LastChild() const { return steps.IsEmpty() ? nullptr : steps.Last().camera; }

void BlendListCamera::OnEnable() {
    VirtualCamera::OnEnable();
    live = 0;
    elapsed = 0.0f;
}

CameraShot BlendListCamera::Film(float seconds) {
    if (steps.IsEmpty()) return VirtualCamera::Film(seconds);

    elapsed += seconds;
    // Time left over is carried on: with a blend of 1 and a hold of 2, an elapsed 3.5 enters the
    // next step at 0.5. One long frame may pass several steps.
    for (; steps.HasIndex(live + 1) && elapsed >= steps[live].blendTime + steps[live].holdTime; ++live) {
        elapsed -= steps[live].blendTime + steps[live].holdTime;
    }

    const Step& step = steps[live];
    CameraShot shot = step.camera->Film(seconds);
    if (elapsed >= step.blendTime) return shot;
    return CameraShot::Blend(steps[live - 1].camera->Film(seconds), shot, elapsed / step.blendTime);
}
