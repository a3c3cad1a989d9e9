/*
 * Chooses the main camera and converts points between the world, the viewport and the screen. The
 * conversions rest on PixelRect for the picture's place in pixels and on HalfViewAt for how much
 * is seen at a distance, so both directions agree as long as they share these two.
 */
#include "engine/render/camera.hpp"

#include "engine/render/screen.hpp"

#include <glm/gtc/matrix_transform.hpp>

Ref<Camera> Camera::Main() {
    // Pairs compare the tag first, so a tagged camera of depth 0 beats an untagged one of depth 5.
    // On a tie the later in the list wins.
    const auto rank = [](const Camera& camera) { return std::pair(camera.Owner().tag == kMainTag, camera.depth); };
    Camera* best = nullptr;
    for (Camera* camera : AllEnabled()) {
        if (!camera->targetTexture && (!best || rank(*camera) >= rank(*best))) best = camera;
    }
    return best;
}

float Camera::Aspect() const {
    const Vec2 size = PixelRect().Size();
    return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
    // The translation applies to a point first, then the inverse rotation.
    return glm::translate(glm::mat4_cast(Inverse(GetTransform().Rotation())), -GetTransform().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfViewAt(nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToViewport(const Vec3& world) const {
    const Vec3 local = GetTransform().InverseTransformDirection(world - GetTransform().Position());
    return {Vec2(local) / HalfViewAt(local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(const Vec3& world) const {
    const Vec3 point = WorldToViewport(world);
    return {PixelRect().min + Vec2(point) * PixelRect().Size(), point.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
    const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfViewAt(point.z), point.z);
    return GetTransform().Position() + GetTransform().TransformDirection(local);
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const {
    return ViewportToWorld({(Vec2(point) - PixelRect().min) / PixelRect().Size(), point.z});
}

// Taking both ends from the same pixel also suits an orthographic camera, whose rays are parallel
// and do not start at its position.
Ray Camera::ScreenRay(Vec2 pixel) const {
    const Vec3 origin = ScreenToWorld({pixel, nearClip});
    return {origin, Normalize(ScreenToWorld({pixel, farClip}) - origin)};
}

Rect Camera::PixelRect() const {
    const Vec2 whole = targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : screen::Size();
    return {viewport.min * whole, viewport.max * whole};
}

// At 60 degrees and a distance of 10, half the height is 10 * tan(30°), about 5.77. An
// orthographic view ignores the distance.
Vec2 Camera::HalfViewAt(float distance) const {
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(0.5f * fieldOfView * kDegToRad);
    return {halfHeight * Aspect(), halfHeight};
}
