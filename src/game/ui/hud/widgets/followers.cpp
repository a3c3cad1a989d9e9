/*
 * Turns objects after an outside reference: the phone or mouse for one, the main camera for
 * another. The gyro part gathers input in an offset, lets the yaw chase it, and drains the offset
 * a little each frame. The last component only records its surroundings at the start.
 */
#include "game/ui/hud/widgets/followers.hpp"

#include "engine/core/text.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "kits/car/car_controller.hpp"

void GyroMover::Start() {
    restRotation = GetTransform().Rotation();
    if (m_useMouse || input::HasGyroscope()) return;
    Log::Info("Gyroscope -> enabled false");
    SetEnabled(false);
}

void GyroMover::Update() {
    offset += (m_useMouse ? ReadMouse() : -input::GyroscopeRate().y) * m_VerticalMultiplier;

    const float target = Clamp(yaw + offset, -m_VerticalLimits, m_VerticalLimits);
    // What pushes past the limit is dropped, so that it leaves the limit as soon as the phone turns back.
    if (target != yaw + offset) offset = target - yaw;

    yaw = Lerp(yaw, target, Time::Delta() * m_Smoothing);
    // The yaw is counted from the rest rotation, so the turn is rebuilt from there and not added
    // to the current one.
    GetTransform().SetRotation(restRotation * FromYaw(yaw));
    offset = Lerp(offset, 0.0f, Time::Delta() * m_SmoothRotationV);
}

float GyroMover::ReadMouse() {
    // A press only sets the starting point, so that the drag is not measured from where the last
    // one ended.
    if (input::WasPressed(MouseButton::Left)) {
        lastPos = input::MousePosition();
    } else if (input::IsHeld(MouseButton::Left)) {
        delta = input::MousePosition() - lastPos;
        Log::Info("delta X : {}", ToText(delta.x));
        Log::Info("delta Y : {}", ToText(delta.y));
        lastPos = input::MousePosition();
    }
    return delta.y;
}

void RotateUIToCamera::Start() { m_camera = Camera::Main(); }

void RotateUIToCamera::Update() {
    if (!m_camera) {
        m_camera = Camera::Main();
        return;
    }
    const Transform& eye = m_camera->GetTransform();
    GetTransform().SetRotation(LookRotation(-eye.Forward(), eye.Up()));
}

void SlideUIBehindTheCar::Start() {
    m_Car = Owner().Root().Get<CarController>();
    orignalPosition = GetTransform().LocalPosition();
}
