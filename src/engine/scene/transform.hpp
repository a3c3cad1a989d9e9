#pragma once

#include "engine/core/list.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

#include <string_view>

class SceneObject;

/// What stays as it is when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// Where a scene object is, and its place in the tree. What is not called local is in world space.
class Transform final : public Object {
public:
    SceneObject& Owner() const { return owner; }
    std::string Describe() const override;

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalPosition(const Vec3& value) { SetLocalPose(value, localRotation); }
    void SetLocalRotation(const Quat& value) { SetLocalPose(localPosition, value); }
    void SetLocalEulerAngles(const Vec3& angles) { SetLocalRotation(FromEuler(angles)); }
    void SetLocalPose(const Vec3& position, const Quat& rotation);
    void SetLocalScale(const Vec3& value);

    Vec3 Position() const { return Vec3(Matrix()[3]); }
    Quat Rotation() const;
    /// Exact unless a turned child has an unevenly scaled parent.
    Vec3 Scale() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// 0..360.
    float Yaw() const { return EulerAngles().y; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    /// From local to world space.
    const Mat4& Matrix() const {
        if (stale) Recompute();
        return matrix;
    }
    void SetPosition(const Vec3& value);
    void SetRotation(const Quat& value);
    void SetEulerAngles(const Vec3& angles) { SetRotation(FromEuler(angles)); }
    void SetPose(const Vec3& position, const Quat& rotation);

    /// About its own axes.
    void Rotate(const Vec3& angles) { SetLocalRotation(localRotation * FromEuler(angles)); }
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    /// Does nothing for its own position.
    void LookAt(const Vec3& point, const Vec3& up = kUp);

    Vec3 TransformPoint(const Vec3& local) const { return Vec3(Matrix() * Vec4(local, 1.0f)); }
    Vec3 InverseTransformPoint(const Vec3& world) const;
    /// Directions ignore scale.
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return Inverse(Rotation()) * world; }

    /// Changes whenever the world pose or scale may have; lets a system skip what has not moved.
    uint32_t Revision() const { return revision; }

    Ref<Transform> Parent() const { return parent; }
    Transform& Root();
    /// In sibling order.
    const List<Transform*>& Children() const { return children; }
    int ChildCount() const { return children.Count(); }
    Transform& Child(int index) const { return *children[index]; }
    /// The direct child of that name, or the end of a path such as "Body/Door".
    Ref<Transform> FindChild(std::string_view path) const;
    /// The first of that name at any depth below.
    Ref<Transform> FindDescendant(std::string_view name) const;
    /// True for itself as well.
    bool IsInside(const Transform& ancestor) const;

    /// It becomes the last child; with no parent, a root of the scene that it was in. Throws for a cycle.
    void SetParent(Ref<Transform> newParent, Keep keep = Keep::WorldPose);
    /// 0 for a root.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

private:
    friend class SceneObject;
    friend class World;

    explicit Transform(SceneObject& object) : owner(object) {}

    void Recompute() const;
    void Moved();

    SceneObject& owner;
    Transform* parent = nullptr;
    List<Transform*> children;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1.0f};

    mutable Mat4 matrix;
    mutable Quat worldRotation;
    mutable bool stale = true;
    uint32_t revision = 1;
};
