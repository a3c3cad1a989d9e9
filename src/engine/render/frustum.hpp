#pragma once

#include "engine/core/math.hpp"

#include <array>

/// The six planes around what a camera sees. What lies on a plane counts as inside.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    bool Contains(const Vec3& point) const { return Intersects({point, point}); }
    /// May also accept a large box that only passes near a corner. An empty box is never inside.
    bool Intersects(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes;
};
