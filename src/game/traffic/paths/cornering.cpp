/*
 * Limits speed by v * v = grip * radius, on the level circle that leaves the nose along the
 * heading and passes through the point.
 */
#include "game/traffic/paths/cornering.hpp"

#include "kits/car/car_controller.hpp"

float ArcSpeed(const Vec3& nose, const Vec3& heading, const Vec3& point, float grip) {
    const Vec3 chord = Flatten(point - nose);
    const float length = Length(chord);
    if (length <= 0.0f) return kInfinity;
    const float across = std::abs(Cross(Normalize(Flatten(heading)), chord / length).y);
    // A 10 m chord lying 30 degrees off the heading gives 2 * 0.5 / 10 = 0.1, a radius of 10 m.
    const float curvature = 2.0f * across / length;
    return curvature > 0.0f ? std::sqrt(grip / curvature) * kKmhPerMetreASecond : kInfinity;
}
