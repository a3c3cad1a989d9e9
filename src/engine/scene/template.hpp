#pragma once

#include "engine/scene/scene_object.hpp"

#include <functional>

/// A recipe for an object with its children and components: a builder function, run once for each copy.
/// A cheap value; the default one is unset, and using it throws.
class Template {
public:
    /// Fills in a new root. It runs inside a Build, so it can set fields before anything wakes.
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    /// Its copies are named `name`. When `outline` is given, the prototype is filled by it alone: for a template whose
    /// copies are costly to build, such as meshes, while those who read the template need only a few of its fields.
    Template(std::string name, Builder builder, Builder outline = {});

    /// Also makes it known to Named, for this run.
    static Template Register(std::string name, Builder builder, Builder outline = {});
    /// Unset when none has that name.
    static Template Named(std::string_view name);

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const Template&) const = default;
    const std::string& Name() const;

    /// A copy with the local pose that the builder gave it; a scene root when there is no parent.
    SceneObject& Instantiate(Ref<Transform> parent = nullptr) const;
    /// A copy that is at that place in the world before it wakes.
    SceneObject& Instantiate(const Vec3& position, const Quat& rotation, Ref<Transform> parent = nullptr) const;

    /// A copy that never wakes and is in no scene, for reading the template's fields. Made on first use.
    const SceneObject& Prototype() const;
    template <class T>
    Ref<T> Get() const {
        return Prototype().Get<T>();
    }

private:
    struct Recipe;

    Recipe& GetRecipe() const;
    SceneObject& Fill(SceneObject& root, const Builder& builder) const;

    std::shared_ptr<Recipe> recipe;
};
