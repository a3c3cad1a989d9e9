#pragma once

#include "engine/core/function_ref.hpp"
#include "engine/core/math.hpp"

#include <btBulletCollisionCommon.h>

#include <optional>

/// The maths of one shape against another, which queries, triggers and continuous collision share.
namespace physics {

/// Metres by which the edges of boxes and hulls are rounded, to keep the distance search well behaved.
inline constexpr float kEdgeRadius = 0.01f;

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline Bounds Grown(const Bounds& bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }
/// All that the box covers on its way.
Bounds Swept(const Bounds& bounds, const Vec3& motion);

btBoxShape MakeBox(const Vec3& halfSize);

/// A shape at a place in the world.
struct Solid {
    const btCollisionShape* shape = nullptr;
    btTransform pose;

    Bounds WorldBounds() const;
};

struct Separation {
    float distance = 0.0f;  ///< Negative where they overlap.
    Vec3 point;             ///< On the obstacle.
    Vec3 normal;            ///< Out of the obstacle.
};

/// How far a convex probe is from an obstacle; empty when it is surely further than `reach`.
std::optional<Separation> Separate(const Solid& probe, const Solid& obstacle, float reach = 0.0f);

/// What a sweep makes of an obstacle that it touches before it has moved.
enum class AtStart { Hit, Ignore, HitIfDeepening };

struct Sweep {
    Solid probe;     ///< Convex.
    Vec3 direction;  ///< Of unit length.
    float length = 0.0f;
    AtStart atStart = AtStart::Ignore;
    float sinkDepth = 0.0f;  ///< How far the probe may enter before it counts as a hit.
};

struct Impact {
    float distance = 0.0f;
    Vec3 point;
    Vec3 normal;
};

std::optional<Impact> Cast(const Sweep& sweep, const Solid& obstacle);
/// The direction is of unit length. Misses what it starts in.
std::optional<Impact> Cast(const Ray& ray, float length, const Solid& obstacle);

Vec3 ClosestPoint(const Solid& solid, const Vec3& point);

}  // namespace physics
