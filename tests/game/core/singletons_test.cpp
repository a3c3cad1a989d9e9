/*
 * Checks the lifetime of singleton components, the queue that brings work to the main thread, and
 * calls delayed by time or by frames. Spawning, destroying and queueing take full effect in Step,
 * while Run advances many frames at the chosen frame rate. Harbour carries no marks and Lighthouse
 * carries two, so together they show what the marks change.
 */
#include "game/core/singletons/component_singleton.hpp"
#include "game/core/singletons/singleton.hpp"
#include "game/core/threading/i_enumerator_tools.hpp"
#include "game/core/threading/main_thread.hpp"
#include "support/engine_test.hpp"

#include <thread>

using namespace IO::Tarnwick::Library::Singleton;
using Tarnwick::Utilities::MainThread::MainThread;
using testing::ElementsAre;

namespace {

struct Harbour final : ComponentSingleton<Harbour> {};

struct Lighthouse final : Singleton<Lighthouse> {
    static constexpr SingletonAutoInstance kAutoInstance{};
    static constexpr SingletonKeepAlive kKeepAlive{};
};

using SingletonsTest = EngineTest;

TEST_F(SingletonsTest, TheFirstIsTheInstanceUntilItIsDestroyed) {
    const Ref<Harbour> first = Spawn<Harbour>();
    const Ref<SceneObject> second = Spawn<Harbour>().Owner();
    Step();
    // The later Harbour loses its whole scene object, not just the component.
    EXPECT_FALSE(second);
    EXPECT_EQ(Harbour::Instance(), first);

    Destroy(first->Owner());
    Step();
    EXPECT_FALSE(Harbour::IsInitialized());
    const Ref<Harbour> third = Spawn<Harbour>();
    EXPECT_EQ(Harbour::Instance(), third);
}

TEST_F(SingletonsTest, MarkedClassesAreMadeAtStartUpOrOnDemandAndOutliveScenes) {
    SceneManager::Register("Empty", 0, [] {});
    SceneManager::Load(0);
    Step();
    SingletonAutoInstanceCreator::Initialize<Harbour, Lighthouse, MainThread>();
    // Only the MainThread exists at this point: the unmarked Harbour is passed over, and
    // Lighthouse is made by the Instance() call on the next line.
    EXPECT_EQ(FindAll<Component>().Count(), 1);
    EXPECT_EQ(Lighthouse::Instance()->Owner().name, "Lighthouse");

    SceneManager::Load(0, LoadMode::Single);
    Step();
    EXPECT_TRUE(FindNamed("MainThread"));
    EXPECT_TRUE(FindNamed("Lighthouse"));
}

TEST_F(SingletonsTest, TheMainThreadRunsQueuedActionsInOrderAndAFailureEndsItsTurn) {
    Spawn<MainThread>();
    std::vector<int> ran;
    const Task<int> task;
    Tarnwick::Utilities::MainThread::MainThreadExtensions::ContinueWithOnMainThread(
        task, [&, main = std::this_thread::get_id()](const Task<int>& done) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            EXPECT_EQ(done.Status(), TaskStatus::Cancelled);
            ran.push_back(1);
        });
    // Cancelling queues the continuation first, then come the throwing action and the nested one.
    // The join makes sure that they are all queued before the first Step.
    std::thread([&] {
        task.Cancel();
        MainThread::Queue([] { throw std::runtime_error("overboard"); });
        MainThread::Queue([&] {
            MainThread::Queue([&] { ran.push_back(3); });
            ran.push_back(2);
        });
    }).join();

    Step();
    ExpectError("overboard");
    // The exception ends the turn after 1, but the actions behind it stay in the queue for the
    // next Step.
    EXPECT_THAT(ran, ElementsAre(1));
    Step();
    // Action 3 is queued while 2 is running and still runs in the same turn.
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST_F(SingletonsTest, DelayedCallsWaitOnTheirOwnClocks) {
    auto& tools = Spawn<IEnumeratorTools>();
    frameRate = 8.0f;
    // With the scale at 0 the game clock stands still, so the wait in Seconds cannot end, while
    // waits in frames and the timer go on.
    Time::SetScale(0.0f);
    Step();
    std::string calls;
    std::vector<float> progress;
    tools.DelayedCall([&] { calls += "game "; }, Seconds(0.2f));
    tools.DelayedCall([&] { calls += "next "; });
    IEnumeratorTools::StopDeleyeCall(tools.DelayedCall([&] { calls += "stopped "; }));
    // A count of zero runs the call at once, before any frame passes.
    tools.NumberOfFrames([&] { calls += "now "; }, 0);
    tools.NumberOfFrames([&] { calls += "second "; }, 2);
    tools.Timer(
        0.45f, [&](float value) { progress.push_back(value); }, NextFrame(), [&] { calls += "timer "; });
    EXPECT_EQ(calls, "now ");

    Run(2.0f);
    EXPECT_EQ(calls, "now next second timer ");
    ASSERT_GE(progress.size(), 3U);
    // At 8 frames a second a frame lasts 0.125 s, so the first value is about 0.28. The fourth
    // frame reaches 0.5 s, past the 0.45 s asked for, and its value is held to 1.
    EXPECT_FLOAT_EQ(progress.front(), Time::RealDelta() / 0.45f);
    EXPECT_EQ(progress.back(), 1.0f);

    Time::SetScale(1.0f);
    int loops = 0;
    // The first pass runs at once and the second after 0.5 s, when the condition ends the loop.
    // The older call needs just 0.2 s of game time, so "game" comes before "loop".
    tools.InfinieLoop([&] { ++loops; }, Seconds(0.5f), [&] { return loops == 2; }, [&] { calls += "loop"; });
    EXPECT_EQ(loops, 1);
    Run(3.0f);
    EXPECT_EQ(calls, "now next second timer game loop");
    EXPECT_EQ(loops, 2);
}

}  // namespace
