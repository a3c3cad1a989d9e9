#pragma once

#include "engine/render/camera.hpp"
#include "game/modes/onfoot/on_foot.hpp"

namespace Tarnwick::ReusableAssets::OnFootCharacter {

/// A camera that follows the walking driver. In a car it goes on following, but does not draw.
class CameraControllerBase : public Component {
public:
    /// The last one that was given something to follow. Its yaw turns the move input.
    static inline Ref<CameraControllerBase> Instance;

    Ref<::Camera> Camera;  ///< On the same object.

    virtual void SetFollowTransform(Transform& target);

protected:
    void OnCreate() override { Camera = Get<::Camera>(); }
    void OnEnable() override;

    Ref<Transform> _followTransform;
};

}  // namespace Tarnwick::ReusableAssets::OnFootCharacter
