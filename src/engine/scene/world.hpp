#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/scene_manager.hpp"

/// Owns every scene object and component, and drives the life cycle that Component describes.
/// Only engine/scene talks to it, apart from the counts.
class World {
public:
    /// How many exist, for leak checks.
    static int ObjectCount();
    static int ComponentCount();

    /// Under `parent`, or with none as a root of `scene`.
    static SceneObject& CreateObject(std::string name, Transform* parent, Scene& scene);
    /// Relinks the tree only; the pose and the activity are the caller's to bring up to date.
    static void Attach(SceneObject& object, Transform* parent, Scene& scene);
    static void Adopt(SceneObject& object, std::unique_ptr<Component> component);
    static void Build(FunctionRef<void()> builder);

    /// Makes whatever callbacks the flags now call for.
    static void Refresh(Component& component);
    static void RefreshActivity(SceneObject& top);

    static void RunStarts();
    static void RunPhysicsSteps();
    static void RunFrameSteps();
    static void RunLateSteps();

    static void Doom(Ref<SceneObject> object);
    static void Doom(Ref<Component> component);
    /// Frees memory, so no callback may be on the stack.
    static void DestroyDoomed();

    static List<Component*> FindComponents(FunctionRef<bool(Component&)> isOfClass, Inactive inactive);

private:
    static void Detach(SceneObject& object);
    static void SpreadActivity(SceneObject& object, std::vector<Component*>& affected);
    static void Enlist(Component& component);
    static void RunSteps(Component::Step step, void (Component::*callback)());
    static bool EndComponents(const std::vector<Ref<SceneObject>>& objects, const std::vector<Ref<Component>>& loose);
    static void Free(Component& component);
    static void Free(SceneObject& object);
};
