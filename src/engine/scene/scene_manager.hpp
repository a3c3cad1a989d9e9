#pragma once

#include "engine/core/event.hpp"
#include "engine/core/list.hpp"

#include <string>
#include <string_view>

class SceneObject;

/// The objects that one builder made, and those added to them since. They end together.
class Scene final : public Object {
public:
    Scene(std::string sceneName, int index) : name(std::move(sceneName)), buildIndex(index) {}

    const std::string name;
    const int buildIndex;  ///< -1 when it has none.

    const List<SceneObject*>& Roots() const { return roots; }
    std::string Describe() const override { return "Scene '" + name + "'"; }

private:
    friend class SceneManager;
    friend class World;

    List<SceneObject*> roots;
    bool dormant = false;  ///< Nothing in it is ever active.
};

enum class LoadMode {
    Additive,
    Single,  ///< Unloads all other scenes first.
};

/// A load or an unload that has been asked for. It is never done inside the call that made it.
struct SceneOperation {
    bool isDone = false;
    bool failed = false;  ///< There was no such scene, or its builder threw.
    Ref<Scene> scene;     ///< What a load brought.
    Event<const SceneOperation&> OnCompleted;

    float Progress() const { return isDone ? 1.0f : 0.0f; }
    /// Calls `then` as it completes: a listener that the operation holds, for one that has no object to own it.
    template <class F>
    void Then(F then) {
        followUps.push_back(OnCompleted.Subscribe(std::move(then)));
    }

private:
    std::vector<Subscription> followUps;
};

/// Loads and unloads scenes at the start of later frames: first in, first out, and one load a frame.
class SceneManager {
public:
    using Operation = std::shared_ptr<SceneOperation>;

    /// After the scene's components are enabled and its operation has completed, and before they start.
    static inline Event<Scene&> OnSceneLoaded;
    /// The scene is empty by now.
    static inline Event<Scene&> OnSceneUnloaded;

    /// `builder` makes the scene's objects with SceneObject::Create, as one Build. `buildIndex` may be -1.
    static void Register(std::string name, int buildIndex, std::function<void()> builder);
    /// How many scenes have a build index.
    static int BuildListCount();

    static Operation Load(std::string_view name, LoadMode mode = LoadMode::Additive);
    static Operation Load(int buildIndex, LoadMode mode = LoadMode::Additive);
    static Operation Unload(std::string_view name);
    static Operation Unload(int buildIndex);
    static bool IsBusy();

    /// In the order they were loaded.
    static List<Ref<Scene>> Loaded();
    static Ref<Scene> Find(std::string_view name);
    static Ref<Scene> Find(int buildIndex);

    /// Where new roots go: the earliest loaded scene, unless another was chosen. Empty while none is loaded.
    static Ref<Scene> Active();
    static void SetActive(Scene& scene);

    /// Makes the object a root that no unload takes away.
    static void KeepAcrossScenes(SceneObject& object);
    /// Makes the object a root of that scene.
    static void MoveToScene(SceneObject& object, Scene& scene);
    /// Those kept across scenes first, then scene by scene.
    static void ForEachRoot(FunctionRef<void(SceneObject&)> visitor);

private:
    friend class Engine;
    friend class SceneObject;
    friend class Template;

    static Scene& SceneForNewObjects();
    static Scene& DormantScene();
    static void RunRequests();
    static void DestroyEverything();
};
