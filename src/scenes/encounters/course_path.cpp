/*
 * Turns a list of junction cells into an evenly spaced line, and measures along such lines.
 * CoursePath has RoughLine round the corners, then steps along the result through PathPoint.
 * PathDirection reads its heading from two PathPoint calls. Nothing is kept between calls, so each
 * lookup walks from the first point.
 */
#include "scenes/encounters/course_path.hpp"

#include "art/city/plan/city_layout.hpp"

namespace encounters {
namespace {

Vec3 Junction(Vec2 cell) { return city::OnGround(cell * city::kJunctionSpacing); }

/// A rough line: straight runs, and arcs at the corners, densely sampled.
List<Vec3> RoughLine(const List<Vec2>& corners) {
    List<Vec3> line;
    if (corners.IsEmpty()) return line;
    line.Add(Junction(corners[0]));
    for (int i = 1; i + 1 < corners.Count(); ++i) {
        const Vec3 before = Junction(corners[i - 1]);
        const Vec3 corner = Junction(corners[i]);
        const Vec3 after = Junction(corners[i + 1]);
        const Vec3 in = glm::normalize(corner - before);
        const Vec3 out = glm::normalize(after - corner);
        // Both are unit vectors, so this is the sine of the turn: a junction passed straight
        // through has no arc.
        if (glm::length(glm::cross(in, out)) < 0.01f) {
            line.Add(corner);
            continue;
        }
        // A quarter circle from a radius before the corner to a radius after it.
        const Vec3 start = corner - in * kCourseCornerRadius;
        const Vec3 end = corner + out * kCourseCornerRadius;
        const Vec3 centre = start + out * kCourseCornerRadius;
        constexpr int kSteps = 12;
        for (int step = 0; step <= kSteps; ++step) {
            const float angle = 90.0f * static_cast<float>(step) / kSteps;
            const float rad = glm::radians(angle);
            // Step 0 gives `start` and step 12 gives `end`, which holds only for right-angled
            // turns.
            line.Add(centre - out * kCourseCornerRadius * std::cos(rad) + in * kCourseCornerRadius * std::sin(rad));
        }
        (void)end;
    }
    if (corners.Count() > 1) line.Add(Junction(corners.Last()));
    return line;
}

}  // namespace

float PathLength(const List<Vec3>& points) {
    float length = 0.0f;
    for (int i = 1; i < points.Count(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

Vec3 PathPoint(const List<Vec3>& points, float distance) {
    for (int i = 1; i < points.Count(); ++i) {
        const float piece = glm::distance(points[i - 1], points[i]);
        // With pieces of 5 m, a distance of 7 leaves 2 in the second, so 0.4 of its way. Repeated
        // points are skipped, or this would divide by zero.
        if (distance <= piece && piece > 0.0f) return glm::mix(points[i - 1], points[i], distance / piece);
        distance -= piece;
    }
    // Distances past the end stop here; the list must not be empty.
    return points.Last();
}

Vec3 PathDirection(const List<Vec3>& points, float distance) {
    const Vec3 a = PathPoint(points, std::max(distance - 1.0f, 0.0f));
    const Vec3 b = PathPoint(points, distance + 1.0f);
    return glm::length(b - a) > 0.0f ? glm::normalize(b - a) : kForward;
}

List<Vec3> CoursePath(const List<Vec2>& corners) {
    const List<Vec3> rough = RoughLine(corners);
    const float length = PathLength(rough);
    List<Vec3> even;
    // A 10 m line gives points at 0, 4 and 8, then its end at 10.
    for (float at = 0.0f; at < length; at += kCourseSpacing) even.Add(PathPoint(rough, at));
    if (!rough.IsEmpty()) even.Add(rough.Last());
    return even;
}

}  // namespace encounters
