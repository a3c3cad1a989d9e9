#pragma once

#include "engine/scene/component.hpp"

#include <memory>
#include <vector>

class RigidBody;
class btCollisionShape;
struct ColliderState;

/// A shape that blocks, or as a trigger only reports. It is part of the nearest RigidBody on or above its object;
/// with none it is scenery, which costs nothing until something comes near. It follows its object's pose, scale and
/// layer.
///
/// The fields are first read by the next step or query after enabling. After a later change, call Refresh.
class Collider : public Component {
public:
    Vec3 center;  ///< In the object's own space.
    bool isTrigger = false;
    float friction = 0.6f;    ///< The lower of two colliders' values holds.
    float bounciness = 0.0f;  ///< 0..1; the higher of the two holds.
    /// Metres a second. While this collider cannot move, a harder hit is reported but stops nothing, so a handler can
    /// break it loose before it has acted as a wall.
    float giveWaySpeed = kInfinity;

    Collider();
    ~Collider() override;

    void Refresh();
    void SetTrigger(bool value);

    /// Empty for scenery and while disabled.
    Ref<RigidBody> Body() const;
    /// The body's object, or for scenery its own.
    SceneObject& BodyObject() const;
    /// These two work while disabled as well.
    Bounds WorldBounds() const;
    /// The point itself when it is inside.
    Vec3 ClosestPoint(const Vec3& point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend struct ColliderState;

    /// Around the origin, at that scale.
    virtual std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale, bool mustBeConvex) const = 0;
    void OnTransformChanged() override;

    std::unique_ptr<ColliderState> state;
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1.0f};

    BoxCollider() = default;
    explicit BoxCollider(const Vec3& boxSize, const Vec3& boxCenter = {}) : size(boxSize) { center = boxCenter; }

private:
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale, bool mustBeConvex) const override;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    SphereCollider() = default;
    explicit SphereCollider(float sphereRadius) : radius(sphereRadius) {}

private:
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale, bool mustBeConvex) const override;
};

/// Stands along its object's up axis.
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;  ///< From tip to tip.

    CapsuleCollider() = default;
    CapsuleCollider(float capsuleRadius, float capsuleHeight) : radius(capsuleRadius), height(capsuleHeight) {}

private:
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale, bool mustBeConvex) const override;
};

/// The hull around some points: ramps, wedges, sloped kerbs.
class ConvexCollider final : public Collider {
public:
    std::vector<Vec3> points;

    ConvexCollider() = default;
    explicit ConvexCollider(std::vector<Vec3> hullPoints) : points(std::move(hullPoints)) {}

private:
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale, bool mustBeConvex) const override;
};

/// Two-sided triangles, for uneven ground. It has no inside, so walls are better made of boxes.
/// On a body or as a trigger it acts as the hull of its vertices.
class MeshCollider final : public Collider {
public:
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;  ///< Three to a triangle.

private:
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale, bool mustBeConvex) const override;
};
