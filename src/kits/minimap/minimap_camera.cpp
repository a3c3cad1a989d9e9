/*
 * Follows its target across the ground at its own height, and gives a yaw of 0 unless turning.
 */
#include "kits/minimap/minimap_camera.hpp"

float MinimapCamera::Yaw() const {
    if (!turnWithFollowed || !follow) return 0.0f;
    return follow->EulerAngles().y;
}

void MinimapCamera::LateUpdate() {
    if (!follow) return;
    const Vec3 at = follow->Position();
    GetTransform().SetPosition({at.x, GetTransform().Position().y, at.z});
}
