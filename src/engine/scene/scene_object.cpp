/*
 * Implements scene objects and the free functions that build, destroy and find them. Creation,
 * adoption, activity and destruction are passed to World; searches take the roots from
 * SceneManager and descend through Visit. A new root gets its scene from SceneManager, while a
 * child belongs to the scene of its root.
 */
#include "engine/scene/scene_object.hpp"

#include "engine/scene/world.hpp"
#include "engine/time/scheduler.hpp"

#include <stdexcept>

namespace {

Ref<SceneObject> FindFirstObject(FunctionRef<bool(const SceneObject&)> matches) {
    // Walks all active objects even if the first one matches. Objects kept across scenes win, then
    // those of earlier loaded scenes, and a parent comes before its children.
    const auto found = FindObjects(matches);
    return found.IsEmpty() ? nullptr : found.First();
}

}  // namespace

SceneObject& SceneObject::Create(std::string name) {
    return World::CreateObject(std::move(name), nullptr, SceneManager::SceneForNewObjects());
}

SceneObject& SceneObject::AddChild(std::string childName, const Vec3& localPosition, const Quat& localRotation) {
    SceneObject& child = World::CreateObject(std::move(childName), &transform, GetScene());
    // Copied once: a later SetLayer on the parent leaves the child alone, unlike
    // SetLayerWithChildren.
    child.layer = layer;
    child.transform.SetLocalPose(localPosition, localRotation);
    return child;
}

Ref<SceneObject> SceneObject::Parent() const {
    return transform.parent != nullptr ? &transform.parent->owner : nullptr;
}

// The scene is read from the root, so descendants follow when their root moves to another scene.
Scene& SceneObject::GetScene() const { return *Root().scene; }

std::string SceneObject::Describe() const { return fmt::format("'{}'", name); }

void SceneObject::SetLayer(Layer value) {
    // A layer is a bit position in the 32 bits of a LayerMask, so 31 passes and 32 throws, before
    // anything has changed.
    if (value < 0 || value >= kLayerCount) throw std::out_of_range(fmt::format("there is no layer {}", value));
    if (std::exchange(layer, value) == value) return;
    for (Component* watcher : transformWatchers) watcher->OnTransformChanged();
}

void SceneObject::SetLayerWithChildren(Layer value) {
    Visit(Inactive::Include, [value](SceneObject& object) { object.SetLayer(value); });
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) World::RefreshActivity(*this);
}

void SceneObject::Visit(Inactive inactive, FunctionRef<void(SceneObject&)> visitor) const {
    visitor(transform.owner);
    for (const Transform* child : transform.children) {
        // Skip leaves out an inactive child with all that is below it. The object that Visit
        // starts from is not tested, which is why FindObjects checks each root itself.
        if (inactive == Inactive::Include || child->owner.activeSelf) child->owner.Visit(inactive, visitor);
    }
}

void SceneObject::Notify(FunctionRef<void(Component&)> call) const {
    for (Component* component : components) {
        if (component->IsCreated()) Guard(component, [&] { call(*component); });
    }
}

void SceneObject::Adopt(std::unique_ptr<Component> component) { World::Adopt(*this, std::move(component)); }

void Build(FunctionRef<void()> builder) { World::Build(builder); }

void Destroy(Ref<SceneObject> object) { World::Doom(object); }

void Destroy(Ref<SceneObject> object, float delay) {
    // The object is needed to hold the call, so an empty reference is ignored here. With no
    // interval, the call runs once.
    if (object) scheduler::AddCall(*object, {}, delay, std::nullopt, [object] { Destroy(object); });
}

void Destroy(Ref<Component> component) { World::Doom(component); }

List<Component*> FindComponents(FunctionRef<bool(Component&)> isOfClass, Inactive inactive) {
    return World::FindComponents(isOfClass, inactive);
}

List<Ref<SceneObject>> FindObjects(FunctionRef<bool(const SceneObject&)> matches) {
    List<Ref<SceneObject>> found;
    SceneManager::ForEachRoot([&](const SceneObject& root) {
        if (!root.IsActive()) return;
        root.Visit(Inactive::Skip, [&](SceneObject& object) {
            if (matches(object)) found.Add(object);
        });
    });
    return found;
}

Ref<SceneObject> FindNamed(std::string_view name) {
    return FindFirstObject([name](const SceneObject& object) { return object.name == name; });
}

Ref<SceneObject> FindTagged(std::string_view tag) {
    return FindFirstObject([tag](const SceneObject& object) { return object.tag == tag; });
}
