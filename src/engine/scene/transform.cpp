/*
 * Stores each object's local pose and scale, and works out its world matrix and rotation only when
 * they are read. Changes to pose or scale end in Moved, which marks the subtree stale and tells
 * the watchers; the next reader runs Recompute, which pulls from the parent. World-space setters
 * first convert into the parent's space. SetParent leaves the tree links to World::Attach and then
 * has World refresh activity.
 */
#include "engine/scene/transform.hpp"

#include "engine/scene/world.hpp"

#include <stdexcept>

namespace {

/// A flattened axis has lost its coordinate; 0 is as good as any.
Vec3 Unscale(const Vec3& v, const Vec3& scale) {
    // For example, (6, 4, 5) over a scale of (2, 0, 1) gives (3, 0, 5).
    Vec3 result;
    for (int axis = 0; axis < 3; ++axis) result[axis] = scale[axis] == 0.0f ? 0.0f : v[axis] / scale[axis];
    return result;
}

}  // namespace

std::string Transform::Describe() const { return owner.Describe(); }

void Transform::SetLocalPose(const Vec3& position, const Quat& rotation) {
    localPosition = position;
    // Repeated products drift off unit length; a rotation that has not is kept bit for bit.
    constexpr float kDrift = 1e-5f;
    // The dot product is the squared length: 1.000004 is kept, 1.0001 is normalized.
    localRotation = std::abs(Dot(rotation, rotation) - 1.0f) < kDrift ? rotation : glm::normalize(rotation);
    Moved();
}

void Transform::SetLocalScale(const Vec3& value) {
    localScale = value;
    Moved();
}

Quat Transform::Rotation() const {
    if (stale) Recompute();
    return worldRotation;
}

Vec3 Transform::Scale() const { return parent != nullptr ? parent->Scale() * localScale : localScale; }

void Transform::SetPosition(const Vec3& value) {
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(const Quat& value) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(parent != nullptr ? Inverse(parent->Rotation()) * value : value);
}

void Transform::SetPose(const Vec3& position, const Quat& rotation) {
    if (parent == nullptr) {
        SetLocalPose(position, rotation);
        return;
    }
    // Position and rotation go in together, so watchers are told once and see no half-set pose.
    SetLocalPose(parent->InverseTransformPoint(position), Inverse(parent->Rotation()) * rotation);
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

void Transform::LookAt(const Vec3& point, const Vec3& up) {
    const Vec3 direction = Normalize(point - Position());
    if (direction != Vec3()) SetRotation(LookRotation(direction, up));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    const Vec3 inParent = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    // Undoes position, rotation and scale in that order, after the parents have undone theirs. For
    // an unturned root at x = 1 with scale 2, world x = 5 becomes (5 - 1) / 2 = 2.
    return Unscale(Inverse(localRotation) * (inParent - localPosition), localScale);
}

Transform& Transform::Root() { return parent != nullptr ? parent->Root() : *this; }

Ref<Transform> Transform::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Transform* child : children) {
        // The first child that matches decides: if two are called "Body", "Body/Door" looks only
        // in the first.
        if (child->owner.name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Ref<Transform> Transform::FindDescendant(std::string_view name) const {
    for (Transform* child : children) {
        if (child->owner.name == name) return child;
        // A child's whole subtree comes before its next sibling, so a deep match can win over a
        // direct child.
        if (const auto found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

bool Transform::IsInside(const Transform& ancestor) const {
    return this == &ancestor || (parent != nullptr && parent->IsInside(ancestor));
}

void Transform::SetParent(Ref<Transform> newParent, Keep keep) {
    // Setting the same parent again does not move it to the last place.
    if (newParent.Get() == parent) return;
    if (newParent && newParent->IsInside(*this)) throw std::logic_error(Describe() + " cannot be put under itself");

    // Read before Attach; afterwards the scale, and a stale pose, would be worked out from the new
    // parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    World::Attach(owner, newParent.Get(), owner.GetScene());
    if (keep == Keep::WorldPose) {
        // A world scale of 6 under a parent of scale 2 becomes 3. SetPose then calls Moved for
        // both changes.
        localScale = parent != nullptr ? Unscale(scale, parent->Scale()) : scale;
        SetPose(position, rotation);
    } else {
        Moved();
    }
    // Comes last, so that components which wake here find the final pose.
    World::RefreshActivity(owner);
}

int Transform::SiblingIndex() const {
    if (parent == nullptr) return 0;
    return parent->children.FindIndex([this](const Transform* sibling) { return sibling == this; });
}

void Transform::SetSiblingIndex(int index) {
    if (parent == nullptr) return;
    parent->children.Remove(this);
    // The index counts without this child: in A, B, C, moving A to 1 gives B, A, C.
    parent->children.Insert(Clamp(index, 0, parent->children.Count()), this);
}

void Transform::Recompute() const {
    matrix = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent != nullptr) {
        // Matrix() also brings the parent's worldRotation up to date, which the next line reads
        // directly.
        matrix = parent->Matrix() * matrix;
        worldRotation = parent->worldRotation * localRotation;
    }
    stale = false;
}

void Transform::Moved() {
    stale = true;
    ++revision;
    // Goes on through children that are stale already, since their revisions and watchers must
    // learn of each move.
    for (Transform* child : children.Span()) child->Moved();
    for (Component* watcher : owner.transformWatchers) watcher->OnTransformChanged();
}
