/*
 * Places the follow cameras. For a boom camera, each late update restores the unshortened boom
 * end, lets Follow move the camera from there, stores the result, and only then pulls it in before
 * a wall. Follow reads its heading from the camera's own position, so the stored end carries the
 * view from frame to frame.
 */
#include "game/modes/onfoot/cameras/follow_cameras.hpp"

#include "engine/physics/physics.hpp"
#include "game/modes/onfoot/player_controller.hpp"

namespace {

constexpr float kLowestPitch = -40.0f;
constexpr float kHighestPitch = 60.0f;
constexpr float kPitchPerYaw = -1.0f / 40.0f;
constexpr float kAimRate = 80.0f;  ///< Per second.
/// Metres of boom below which the driver's head would fill the picture.
constexpr float kShortestView = 0.8f;

}  // namespace

void BoomCamera::SetFollowTransform(Transform& target) {
    CameraControllerBase::SetFollowTransform(target);
    m_Player = target.Owner().GetInParents<onfoot::PlayerController>();
    SetInitialCameraTransform();
}

void BoomCamera::LateUpdate() {
    if (!_followTransform) return;
    const Vec3 point = _followTransform->Position();
    GetTransform().SetPosition(boomEnd);
    Follow(point);
    boomEnd = GetTransform().Position();
    CameraOcclusionCollision(point);

    const LayerMask driver{_followTransform->Owner().GetLayer()};
    const bool isTooNear = Length(GetTransform().Position() - point) < kShortestView;
    Camera->cullingMask = isTooNear ? Camera->cullingMask & ~driver : Camera->cullingMask | driver;
}

void BoomCamera::SetInitialCameraTransform() {
    boomEnd = _followTransform->Position() - _followTransform->Forward() * Distance;
    GetTransform().SetPosition(boomEnd);
    GetTransform().LookAt(_followTransform->Position());
}

void BoomCamera::CameraOcclusionCollision(const Vec3& point) {
    const Vec3 boom = boomEnd - point;
    const auto hit = physics::SphereCast({point, clearance}, boom, Length(boom), {CollisionLayers, Triggers::Ignore});
    if (hit) GetTransform().SetPosition(point + Normalize(boom) * hit->distance);
}

void CameraController::Follow(const Vec3& point) {
    // At a look input of 1, a frame of 0.02 s gives 2 degrees of yaw, but a pitch change of only 2
    // / 40 = 0.05 degrees, with the sign reversed.
    const Vec3 turn = m_Player->LookInputVector * (orbitSmoothness * Time::Delta());
    xOrbit = Clamp(xOrbit + turn.y * kPitchPerYaw, kLowestPitch, kHighestPitch);

    Transform& transform = GetTransform();
    const Vec3 forward = Normalize(Flatten(point - transform.Position()));
    transform.SetPosition(point - forward * Distance + kUp * Height);
    transform.LookAt(point);
    transform.Rotate(RotationOffset);
    transform.RotateAround(point, kUp, turn.x);
    // The position was rebuilt level above, so the whole pitch is applied each frame, not a step
    // of it. Right() is read after the yaw, to match the new heading.
    transform.RotateAround(point, transform.Right(), xOrbit);
}

void ThirdPersonCamera::Follow(const Vec3& point) {
    Transform& transform = GetTransform();
    // Flattening after normalising leaves less than length 1 when the camera is higher. Behind a
    // still target it settles where the whole boom is Distance long: about 5.81 m back for 6 and a
    // height of 1.5.
    const Vec3 forward = Flatten(Normalize(point - transform.Position()));
    orbitsmoothx = Lerp(orbitsmoothx, point, kAimRate * Time::Delta());
    transform.SetPosition(point - forward * Distance + kUp * Height);
    transform.LookAt(orbitsmoothx);
}

void CameraTestFollow::Update() {
    if (!_followTransform) return;
    GetTransform().SetPosition(Lerp(GetTransform().Position(), _followTransform->Position() + offSet, Time::Delta()));
}
