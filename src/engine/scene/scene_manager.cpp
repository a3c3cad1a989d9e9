/*
 * Queues loads and unloads of scenes and carries them out when Engine::Step calls RunRequests.
 * Load and Unload append a Request and hand back its operation; later LoadNow or UnloadNow does
 * the work, and Complete reports the result on that same operation. `loaded` owns the loaded
 * scenes in load order, while `kept` and `dormant` are part of the run's state and out of reach of
 * requests.
 */
#include "engine/scene/scene_manager.hpp"

#include "engine/scene/world.hpp"

#include <deque>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

struct Registration {
    std::string name;
    int buildIndex;
    std::function<void()> builder;
};

struct Request {
    std::string name;
    std::optional<LoadMode> load;  ///< Empty for an unload.
    SceneManager::Operation operation;
};

struct State {
    List<Registration> registered;
    std::deque<Request> requests;
    List<std::unique_ptr<Scene>> loaded;
    Scene kept{"Kept", -1};
    Scene dormant{"Templates", -1};
    // Null until SetActive is called, and again once that scene is discarded; Active then falls
    // back on the earliest loaded scene.
    Ref<Scene> chosen;
    // Set only while a builder runs, so that new roots land in the scene being built and not in
    // the active one.
    Ref<Scene> loading;
};

PerRun<State> state;

std::string NameOf(int buildIndex) {
    const auto* found = state->registered.Find([=](const Registration& r) { return r.buildIndex == buildIndex; });
    // An unknown index such as 7 becomes the name "number 7". The request then fails in the queue
    // like one with an unknown name, and the log reads "There is no scene number 7 to load".
    return found != nullptr && buildIndex >= 0 ? found->name : fmt::format("number {}", buildIndex);
}

SceneManager::Operation Enqueue(std::string_view name, std::optional<LoadMode> load) {
    auto operation = std::make_shared<SceneOperation>();
    state->requests.push_back({std::string(name), load, operation});
    return operation;
}

void Empty(const Scene& scene) {
    // Repeats until no root is left, because the callbacks of dying objects may make new ones.
    // With no scene loaded, SceneForNewObjects returns `kept`, so these can land in the very scene
    // being emptied.
    while (!scene.Roots().IsEmpty()) {
        for (SceneObject* root : scene.Roots()) Destroy(root);
        World::DestroyDoomed();
    }
}

/// Takes the scene off the list first, so that nothing its last callbacks make lands in it.
std::unique_ptr<Scene> Discard(const Scene& scene) {
    auto taken = state->loaded.TakeAt(state->loaded.FindIndex([&](const auto& held) { return held.get() == &scene; }));
    if (state->chosen.Get() == &scene) state->chosen = nullptr;
    Empty(scene);
    // Handing the scene back keeps it alive for the caller: UnloadNow still passes it to
    // OnSceneUnloaded, and it is freed after that.
    return taken;
}

void UnloadNow(const Scene& scene) { SceneManager::OnSceneUnloaded.Raise(*Discard(scene)); }

Ref<Scene> LoadNow(const std::string& name, LoadMode mode) {
    const auto* found = state->registered.Find([&](const Registration& r) { return r.name == name; });
    // Tested before anything is unloaded, so a Single load of an unknown name leaves the loaded
    // scenes as they are.
    if (found == nullptr) {
        Log::Error("There is no scene {} to load", name);
        return nullptr;
    }
    // A copy, since unload callbacks and the builder may call Register, which changes the list
    // that `found` points into.
    const Registration registration = *found;
    while (mode == LoadMode::Single && !state->loaded.IsEmpty()) UnloadNow(*state->loaded.Last());

    Scene& scene = *state->loaded.Add(std::make_unique<Scene>(name, registration.buildIndex));
    state->loading = scene;
    const bool built = Guard(&scene, [&] { Build(registration.builder); });
    state->loading = nullptr;
    if (built) return scene;
    // The builder threw. What it had made is destroyed without OnSceneUnloaded, as the scene was
    // never announced; in Single mode the earlier scenes are already gone.
    Discard(scene);
    return nullptr;
}

void Complete(SceneOperation& operation, bool succeeded) {
    // Both flags are set before the event is raised, so that listeners can read the outcome.
    operation.isDone = true;
    operation.failed = !succeeded;
    operation.OnCompleted.Raise(operation);
    operation.OnCompleted.Clear();
}

Ref<Scene> FindLoaded(FunctionRef<bool(const Scene&)> matches) {
    const auto* found = state->loaded.Find([&](const auto& scene) { return matches(*scene); });
    return found != nullptr ? found->get() : nullptr;
}

}  // namespace

void SceneManager::Register(std::string name, int buildIndex, std::function<void()> builder) {
    // Names are unique: registering one again replaces the earlier builder and index.
    state->registered.RemoveIf([&](const Registration& r) { return r.name == name; });
    state->registered.Add({std::move(name), buildIndex, std::move(builder)});
}

int SceneManager::BuildListCount() {
    const auto hasIndex = [](const Registration& r) { return r.buildIndex >= 0; };
    return static_cast<int>(std::ranges::count_if(state->registered, hasIndex));
}

SceneManager::Operation SceneManager::Load(std::string_view name, LoadMode mode) { return Enqueue(name, mode); }

SceneManager::Operation SceneManager::Load(int buildIndex, LoadMode mode) { return Load(NameOf(buildIndex), mode); }

SceneManager::Operation SceneManager::Unload(std::string_view name) { return Enqueue(name, std::nullopt); }

SceneManager::Operation SceneManager::Unload(int buildIndex) { return Unload(NameOf(buildIndex)); }

bool SceneManager::IsBusy() { return !state->requests.empty(); }

List<Ref<Scene>> SceneManager::Loaded() {
    List<Ref<Scene>> scenes;
    for (const auto& scene : state->loaded) scenes.Add(scene.get());
    return scenes;
}

Ref<Scene> SceneManager::Find(std::string_view name) {
    return FindLoaded([name](const Scene& scene) { return scene.name == name; });
}

Ref<Scene> SceneManager::Find(int buildIndex) {
    return FindLoaded([buildIndex](const Scene& scene) { return buildIndex >= 0 && scene.buildIndex == buildIndex; });
}

Ref<Scene> SceneManager::Active() {
    return state->chosen || state->loaded.IsEmpty() ? state->chosen : state->loaded.First().get();
}

void SceneManager::SetActive(Scene& scene) { state->chosen = scene; }

void SceneManager::KeepAcrossScenes(SceneObject& object) { MoveToScene(object, state->kept); }

void SceneManager::MoveToScene(SceneObject& object, Scene& scene) {
    // Leaving an inactive parent or the dormant scene can change whether the object is active, so
    // activity is refreshed last, once parent and scene are both settled.
    object.GetTransform().SetParent(nullptr);
    World::Attach(object, nullptr, scene);
    World::RefreshActivity(object);
}

void SceneManager::ForEachRoot(FunctionRef<void(SceneObject&)> visitor) {
    // A copy, since the visitor may make or move roots.
    List<SceneObject*> roots = state->kept.Roots();
    for (const auto& scene : state->loaded) {
        for (SceneObject* root : scene->Roots()) roots.Add(root);
    }
    for (SceneObject* root : roots) visitor(*root);
}

Scene& SceneManager::SceneForNewObjects() {
    const Ref<Scene> scene = state->loading ? state->loading : Active();
    return scene ? *scene : state->kept;
}

Scene& SceneManager::DormantScene() {
    // Set at each use, because the constructor that State calls leaves the flag false.
    state->dormant.dormant = true;
    return state->dormant;
}

// With unload A, load B and load C queued, one frame unloads A, loads B and returns; C waits for
// the next frame. A failed load ends the frame's turn as well.
void SceneManager::RunRequests() {
    // What a completion asks for waits for the next frame.
    for (size_t waiting = state->requests.size(); waiting > 0; --waiting) {
        const Request request = std::move(state->requests.front());
        // Removed before it is carried out, so that callbacks can queue more requests and IsBusy
        // counts only those still waiting.
        state->requests.pop_front();

        if (!request.load) {
            const Scene* const scene = Find(request.name).Get();
            if (scene != nullptr) UnloadNow(*scene);
            Complete(*request.operation, scene != nullptr);
            continue;
        }

        const Ref<Scene> scene = LoadNow(request.name, *request.load);
        request.operation->scene = scene;
        Complete(*request.operation, static_cast<bool>(scene));
        if (scene) OnSceneLoaded.Raise(*scene);
#ifdef __GLIBC__
        // Building a scene frees far more than it keeps; hand the gaps back rather than carry them into play.
        malloc_trim(0);
#endif
        return;
    }
}

// Goes from the newest scene to the oldest and raises no OnSceneUnloaded. `kept` has to follow,
// since objects made while the last scene is emptied land there.
void SceneManager::DestroyEverything() {
    while (!state->loaded.IsEmpty()) Discard(*state->loaded.Last());
    Empty(state->kept);
    Empty(state->dormant);
}
