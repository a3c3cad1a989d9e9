/*
 * Checks when components are created, enabled, started, updated and destroyed, and in what order
 * within a frame. Probes write each callback as "object.callback" into a shared trace; a test
 * acts, steps the engine and compares what Take returns, which also empties the trace for the next
 * comparison. The template of a parent and child serves several tests, while others build
 * templates of their own for outlines, failures and placement.
 */
#include "engine/scene/frame.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/world.hpp"
#include "support/engine_test.hpp"
#include "support/probe.hpp"

namespace {

class LifeCycleTest : public EngineTest {
protected:
    // A frame then lasts 0.02 s, as long as one physics step, so the traces below hold one physics
    // call per frame.
    LifeCycleTest() { frameRate = 50.0f; }

    Trace trace;
    /// The child's component is built before its parent's.
    const Template pair{"a", [this](SceneObject& root) {
                            root.AddChild("b").Add<Probe>(trace.Follow());
                            root.Add<Probe>(trace.Follow());
                        }};
};

TEST_F(LifeCycleTest, EveryCallbackComesInBuildOrder) {
    SceneObject& root = pair.Instantiate();
    EXPECT_EQ(trace.Take(), "b.create b.enable a.create a.enable");
    Step();
    EXPECT_EQ(trace.Take(), "b.start a.start b.physics a.physics b.update a.update b.late a.late");

    const Ref<Probe> child = root.GetTransform().Child(0).Owner().Get<Probe>();
    child->SetEnabled(false);
    // The child is already disabled, so pooling the root gives a.disable alone, and waking it
    // gives a.enable alone.
    root.SetActive(false);
    Step();
    root.SetActive(true);
    EXPECT_EQ(trace.Take(), "b.disable a.disable a.enable") << "the enabled flag survives pooling";

    child->SetEnabled(true);
    // Destruction waits for the end of the next frame: both objects still get that whole frame,
    // then both are disabled before either is destroyed. No second start appears, although both
    // were enabled again.
    Destroy(root);
    Step();
    EXPECT_EQ(trace.Take(),
              "b.enable b.physics a.physics b.update a.update b.late a.late b.disable a.disable b.destroy a.destroy");
    EXPECT_EQ(World::ObjectCount() + World::ComponentCount(), 0);
}

TEST_F(LifeCycleTest, WhatIsBuiltInactiveOrOnlyReadNeverWakes) {
    // Inside Build the copy has not woken yet, so switching it off there means that even create is
    // held back until it is first activated.
    Build([this] { pair.Instantiate().SetActive(false); });
    EXPECT_TRUE(pair.Get<Probe>());
    Step();
    EXPECT_EQ(trace.Take(), "");
    EXPECT_TRUE(FindAll<Probe>().IsEmpty());
    EXPECT_FALSE(FindNamed("b"));
    // Two are the copy's own probes; the template's prototype, read above, is not counted, or
    // there would be four.
    ASSERT_EQ(FindAll<Component>(Inactive::Include).Count(), 2);

    FindFirst<Probe>(Inactive::Include)->Owner().Root().SetActive(true);
    EXPECT_EQ(trace.Take(), "b.create b.enable a.create a.enable");
}

TEST_F(LifeCycleTest, AnOutlinedTemplateIsReadFromItsOutlineAndCopiedInFull) {
    int fullBuilds = 0;
    const Template outlined(
        "Outlined",
        [&fullBuilds](SceneObject& root) {
            ++fullBuilds;
            root.Add<Probe>();
            root.AddChild("costly").Add<Probe>();
        },
        [](SceneObject& root) { root.Add<Probe>(); });
    EXPECT_TRUE(outlined.Get<Probe>());
    EXPECT_EQ(outlined.Prototype().GetTransform().ChildCount(), 0);
    EXPECT_EQ(fullBuilds, 0);

    const SceneObject& copy = outlined.Instantiate();
    EXPECT_EQ(fullBuilds, 1);
    EXPECT_EQ(copy.GetTransform().ChildCount(), 1);
}

TEST_F(LifeCycleTest, AHandlerMayDeactivateItsOwnObjectOrSpawnAnother) {
    SceneObject& root = pair.Instantiate();
    // This probe is added last, so it acts after a.update. The pair loses its late call in that
    // frame, while the new object still gets start and late but no update. The disable callback
    // that SetActive sends back into this handler returns at the first line.
    root.Add<Probe>([this](Probe& self, std::string_view callback) {
        if (callback != "update") return;
        self.Owner().SetActive(false);
        SceneObject::Create("c").Add<Probe>(trace.Follow());
    });
    Step();
    EXPECT_THAT(trace.Take(), testing::EndsWith("a.update b.disable a.disable c.create c.enable c.start c.late"));
}

TEST_F(LifeCycleTest, ACopyIsInPlaceBeforeItWakesAndAFailedOneNeverDoes) {
    Vec3 seen;
    const Template marker("Marker", [&seen](SceneObject& root) {
        root.Add<Probe>([&seen](Probe& self, std::string_view callback) {
            if (callback == "create") seen = self.GetTransform().Position();
        });
    });
    Transform& parent = SceneObject::Create("Parent").GetTransform();
    parent.SetPose({5, 0, 0}, FromYaw(90.0f));
    // The position is meant in the world, not under the parent: as a local one, {1, 2, 3} would
    // end up at {8, 2, -1}.
    marker.Instantiate({1, 2, 3}, {}, parent);
    EXPECT_THAT(seen, IsNear({1, 2, 3}));

    const Template broken("Broken", [this](SceneObject& root) {
        root.Add<Probe>(trace.Follow());
        // An empty template throws here, after the probe has been added, so the half-built object
        // has to vanish without a callback.
        Template().Instantiate();
    });
    EXPECT_ANY_THROW(broken.Instantiate());
    Step();
    EXPECT_EQ(trace.Take(), "");
    EXPECT_FALSE(FindNamed("Broken"));
}

// Parameters are taken by value because the coroutine outlives the call that made it; references
// to temporaries would dangle after the first wait. Copies of a trace write to the same log.
Routine NoteAfter(Wait wait, Trace trace, std::string word) {
    co_await wait;
    trace.Add(word);
}

TEST_F(LifeCycleTest, AFrameRunsInItsPromisedOrder) {
    Probe& probe = SceneObject::Create("a").Add<Probe>(trace.Follow());
    // Phases and waits are registered out of their running order on purpose, so the expected trace
    // cannot come from the order of registration.
    OnFramePhase(FramePhase::Tweens, [this] { trace.Add("tweens"); });
    OnFramePhase(FramePhase::Solve, [this] { trace.Add("solve"); });
    OnFramePhase(FramePhase::Controls, [this] { trace.Add("controls"); });
    probe.StartRoutine(NoteAfter(EndOfFrame(), trace, "end"));
    probe.StartRoutine(NoteAfter(NextFrame(), trace, "routine"));
    probe.StartRoutine(NoteAfter(NextPhysicsStep(), trace, "stepped"));
    probe.CallLater(0.0f, [this] { trace.Add("call"); });
    Destroy(probe);
    trace.Take();

    engine->Step(0.02f, [this] { trace.Add("draw"); });
    EXPECT_EQ(
        trace.Take(),
        "controls a.start a.physics solve stepped a.update routine call tweens a.late draw end a.disable a.destroy");
}

TEST_F(LifeCycleTest, PhysicsStepsFollowGameTime) {
    struct Case {
        float frameRate, scale, step;
        int steps;
    };
    // The probe outlives this function's body, so its hook shares ownership of the count.
    auto steps = std::make_shared<int>();
    SceneObject::Create("Counter").Add<Probe>([steps](Probe&, std::string_view callback) {
        if (callback != "physics") return;
        ++*steps;
        EXPECT_EQ(Time::Delta(), Time::PhysicsStep());
    });
    // One second runs per case: at half speed 0.5 / 0.02 gives 25 steps, and a step of 0 gives
    // none. A tiny step is capped at 64 per frame, 60 * 64 in all, and the last case shows that
    // the time left over is not made up later.
    for (const Case& c :
         {Case{30, 1, 0.02f, 50}, Case{120, 1, 0.02f, 50}, Case{60, 0.5f, 0.02f, 25}, Case{60, 0, 0.02f, 0},
          Case{60, 1, 0, 0}, Case{60, 1, 1e-12f, 60 * 64}, Case{60, 1, 0.02f, 50}}) {
        frameRate = c.frameRate;
        Time::SetScale(c.scale);
        Time::SetPhysicsStep(c.step);
        Run(1.0f);
        EXPECT_EQ(std::exchange(*steps, 0), c.steps) << c.frameRate << " " << c.scale << " " << c.step;
    }
}

TEST_F(LifeCycleTest, ARestartLeavesNothingBehind) {
    static PerRun<int> lives{5};
    static Event<> onHit;
    const Subscription hearingHit = onHit.Subscribe([] { --*lives; });
    onHit.Raise();
    pair.Instantiate();
    Run(1.0f);
    ASSERT_EQ(*lives, 4);

    // The subscription object is still held here, yet the event has forgotten it: the count is
    // back at 5 and the next Raise does not make it 4.
    Restart();
    onHit.Raise();
    EXPECT_EQ(*lives, 5);
    EXPECT_EQ(Time::FrameCount() + World::ObjectCount(), 0);
    EXPECT_THAT(trace.Take(), testing::EndsWith("b.destroy a.destroy"));
}

}  // namespace
