#pragma once

#include "game/modes/onfoot/cameras/camera_controller_base.hpp"

/// A follow camera that trails the driver on a boom, which walls shorten.
class BoomCamera : public onfoot::CameraControllerBase {
public:
    float Height = 1.5f;    ///< Metres above the followed point.
    float Distance = 6.0f;  ///< Metres behind it.
    LayerMask CollisionLayers;
    /// Metres that it keeps from walls. A wall that is nearer than this to the followed point is not seen, so keep it
    /// below the driver's own radius.
    float clearance = 0.5f;

    void SetFollowTransform(Transform& target) override;

protected:
    /// Puts the camera at the end of the whole boom, starting from where the last frame had that.
    virtual void Follow(const Vec3& point) = 0;

    Ref<onfoot::PlayerController> m_Player;

private:
    void LateUpdate() override;
    void SetInitialCameraTransform();
    void CameraOcclusionCollision(const Vec3& point);

    /// Following starts from here rather than from the shortened boom, on which every step would swing the view.
    Vec3 boomEnd;
};

/// Orbits the driver by the look input.
class CameraController final : public BoomCamera {
public:
    Vec3 RotationOffset;             ///< Degrees, added to its aim in its own space.
    float orbitSmoothness = 100.0f;  ///< Degrees a second at a look input of 1.
    float xOrbit = 0.0f;             ///< Degrees of pitch around the followed point.

private:
    void Follow(const Vec3& point) override;
};

/// Only trails; it ignores the look input.
class ThirdPersonCamera final : public BoomCamera {
private:
    void Follow(const Vec3& point) override;

    Vec3 orbitsmoothx;  ///< The smoothed point that it looks at.
};

/// Drifts to a fixed offset, and never turns.
class CameraTestFollow final : public onfoot::CameraControllerBase {
public:
    Vec3 offSet;

private:
    void Start() override { offSet = {0.0f, 2.0f, -4.0f}; }
    void Update() override;
};
