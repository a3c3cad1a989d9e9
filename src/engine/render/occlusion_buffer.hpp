#pragma once

#include "engine/core/math.hpp"

#include <span>
#include <vector>

/// A coarse depth picture of the large walls, drawn on the CPU. At street level most of a city is behind the nearest
/// houses, and finding that out here costs far less than sending it to be drawn.
class OcclusionBuffer {
public:
    /// Empties the picture. The projection must be a perspective one.
    void Begin(const Mat4& newViewProjection);
    /// Three corners to a triangle. Only their fronts hide anything.
    void AddWalls(std::span<const Vec3> corners, const Mat4& toWorld);
    /// True only when all of the box is behind walls.
    bool Hides(const Bounds& box) const;

private:
    static constexpr int kColumns = 256;
    static constexpr int kRows = 128;

    /// To (column * w, row * w, w), where w is the distance ahead and whole numbers are the middles of pixels.
    using ToPixels = glm::mat4x3;

    void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c);

    ToPixels toPixels;
    std::vector<float> nearness;  ///< 1 / distance; 0 where there is no wall.
};
