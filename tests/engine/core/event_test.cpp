#include "support/engine_test.hpp"
#include "support/probe.hpp"

namespace {

struct Ear final : Component {
    static inline Event<int> OnRing;

    int heard = 0;

    void OnEnable() override { Listen(OnRing, &Ear::HandleRing); }
    void HandleRing(int times) { heard += times; }
};

using EventTest = EngineTest;

TEST_F(EventTest, ADeliveryIsReentrantAndKeepsToItsSnapshot) {
    Trace trace;
    Event<int> event;
    Subscription second;
    auto owner = std::make_unique<Object>();
    event.Subscribe([&](int depth) {
        trace.Add(fmt::format("first{}", depth));
        if (depth > 0) return;
        second.Cancel();
        owner.reset();
        event.Subscribe([&](int seen) { trace.Add(fmt::format("late{}", seen)); });
        event.Raise(1);
    });
    second = event.Subscribe([&](int depth) { trace.Add(fmt::format("removed{}", depth)); });
    event.Subscribe(owner.get(), [&] { trace.Add("destroyed"); });

    event.Raise(0);
    EXPECT_EQ(trace.Take(), "first0 first1 late1 removed0");
}

TEST_F(EventTest, ListeningEndsAtDisablingAndSubscriptionsCountOneByOne) {
    Ear& ear = Spawn<Ear>();
    Ear::OnRing.Subscribe(&ear, &Ear::HandleRing);
    Ear::OnRing.Raise(1);
    EXPECT_EQ(ear.heard, 2);

    Ear::OnRing.Unsubscribe(&ear, &Ear::HandleRing);
    Ear::OnRing.Raise(10);
    ear.SetEnabled(false);
    Ear::OnRing.Raise(100);
    ear.SetEnabled(true);
    Ear::OnRing.Raise(1000);
    EXPECT_EQ(ear.heard, 1012);
}

TEST_F(EventTest, AListenerMayThrowOrDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    bool reached = false;
    event->Subscribe(&Spawn<Ear>(), [] { throw std::runtime_error("deaf"); });
    Subscription closer = event->Subscribe([&] { event.reset(); });
    event->Subscribe([&] { reached = true; });

    event->Raise();
    closer.Cancel();
    EXPECT_TRUE(reached);
    ExpectError("Ear': deaf");
}

}  // namespace
