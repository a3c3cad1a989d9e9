/*
 * Registers three small scenes and checks how queued loads and unloads are carried out by later
 * frames. Each scene builds one probe of its own name, and the load and unload events write to the
 * same trace, so a test can compare object callbacks and scene events in one sequence.
 */
#include "engine/scene/scene_manager.hpp"

#include "support/engine_test.hpp"
#include "support/probe.hpp"

namespace {

class SceneManagerTest : public EngineTest {
protected:
    SceneManagerTest() {
        int buildIndex = 0;
        const Probe::Hook follow = trace.Follow();
        for (const std::string name : {"core", "menu", "city"}) {
            // The numbers follow the list: core is 0, menu 1 and city 2. The builder runs long
            // after this loop, so it keeps its own copies of the name and hook.
            SceneManager::Register(name, buildIndex++, [name, follow] {
                SceneObject::Create(name).Add<Probe>([follow](Probe& probe, std::string_view callback) {
                    if (callback == "create" || callback == "start" || callback == "destroy") follow(probe, callback);
                });
            });
        }
        Keep(SceneManager::OnSceneLoaded.Subscribe([this](Scene& scene) { trace.Add(scene.name + ".loaded"); }));
        Keep(SceneManager::OnSceneUnloaded.Subscribe([this](Scene& scene) { trace.Add(scene.name + ".unloaded"); }));
    }

    Trace trace;
};

TEST_F(SceneManagerTest, RequestsRunLaterInOrderAndOneLoadAFrame) {
    SceneManager::Load("core");
    SceneManager::Load(1);
    // Accepted although menu is not loaded yet, since it waits its turn behind the load. The
    // unload does not use up a frame's load, so city arrives in the same third frame.
    SceneManager::Unload("menu");
    const auto city = SceneManager::Load("city");
    EXPECT_EQ(trace.Take(), "");

    for (const char* frame : {"core.create core.loaded core.start", "menu.create menu.loaded menu.start",
                              "menu.destroy menu.unloaded city.create city.loaded city.start"}) {
        EXPECT_FALSE(city->isDone);
        Step();
        EXPECT_EQ(trace.Take(), frame);
    }
    EXPECT_EQ(city->scene, SceneManager::Find(2));
}

TEST_F(SceneManagerTest, NewObjectsEndWithTheActiveSceneUnlessKept) {
    SceneManager::Load("core");
    SceneManager::Load("city");
    // One load is done per frame, so two scenes need two steps.
    Step(2);
    SceneManager::SetActive(*SceneManager::Find("city"));
    const Ref<SceneObject> car = SceneObject::Create("Car");
    const Ref<SceneObject> music = car->AddChild("Music");
    // Music starts as a child of the car, which goes down with city; being kept has to save it
    // from its parent's end as well as from the later Single load.
    SceneManager::KeepAcrossScenes(*music);

    SceneManager::Unload(2);
    Step();
    EXPECT_FALSE(car);
    EXPECT_EQ(SceneManager::Active()->name, "core");

    SceneManager::Load("menu", LoadMode::Single);
    Step();
    EXPECT_FALSE(FindNamed("core"));
    EXPECT_TRUE(music);
}

TEST_F(SceneManagerTest, AFailedLoadCompletesLeavesNothingAndBlocksNobody) {
    SceneManager::Register("broken", -1, [this] {
        // The object exists before the builder throws, so the trace also proves that it was
        // dropped without waking.
        SceneObject::Create("half").Add<Probe>(trace.Follow());
        throw std::runtime_error("no road");
    });
    const auto broken = SceneManager::Load("broken");
    const auto missing = SceneManager::Load(7);
    SceneManager::Load("core");
    // Each of the three requests gets a frame; the two failures must not hold up core behind them.
    Step(3);

    EXPECT_TRUE(broken->failed && missing->failed);
    EXPECT_EQ(trace.Take(), "core.create core.loaded core.start");
    EXPECT_EQ(SceneManager::Loaded().Count(), 1);
    ExpectError("Scene 'broken': no road");
    ExpectError("no scene number 7");
}

}  // namespace
