#pragma once

#include "engine/scene/component.hpp"

class Camera;
class CarController;

/// Turns its object about its up axis as the phone is turned, or as the mouse is dragged, and lets it settle again.
class GyroMover final : public Component {
public:
    float m_VerticalMultiplier = 15.0f;  ///< Degrees of yaw for a unit of input.
    float m_VerticalLimits = 30.0f;      ///< Degrees to either side of where it started.
    float m_Smoothing = 5.0f;            ///< Per second: how fast it follows the offset.
    float m_SmoothRotationV = 0.5f;      ///< Per second: how fast the offset dies away.
    bool m_useMouse = false;

private:
    void Start() override;
    void Update() override;
    float ReadMouse();

    Quat restRotation;
    float yaw = 0.0f;     ///< Degrees from the rest rotation.
    float offset = 0.0f;  ///< Degrees by which it is still being pushed.
    Vec2 delta;           ///< Pixels of the last drag, which outlast its release.
    Vec2 lastPos;
};

/// Keeps its forward axis pointing back at the camera's plane.
class RotateUIToCamera final : public Component {
private:
    void Start() override;
    void Update() override;

    Ref<Camera> m_camera;
};

/// Notes the car that its object rides on, and its place there.
class SlideUIBehindTheCar final : public Component {
public:
    Ref<CarController> m_Car;  ///< Empty when its root is no car.
    Vec3 orignalPosition;

private:
    void Start() override;
};
