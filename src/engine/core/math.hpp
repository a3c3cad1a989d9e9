#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

// Metres; x right, y up, z forward. Angles are degrees: positive yaw turns right, positive pitch looks down.
// Vectors start as zero, and rotations and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};

// Numbers.

/// Unlike std::clamp this is defined for crossed bounds (the lower is tested first), and passes NaN through.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
/// 1 for zero as well.
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }
constexpr float Square(float value) { return value * value; }

template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}
/// Rises from 0 at `from` to 1 at `to`, level at both ends.
constexpr float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3.0f - 2.0f * t);
}
/// The share of a gap that closes in `seconds` at `rate` per second: a Lerp factor that ignores the frame rate.
inline float DampFactor(float rate, float seconds) { return 1.0f - std::exp(-rate * seconds); }

/// These saturate at the ends of the range, and give 0 for NaN.
int TruncateToInt(float value);
inline int RoundToInt(float value) { return TruncateToInt(std::nearbyint(value)); }  ///< Half to even.
inline int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }

bool Approximately(float a, float b);
/// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to the other, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float current, float target, float maxStep);
/// A critically damped approach that takes about `smoothTime`; `velocity` is its memory between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds);

// Vectors.

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(const Vec3& a, const Vec3& b) { return glm::dot(a, b); }
inline Vec3 Cross(const Vec3& a, const Vec3& b) { return glm::cross(a, b); }
inline float LengthSquared(Vec2 v) { return Dot(v, v); }
inline float LengthSquared(const Vec3& v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Length(const Vec3& v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(const Vec3& a, const Vec3& b) { return Length(a - b); }
/// The vector with its height dropped.
inline Vec3 Flatten(const Vec3& v) { return {v.x, 0.0f, v.z}; }

/// Zero for a vector too short to have a direction.
template <int N>
glm::vec<N, float> Normalize(const glm::vec<N, float>& v) {
    constexpr float kShortest = 1e-5f;
    const float length = Length(v);
    return length > kShortest ? v / length : glm::vec<N, float>(0.0f);
}
template <int N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& v, float maxLength) {
    const float length = Length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

Vec3 Project(const Vec3& v, const Vec3& onto);
inline Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal) { return v - Project(v, normal); }
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float seconds);
/// 0..180; 0 when either is zero.
float Angle(const Vec3& from, const Vec3& to);
/// -180..180; about the up axis, positive is to the right.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis = kUp);
/// The heading of a direction, 0..360.
float YawOf(const Vec3& direction);

// Rotations.

/// Rolls about z, then pitches about x, then yaws about y.
Quat FromEuler(float pitch, float yaw, float roll);
inline Quat FromEuler(const Vec3& angles) { return FromEuler(angles.x, angles.y, angles.z); }
/// Pitch, yaw and roll, each 0..360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
inline Quat FromYaw(float yaw) { return AngleAxis(yaw, kUp); }
/// The identity for a zero `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat FromToRotation(const Vec3& from, const Vec3& to);
inline Quat Inverse(const Quat& rotation) { return glm::conjugate(rotation); }
inline float Dot(const Quat& a, const Quat& b) { return glm::dot(a, b); }
/// The shorter way round; `t` is clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);
float Angle(const Quat& from, const Quat& to);
Quat RotateTowards(const Quat& current, const Quat& target, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation = {}, const Vec3& scale = Vec3(1.0f));

// Shapes.

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box; empty until it is given a point.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    static Bounds Around(const Vec3& center, const Vec3& size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Include(const Vec3& point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    bool Contains(const Vec3& point) const { return Overlaps({point, point}); }
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, min, max); }
    /// The smallest axis-aligned box that holds this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
};
