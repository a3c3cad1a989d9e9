#pragma once

#include "engine/scene/layer.hpp"
#include "engine/scene/transform.hpp"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class Component;
class Scene;

/// Whether a search looks at inactive objects too.
enum class Inactive { Skip, Include };

/// A named thing in a scene: a transform and components. It belongs to its parent or its scene, and ends by Destroy.
class SceneObject final : public Object {
public:
    std::string name;
    std::string tag;

    /// A new root, in the scene that is being loaded, or else in the active one.
    static SceneObject& Create(std::string name);
    /// A new last child, on this object's layer.
    SceneObject& AddChild(std::string childName, const Vec3& localPosition = {}, const Quat& localRotation = {});

    Transform& GetTransform() const { return transform; }
    Ref<SceneObject> Parent() const;
    SceneObject& Root() const { return transform.Root().Owner(); }
    Scene& GetScene() const;
    std::string Describe() const override;

    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value);
    void SetLayerWithChildren(Layer value);

    /// Its own flag.
    bool IsActiveSelf() const { return activeSelf; }
    /// Whether it and all above it are active.
    bool IsActive() const { return active; }
    /// Creates, enables or disables the subtree's components inside the call, in the order they were built.
    void SetActive(bool value);

    /// Inside a build (see Build) the component wakes when the build ends; otherwise it wakes inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Adopt(std::move(component));
        return added;
    }

    /// The first component that is a T, which may be an interface.
    template <class T>
    Ref<T> Get() const {
        for (Component* component : components.Span()) {
            if (T* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }

    template <class T>
    List<Ref<T>> GetAll() const {
        List<Ref<T>> matches;
        CollectOwn(matches);
        return matches;
    }

    /// On this object or the nearest above it.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || transform.parent == nullptr ? own : transform.parent->owner.GetInParents<T>();
    }

    /// On this object, active or not, and then depth first below it.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> match;
        Visit(inactive, [&match](const SceneObject& object) {
            if (!match) match = object.Get<T>();
        });
        return match;
    }

    template <class T>
    List<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        List<Ref<T>> matches;
        Visit(inactive, [&matches](const SceneObject& object) { object.CollectOwn(matches); });
        return matches;
    }

    /// This object and then its descendants, depth first; skipping goes by each descendant's own flag.
    void Visit(Inactive inactive, FunctionRef<void(SceneObject&)> visitor) const;

    /// In the order they were added.
    const List<Component*>& Components() const { return components; }
    /// Calls each component that has been created, enabled or not, behind a Guard. For contacts and the like.
    void Notify(FunctionRef<void(Component&)> call) const;

private:
    friend class Component;
    friend class Transform;
    friend class World;

    explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}
    ~SceneObject() override = default;

    void Adopt(std::unique_ptr<Component> component);

    template <class T>
    void CollectOwn(List<Ref<T>>& matches) const {
        for (Component* component : components.Span()) {
            if (T* match = dynamic_cast<T*>(component)) matches.Add(match);
        }
    }

    mutable Transform transform{*this};
    List<Component*> components;
    std::vector<Component*> transformWatchers;
    Scene* scene = nullptr;  ///< Set on roots only.
    Layer layer = 0;
    bool activeSelf = true;
    bool active = false;
};

/// Runs `builder` with new components held back, so that it can set their fields and wire them to one another. When
/// it returns, each is created and enabled in the order they were added. A build inside a build joins the outer one.
/// Scenes and templates are built this way.
void Build(FunctionRef<void()> builder);

/// At the end of the frame, with everything below it. An empty Ref is ignored.
void Destroy(Ref<SceneObject> object);
/// After that much game time.
void Destroy(Ref<SceneObject> object, float delay);
void Destroy(Ref<Component> component);

/// The components of the classes that `isOfClass` accepts, in the order they were built.
List<Component*> FindComponents(FunctionRef<bool(Component&)> isOfClass, Inactive inactive);

/// Every T on an active object of any loaded scene, in the order they were built.
template <class T>
List<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    List<Ref<T>> matches;
    if constexpr (std::is_base_of_v<T, Component>) {
        // Every component is one; a cast here would only be an upcast that cannot fail.
        for (Component* component : FindComponents([](Component&) { return true; }, inactive)) matches.Add(component);
    } else {
        const auto isT = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
        for (Component* component : FindComponents(isT, inactive)) matches.Add(dynamic_cast<T*>(component));
    }
    return matches;
}

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    const List<Ref<T>> matches = FindAll<T>(inactive);
    return matches.IsEmpty() ? nullptr : matches.First();
}

/// Among the active objects, scene by scene and depth first.
List<Ref<SceneObject>> FindObjects(FunctionRef<bool(const SceneObject&)> matches);
Ref<SceneObject> FindNamed(std::string_view name);
Ref<SceneObject> FindTagged(std::string_view tag);
