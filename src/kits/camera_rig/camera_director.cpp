/*
 * In each LateUpdate, picks the enabled camera of highest priority, films it and puts the shot on
 * the real camera, easing over from the old picture after a change.
 */
#include "kits/camera_rig/camera_director.hpp"

#include "engine/render/camera.hpp"

void CameraDirector::LateUpdate() {
    const Ref<VirtualCamera> chosen = Choose();
    if (!chosen) return;
    if (chosen != live) {
        elapsed = live ? 0.0f : kInfinity;
        // Taken from the picture last shown, so a change in mid-blend does not jump.
        blendFrom = shown;
        live = chosen;
    }

    elapsed += Time::Delta();
    shown = live->Film(Time::Delta());
    if (IsBlending()) shown = CameraShot::Blend(blendFrom, shown, elapsed / blendTime);
    GetTransform().SetPose(shown.position, shown.rotation);
    Get<Camera>()->fieldOfView = shown.fieldOfView;
}

Ref<VirtualCamera> CameraDirector::Choose() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : VirtualCamera::AllEnabled()) {
        if (!camera->isListChild && (best == nullptr || camera->priority >= best->priority)) best = camera;
    }
    return best;
}
