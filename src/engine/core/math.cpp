/*
 * Scalar, vector and rotation helpers that take and return angles in degrees. DeltaAngle wraps
 * through Repeat, both SmoothDamp overloads share one template, and LookRotation falls back on
 * FromToRotation, which ends in AngleAxis.
 */
#include "engine/core/math.hpp"

namespace {

constexpr float kFullTurn = 360.0f;

// Adds one turn at most, enough for the atan2 results it is given: -90 becomes 270.
float WrapAngle(float degrees) {
    // Rounding noise just below zero must read as 0, not as 360.
    constexpr float kNoise = 1e-4f;
    if (degrees < -kNoise) return degrees + kFullTurn;
    return std::max(0.0f, degrees);
}

// Crosses with an axis that is not nearly parallel to v, which is expected at unit length.
Vec3 AnyPerpendicular(const Vec3& v) { return Normalize(Cross(std::abs(v.x) < 0.9f ? kRight : kUp, v)); }

// The caller keeps velocity between calls. From 1 to 0 at rest, with smoothTime 1 and seconds 0.5:
// omega is 2, travel 1, and the result 2 * 0.368 = 0.74.
template <class T>
T SmoothDampAny(const T& current, const T& target, T& velocity, float smoothTime, float seconds) {
    // The closed form of x'' = -2w x' - w^2 x, so that the step size does not matter.
    constexpr float kShortestTime = 1e-4f;
    const float omega = 2.0f / std::max(smoothTime, kShortestTime);
    const float decay = std::exp(-omega * seconds);
    const T gap = current - target;
    const T travel = (velocity + omega * gap) * seconds;
    velocity = (velocity - omega * travel) * decay;
    return target + (gap + travel) * decay;
}

}  // namespace

int TruncateToInt(float value) {
    // This is 2^31, since the largest int has no exact float; casting a value outside the range of
    // int is undefined.
    constexpr float kLimit = 2147483648.0f;
    if (std::isnan(value)) return 0;
    if (value >= kLimit) return std::numeric_limits<int>::max();
    if (value <= -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b)) + std::numeric_limits<float>::min();
}

// Floor makes negatives wrap upwards: -30 over 360 gives 330. The clamp catches rounding, so the
// result can equal length.
float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0.0f, length); }

float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2.0f * length) - length); }

// The shorter way round, above -180 and up to 180: from 350 to 10 gives 20, not -340.
float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, kFullTurn);
    return turn > kFullTurn / 2.0f ? turn - kFullTurn : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds) {
    return SmoothDampAny(current, target, velocity, smoothTime, seconds);
}

Vec3 Project(const Vec3& v, const Vec3& onto) {
    const Vec3 direction = Normalize(onto);
    return direction * Dot(v, direction);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep) {
    const float distance = Distance(current, target);
    // The zero test matters for a negative maxStep, which would otherwise lead to a division by
    // zero.
    if (distance <= maxStep || distance == 0.0f) return target;
    return current + (target - current) * (maxStep / distance);
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float seconds) {
    return SmoothDampAny(current, target, velocity, smoothTime, seconds);
}

float Angle(const Vec3& from, const Vec3& to) {
    // Adding zero turns a dot product of -0 into +0, which atan2 would otherwise read as half a turn.
    return std::atan2(Length(Cross(from, to)), Dot(from, to) + 0.0f) * kRadToDeg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

float YawOf(const Vec3& direction) { return WrapAngle(std::atan2(direction.x, direction.z) * kRadToDeg); }

Quat FromEuler(float pitch, float yaw, float roll) {
    // Roll applies first, then pitch, then yaw; ToEuler relies on this order.
    return AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight) * AngleAxis(roll, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = Length(Flatten(axes[2]));
    // A forward axis that points up gives a negative pitch, so 30 degrees up reads as 330.
    const float pitch = WrapAngle(std::atan2(-axes[2].y, level) * kRadToDeg);
    // Looking straight up or down, yaw and roll share an axis; all of the turn is reported as yaw.
    constexpr float kVertical = 1e-4f;
    if (level < kVertical) return {pitch, YawOf({-axes[0].z, 0.0f, axes[0].x}), 0.0f};
    // Both parts of the roll carry the cosine of the pitch, which cancels in atan2.
    return {pitch, YawOf(axes[2]), WrapAngle(std::atan2(axes[0].y, axes[1].y) * kRadToDeg)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalize(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalize(forward);
    if (z == Vec3()) return {};
    const Vec3 x = Normalize(Cross(up, z));
    // When up is zero or parallel to forward there is no sideways axis, so the shortest turn is
    // used.
    if (x == Vec3()) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 axis = Normalize(Cross(Normalize(from), Normalize(to)));
    // Parallel directions have no cross product; for opposite ones, any perpendicular axis gives
    // the half turn.
    return AngleAxis(Angle(from, to), axis == Vec3() ? AnyPerpendicular(Normalize(from)) : axis);
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float Angle(const Quat& from, const Quat& to) {
    const Quat turn = Inverse(from) * to;
    // A quaternion and its negative are the same rotation, so abs picks the shorter turn, at most
    // 180.
    return 2.0f * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat RotateTowards(const Quat& current, const Quat& target, float maxDegrees) {
    const float angle = Angle(current, target);
    return angle <= maxDegrees || angle == 0.0f ? target : Slerp(current, target, maxDegrees / angle);
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0.0f), Vec4(axes[1] * scale.y, 0.0f), Vec4(axes[2] * scale.z, 0.0f),
            Vec4(position, 1.0f)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 size = Size();
    Vec3 turnedSize;
    // Absolute columns add up each axis's reach: a cube of size 2 turned 45 degrees about y
    // becomes 2.83 wide in x and z.
    for (int axis = 0; axis < 3; ++axis) turnedSize += glm::abs(Vec3(matrix[axis])) * size[axis];
    return Around(Vec3(matrix * Vec4(Center(), 1.0f)), turnedSize);
}
