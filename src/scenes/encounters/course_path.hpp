#pragma once

#include "engine/core/list.hpp"
#include "engine/core/math.hpp"

namespace encounters {

inline constexpr float kCourseSpacing = 4.0f;        ///< Metres between the points of a course's line.
inline constexpr float kCourseCornerRadius = 12.0f;  ///< Metres, on the centre lines.

/// The centre line through the junctions given by column and row, with each corner rounded to
/// kCourseCornerRadius, as points kCourseSpacing apart (the last may be nearer).
List<Vec3> CoursePath(const List<Vec2>& corners);

/// Metres along a line of points.
float PathLength(const List<Vec3>& points);
/// The point and the heading at a distance along it.
Vec3 PathPoint(const List<Vec3>& points, float distance);
Vec3 PathDirection(const List<Vec3>& points, float distance);

}  // namespace encounters
