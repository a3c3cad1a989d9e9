#include "engine/render/occlusion_buffer.hpp"

#include <array>

namespace {

constexpr float kNearest = 0.05f;  // Metres ahead, short of which a point cannot be projected.

}  // namespace

void OcclusionBuffer::Begin(const Mat4& newViewProjection) {
    const Vec2 half = 0.5f * Vec2(kColumns, kRows);
    toPixels = ToPixels(Vec3(half.x, 0.0f, 0.0f), Vec3(0.0f, half.y, 0.0f), Vec3(), Vec3(half - 0.5f, 1.0f)) *
               newViewProjection;
    nearness.assign(kColumns * kRows, 0.0f);
}

void OcclusionBuffer::AddWalls(std::span<const Vec3> corners, const Mat4& toWorld) {
    const ToPixels matrix = toPixels * toWorld;
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.0f;
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const auto at = [&](size_t corner) { return matrix * Vec4(corners[i + corner], 1.0f); };
        AddTriangle(at(0), at(mirrored ? 2 : 1), at(mirrored ? 1 : 2));
    }
}

// Rasterised in homogeneous coordinates, which needs no clipping. Each edge gives a plane in (column, row, 1) that is
// positive inside the triangle, and the three planes add up to 1 / w.
void OcclusionBuffer::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    const float volume = Dot(a, Cross(b, c));
    const bool facesUs = volume < -1e-3f;
    if (!facesUs || std::max({a.z, b.z, c.z}) < kNearest) return;

    // The picture's rows and columns that its part beyond the nearest distance covers. Walls ahead of the eye but
    // beside the view would give only empty rows: in the city, some three in ten of those that face it.
    Vec2 low(kInfinity);
    Vec2 high(-kInfinity);
    const std::array corners{a, b, c};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3& from = corners[i];
        const Vec3& to = corners[(i + 1) % corners.size()];
        const auto take = [&](const Vec3& point) {
            low = glm::min(low, Vec2(point) / point.z);
            high = glm::max(high, Vec2(point) / point.z);
        };
        if (from.z >= kNearest) take(from);
        if ((from.z < kNearest) != (to.z < kNearest)) take(glm::mix(from, to, (kNearest - from.z) / (to.z - from.z)));
    }
    constexpr float kBeside = 0.5f;  // Pixels; more than the seams' overlap below.
    if (high.x < -kBeside || low.x > kColumns - 1 + kBeside) return;
    const int firstRow = std::max(CeilToInt(low.y), 0);
    const int lastRow = std::min(FloorToInt(high.y), kRows - 1);
    if (firstRow > lastRow) return;

    const Vec3 edges[] = {Cross(b, c) / volume, Cross(c, a) / volume, Cross(a, b) / volume};
    const Vec3 plane = edges[0] + edges[1] + edges[2];
    for (int row = firstRow; row <= lastRow; ++row) {
        const auto y = static_cast<float>(row);
        float left = 0.0f;
        float right = kColumns - 1;
        for (const Vec3& edge : edges) {
            const float atColumnZero = edge.y * y + edge.z;
            if (edge.x > 0.0f) left = std::max(left, -atColumnZero / edge.x);
            if (edge.x < 0.0f) right = std::min(right, -atColumnZero / edge.x);
            if (edge.x == 0.0f && atColumnZero < 0.0f) right = -1.0f;
        }
        if (left > right) continue;

        constexpr float kSeamOverlap = 0.01f;  // Pixels; rounding must not open a crack between two triangles.
        float* pixels = &nearness[static_cast<size_t>(row) * kColumns];
        const float atColumnZero = plane.y * y + plane.z;
        const int last = static_cast<int>(right + kSeamOverlap);
        for (int column = static_cast<int>(left + 1.0f - kSeamOverlap); column <= last; ++column) {
            pixels[column] = std::max(pixels[column], plane.x * static_cast<float>(column) + atColumnZero);
        }
    }
}

bool OcclusionBuffer::Hides(const Bounds& box) const {
    Vec2 low(kInfinity);
    Vec2 high(-kInfinity);
    float nearest = kInfinity;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point =
            toPixels * Vec4(glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4)), 1.0f);
        if (point.z < kNearest) return false;
        low = glm::min(low, Vec2(point) / point.z);
        high = glm::max(high, Vec2(point) / point.z);
        nearest = std::min(nearest, point.z);
    }

    // Out to the pixels around the box, and with a margin, so that a wall never hides itself or the sign upon it.
    constexpr float kMargin = 1.02f;
    const float hidingNearness = kMargin / nearest;
    const int firstColumn = std::max(FloorToInt(low.x), 0);
    const int lastColumn = std::min(CeilToInt(high.x), kColumns - 1);
    const int lastRow = std::min(CeilToInt(high.y), kRows - 1);
    for (int row = std::max(FloorToInt(low.y), 0); row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (nearness[static_cast<size_t>(row) * kColumns + column] < hidingNearness) return false;
        }
    }
    return true;
}
