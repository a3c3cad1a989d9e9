/*
 * Turns a view-projection matrix into six planes with inward normals, then rejects a box as soon
 * as its corner furthest along one normal lies behind that plane.
 */
#include "engine/render/frustum.hpp"

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // A clip-space point is inside when -w <= x <= w, so w + x and w - x must both be
        // non-negative. The planes stay unnormalised, since Intersects reads just the sign.
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    if (box.IsEmpty()) return false;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        const Vec3 innermost(plane.x > 0.0f ? box.max.x : box.min.x, plane.y > 0.0f ? box.max.y : box.min.y,
                             plane.z > 0.0f ? box.max.z : box.min.z);
        return Dot(Vec3(plane), innermost) + plane.w >= 0.0f;
    });
}
