/*
 * Checks how long routines wait, what stops them and how delayed calls are ordered, by counting
 * ticks on a component over a known number of frames. Frames run at 60 a second here, which turns
 * waits into frame counts.
 */
#include "engine/time/wall_clock.hpp"
#include "support/engine_test.hpp"
#include "support/probe.hpp"

namespace {

struct Runner final : Component {
    int ticks = 0;

    void Tick() { ++ticks; }

    // The first tick comes at once, inside StartRoutine, and the second when the wait is over.
    Routine TickAround(Wait wait) {
        Tick();
        co_await wait;
        Tick();
    }

    Routine Forever(std::function<void()> step) {
        for (;; co_await NextFrame()) step();
    }

    Routine AfterAnother() {
        const RoutineHandle other = StartRoutine(TickAround(Seconds(0.5f)));
        co_await other;
        // The awaited routine has ticked twice by now, so 2 becomes 20; going on too early would
        // give a smaller number.
        ticks *= 10;
    }
};

class RoutineTest : public EngineTest {
protected:
    Ref<Runner> runner = Spawn<Runner>();
};

TEST_F(RoutineTest, EachWaitLastsItsFrames) {
    struct Case {
        Wait wait;
        float scale;
        int frames;
    };
    // The first case relies on the frame count starting at 0, so it has to stay first. Waits that
    // are already over still take one frame, and RealSeconds passes even at scale 0.
    for (const Case& c : {Case{Until([] { return Time::FrameCount() == 5; }), 1, 5},
                          Case{While([] { return false; }), 1, 1}, Case{NextFrame(), 0, 1}, Case{Seconds(0), 0, 1},
                          Case{Seconds(1), 1, 60}, Case{Seconds(1), 0.5f, 120}, Case{RealSeconds(0.1f), 0, 6}}) {
        Time::SetScale(c.scale);
        runner->ticks = 0;
        runner->StartRoutine(runner->TickAround(c.wait));
        Step(c.frames - 1);
        EXPECT_EQ(runner->ticks, 1) << c.frames;
        Step();
        EXPECT_EQ(runner->ticks, 2) << c.frames;
    }
}

TEST_F(RoutineTest, SurvivesDisablingButNotDeactivationEvenFromInside) {
    const RoutineHandle routine = runner->StartRoutine(runner->Forever([this] {
        if (++runner->ticks < 3) return;
        runner->Owner().SetActive(false);
        // Waking the object again must not revive the routine that was stopped from within.
        runner->Owner().SetActive(true);
    }));
    runner->SetEnabled(false);
    Step(10);
    EXPECT_EQ(runner->ticks, 3);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, OneThatThrowsEndsAloneAndOneCanAwaitAnother) {
    runner->StartRoutine(runner->Forever([] { throw std::runtime_error("flat tyre"); }));
    runner->StartRoutine(runner->AfterAnother());
    Run(1.0f);
    EXPECT_EQ(runner->ticks, 20);
    ExpectError("Runner': flat tyre");
}

TEST_F(RoutineTest, DelayedCallsKeepOrderFireWhenInactiveAndDieWithTheObject) {
    Trace trace;
    // All three short delays fall due in frame 31, so the order comes from the due time and, for
    // equal times, from the order of the calls.
    for (const auto& [delay, word] : {std::pair{0.502f, "c"}, {0.501f, "a"}, {0.501f, "b"}, {2.0f, "never"}}) {
        runner->CallLater(delay, [&trace, word = word] { trace.Add(word); });
    }
    runner->CallRepeatedly(0.0f, 0.3f, &Runner::Tick);
    runner->Owner().SetActive(false);
    Time::SetScale(0.0f);
    Run(1.0f);
    EXPECT_EQ(trace.Take(), "");

    Time::SetScale(1.0f);
    Run(1.0f);
    runner->CancelCalls(&Runner::Tick);
    Run(0.5f);
    // Ticks at 0, 0.3, 0.6 and 0.9 s of game time make 4.
    EXPECT_EQ(runner->ticks, 4);
    EXPECT_TRUE(runner->HasPendingCall());

    // Game time is at 1.5 s, so the object goes at about 1.6 s, before the call due at 2 s.
    Destroy(runner->Owner(), 0.1f);
    Run(1.0f);
    EXPECT_EQ(trace.Take(), "a b c");
    // The runs add up to 3.5 real seconds, the one at scale 0 included, of which 3 are whole.
    EXPECT_EQ(WallClock::UnixSeconds(), kStartClock + 3) << "an injected clock follows real time";
}

}  // namespace
