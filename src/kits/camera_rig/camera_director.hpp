#pragma once

#include "kits/camera_rig/virtual_camera.hpp"

/// Shows the live virtual camera through the real Camera on its own object, and blends when another takes over.
/// One is enabled at a time. It cuts to its first shot.
class CameraDirector final : public Component {
public:
    float blendTime = 1.0f;  ///< Game seconds.

    Ref<VirtualCamera> LiveCamera() const { return live; }
    bool IsBlending() const { return elapsed < blendTime; }

private:
    void OnEnable() override { live = nullptr; }
    void LateUpdate() override;

    static Ref<VirtualCamera> Choose();

    Ref<VirtualCamera> live;
    CameraShot shown;
    CameraShot blendFrom;
    float elapsed = kInfinity;  ///< Since the last change of camera.
};
