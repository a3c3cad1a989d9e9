/*
 * Keeps the registry that owns the components, and drives their lives. Adopt registers a
 * component, Build holds new ones back until the outermost build ends, and Refresh compares a
 * component's flags with its state and calls OnCreate, OnEnable or OnDisable. Enabling also puts
 * it on the lists from which RunStarts and RunSteps call it. Doom only queues; DestroyDoomed ends
 * and frees what is queued. Wherever several components are called in a batch, they are sorted by
 * build order first.
 */
#include "engine/scene/world.hpp"

#include <array>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace {

/// A component's place in a list that is kept in build order, and that may outlive it.
struct Turn {
    uint64_t buildOrder;
    Ref<Component> component;

    bool operator<(const Turn& other) const { return buildOrder < other.buildOrder; }
};

// Newcomers wait in `joining`, so a callback that enables a component does not change `turns`
// while RunSteps loops over it. They get their first turn in the next pass.
struct StepList {
    std::vector<Turn> turns;
    std::vector<Turn> joining;  ///< Enabled since the last pass began.

    void AdmitJoining() {
        if (joining.empty()) return;
        std::sort(joining.begin(), joining.end());
        const auto firstNew = turns.insert(turns.end(), joining.begin(), joining.end());
        // With turns 2, 5, 9 and newcomers 3, 7, the joined list 2, 5, 9, 3, 7 becomes 2, 3, 5, 7,
        // 9. Both halves must be sorted already.
        std::inplace_merge(turns.begin(), firstNew, turns.end());
        joining.clear();
        // A scene's build enlists tens of thousands at once, and play a few in a frame.
        if (joining.capacity() > kFewJoining) joining.shrink_to_fit();
    }

    static constexpr size_t kFewJoining = 1024;
};

struct State {
    // Owns the components, by their exact class and then by build order; scene objects hold plain
    // pointers to them.
    std::unordered_map<std::type_index, std::map<uint64_t, std::unique_ptr<Component>>> componentsByClass;
    uint64_t lastBuildOrder = 0;
    int objectCount = 0;
    int componentCount = 0;

    bool building = false;
    // Filled only while `building` is true, and taken out whole when the outermost build ends or
    // throws.
    std::vector<Component*> heldBack;
    std::vector<Turn> awaitingStart;
    std::array<StepList, 3> steps;

    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

PerRun<State> state;

void SortByBuildOrder(std::vector<Component*>& components) {
    std::ranges::sort(components, {}, &Component::BuildOrder);
}

void Call(Component& component, void (Component::*callback)()) {
    Guard(&component, [&] { (component.*callback)(); });
}

}  // namespace

int World::ObjectCount() { return state->objectCount; }

int World::ComponentCount() { return state->componentCount; }

SceneObject& World::CreateObject(std::string name, Transform* parent, Scene& scene) {
    // The tree owns it from here; Free deletes it.
    auto* const object = new SceneObject(std::move(name));
    ++state->objectCount;
    Attach(*object, parent, scene);
    // Needs the parent or scene that Attach has just set, since the active flag is derived from
    // it.
    RefreshActivity(*object);
    return *object;
}

// Keeps an object in exactly one list: its parent's children or a scene's roots, with `scene` set
// only in the second case. Activity is left as it was, so callers follow up with RefreshActivity.
void World::Attach(SceneObject& object, Transform* parent, Scene& scene) {
    Detach(object);
    if (parent != nullptr) {
        object.transform.parent = parent;
        parent->children.Add(&object.transform);
    } else {
        object.scene = &scene;
        scene.roots.Add(&object);
    }
}

void World::Detach(SceneObject& object) {
    if (Transform* parent = std::exchange(object.transform.parent, nullptr)) parent->children.Remove(&object.transform);
    if (Scene* scene = std::exchange(object.scene, nullptr)) scene->roots.Remove(&object);
}

void World::Adopt(SceneObject& object, std::unique_ptr<Component> component) {
    Component& added = *component;
    added.ownerObject = &object;
    added.life.buildOrder = ++state->lastBuildOrder;
    added.life.heldBack = state->building;
    object.components.Add(&added);
    // typeid of the reference gives the class of the object itself, not Component. Free looks it
    // up by the same key.
    state->componentsByClass[typeid(added)].emplace(added.life.buildOrder, std::move(component));
    ++state->componentCount;

    if (state->building) state->heldBack.push_back(&added);
    // Returns at once for a component that is held back; outside a build, OnCreate and OnEnable
    // can run here, before Add returns.
    Refresh(added);
}

void World::Build(FunctionRef<void()> builder) {
    if (state->building) {
        builder();
        return;
    }

    state->building = true;
    try {
        builder();
    } catch (...) {
        // Half-wired components never wake.
        state->building = false;
        // They stay held back and were never created, so they are freed without any life callback.
        for (Component* component : std::exchange(state->heldBack, {})) Doom(Ref<Component>(component));
        throw;
    }
    state->building = false;

    // The list is emptied before anything wakes, so an OnCreate that calls Build starts a new
    // build with a list of its own.
    const std::vector<Component*> built = std::exchange(state->heldBack, {});
    // All are released first, so that one which activates a later object finds that object awake after the call.
    for (Component* component : built) component->life.heldBack = false;
    for (Component* component : built) Refresh(*component);
}

// Brings one component in line with its flags. Calling it again when nothing has changed does
// nothing, so callers need not know what state it was in.
void World::Refresh(Component& component) {
    Component::Life& life = component.life;
    if (life.heldBack) return;
    if (!life.created && !life.ending && component.Owner().active) {
        // Set before the call, so that a Refresh from within OnCreate does not create it twice.
        life.created = true;
        Call(component, &Component::OnCreate);
    }

    // Worked out after OnCreate, which may have disabled the component or deactivated its object.
    const bool shouldRun = life.created && life.enabled && !life.ending && component.Owner().active;
    // `running` changes before the callbacks, so a nested Refresh compares with the new state. A
    // component that was not running and still should not run gets no OnDisable.
    if (std::exchange(life.running, shouldRun) == shouldRun) return;
    if (shouldRun) {
        Enlist(component);
        Call(component, &Component::OnEnable);
        // OnEnable may have switched it off again and then gone on to listen.
        if (!life.running) component.StopListening();
    } else {
        component.StopListening();
        Call(component, &Component::OnDisable);
    }
}

void World::RefreshActivity(SceneObject& top) {
    std::vector<Component*> affected;
    // All flags in the subtree are settled before the first callback, and the callbacks then go by
    // build order, not by place in the tree.
    SpreadActivity(top, affected);
    SortByBuildOrder(affected);
    for (Component* component : affected) Refresh(*component);
}

void World::SpreadActivity(SceneObject& object, std::vector<Component*>& affected) {
    const Transform* const parent = object.transform.parent;
    const bool active = object.activeSelf && (parent != nullptr ? parent->owner.active : !object.scene->dormant);
    // What lies below depends on this flag and its own, so if this one stays the same the subtree
    // needs no visit.
    if (std::exchange(object.active, active) == active) return;

    for (Component* component : object.components) {
        // Done here and not in Refresh, because a disabled component gets no OnDisable when its
        // object goes inactive, yet its routines must end too.
        if (!active) component->StopAllRoutines();
        affected.push_back(component);
    }
    for (const Transform* child : object.transform.children) SpreadActivity(child->owner, affected);
}

void World::Enlist(Component& component) {
    Component::Life& life = component.life;
    const Turn turn{life.buildOrder, component};
    // May list a component twice if it is switched off and on before its start; `started` lets
    // only one entry through.
    if (!life.started) state->awaitingStart.push_back(turn);
    for (int step = 0; step < Component::kStepCount; ++step) {
        // A component switched off and on between passes still has its old place, and `listedFor`
        // keeps it from getting a second one.
        if (life.wantsStep[step] && !std::exchange(life.listedFor[step], true)) {
            state->steps[step].joining.push_back(turn);
        }
    }
}

void World::RunStarts() {
    // Start may enable further components. They land in a fresh list and are started in the next
    // round, before RunStarts returns.
    while (!state->awaitingStart.empty()) {
        std::vector<Turn> turns = std::exchange(state->awaitingStart, {});
        std::sort(turns.begin(), turns.end());
        for (const Turn& turn : turns) {
            Component* const component = turn.component.Get();
            // One that is off now loses this entry; Enlist adds another when it is enabled, as it
            // has still not started.
            if (component == nullptr || !component->life.running) continue;
            if (!std::exchange(component->life.started, true)) Call(*component, &Component::Start);
        }
    }
}

void World::RunPhysicsSteps() { RunSteps(Component::kPhysicsStep, &Component::PhysicsUpdate); }

void World::RunFrameSteps() { RunSteps(Component::kFrameStep, &Component::Update); }

void World::RunLateSteps() { RunSteps(Component::kLateStep, &Component::LateUpdate); }

void World::RunSteps(Component::Step step, void (Component::*callback)()) {
    RunStarts();
    StepList& list = state->steps[step];
    list.AdmitJoining();
    for (const Turn& turn : list.turns) {
        Component* const component = turn.component.Get();
        // A listed component can be running but not started when an earlier callback in this pass
        // has just enabled it. It waits for the RunStarts of the next pass.
        if (component != nullptr && component->life.running && component->life.started) Call(*component, callback);
    }
    // Places are given up only after the loop. Clearing `listedFor` along with the place lets
    // Enlist add the component again later.
    std::erase_if(list.turns, [step](const Turn& turn) {
        if (!turn.component) return true;
        Component::Life& life = turn.component->life;
        life.listedFor[step] = life.running && life.wantsStep[step];
        return !life.listedFor[step];
    });
}

void World::Doom(Ref<SceneObject> object) {
    if (object) state->doomedObjects.push_back(object);
}

void World::Doom(Ref<Component> component) {
    if (component) state->doomedComponents.push_back(component);
}

void World::DestroyDoomed() {
    // Callbacks and destructors may doom more; that goes into the emptied queues and is dealt with
    // in this same call.
    while (!state->doomedObjects.empty() || !state->doomedComponents.empty()) {
        const auto objects = std::exchange(state->doomedObjects, {});
        const auto components = std::exchange(state->doomedComponents, {});
        // The last callbacks may still add to a doomed subtree.
        while (EndComponents(objects, components)) {
        }

        // Each Ref is tested just before use, since an earlier Free may have taken its target. If
        // a parent and its child are both doomed, freeing the parent leaves the child's Ref empty.
        for (const Ref<Component>& component : components) {
            if (component) Free(*component);
        }
        for (const Ref<SceneObject>& object : objects) {
            if (object) Free(*object);
        }
    }
}

// Disables and ends what has not been ended yet, and returns whether there was any. The `ending`
// flag lets each component through once, so a repeated call picks up only those added since.
bool World::EndComponents(const std::vector<Ref<SceneObject>>& objects, const std::vector<Ref<Component>>& loose) {
    std::vector<Component*> ending;
    const auto take = [&ending](Component* component) {
        if (component != nullptr && !std::exchange(component->life.ending, true)) ending.push_back(component);
    };
    for (const Ref<Component>& component : loose) take(component.Get());
    for (const Ref<SceneObject>& top : objects) {
        if (!top) continue;
        top->Visit(Inactive::Include,
                   [&](const SceneObject& object) { std::ranges::for_each(object.components, take); });
    }

    SortByBuildOrder(ending);
    // With `ending` set, Refresh can only switch off. All have had their OnDisable before the
    // first OnDestroy runs.
    for (Component* component : ending) Refresh(*component);
    for (Component* component : ending) {
        // A component that never had its OnCreate gets no OnDestroy either.
        if (component->life.created) Call(*component, &Component::OnDestroy);
    }
    return !ending.empty();
}

void World::Free(Component& component) {
    component.StopListening();
    // The object's list and its watchers hold plain pointers, so both must drop the component
    // before it is deleted.
    component.Owner().components.Remove(&component);
    std::erase(component.Owner().transformWatchers, &component);
    --state->componentCount;
    // Taken out first, so that the registry is whole while the destructor runs.
    state->componentsByClass[typeid(component)].extract(component.BuildOrder());
}

// Children go first, then components from the last added back to the first. Each inner Free takes
// its target out of the list, which is what ends the loops.
void World::Free(SceneObject& object) {
    while (!object.transform.children.IsEmpty()) Free(object.transform.children.First()->owner);
    while (!object.components.IsEmpty()) Free(*object.components.Last());
    Detach(object);
    --state->objectCount;
    delete &object;
}

// `isOfClass` is asked once for each class, with its oldest member, so its answer must depend on
// the class alone and not on the component's fields.
List<Component*> World::FindComponents(FunctionRef<bool(Component&)> isOfClass, Inactive inactive) {
    std::vector<Component*> found;
    for (const auto& [type, components] : state->componentsByClass) {
        // One member answers for its whole class.
        if (components.empty() || !isOfClass(*components.begin()->second)) continue;
        for (const auto& [buildOrder, component] : components) {
            const SceneObject& object = component->Owner();
            // Even Include leaves out dormant scenes, so template prototypes do not turn up in
            // searches.
            if (object.active || (inactive == Inactive::Include && !object.GetScene().dormant)) {
                found.push_back(component.get());
            }
        }
    }
    // The classes come out of a hash map in no fixed order.
    SortByBuildOrder(found);
    return List<Component*>(std::move(found));
}
