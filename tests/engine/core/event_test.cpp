/*
 * Raises events whose listeners cancel, throw, disable or destroy things in mid-delivery, and
 * checks who still hears. Ear listens while enabled, and Bell holds a subscription made in
 * OnCreate. Both events are static, so one Raise reaches the listeners of every live instance.
 * Expected sums use distinct powers of ten, so a wrong total shows which delivery was missed or
 * doubled.
 */
#include "support/engine_test.hpp"
#include "support/probe.hpp"

namespace {

struct Ear final : Component {
    static inline Event<int> OnRing;

    int heard = 0;

    void OnEnable() override { Listen(OnRing, &Ear::HandleRing); }
    void HandleRing(int times) { heard += times; }
};

/// Hears through a subscription that it holds, made as it was created.
struct Bell final : Component {
    static inline Event<std::string, Ref<Bell>> OnToll;

    int tolls = 0;
    Subscription tolling;

    void OnCreate() override {
        // The lambda takes no arguments although OnToll carries two. It captures this, so the
        // subscription is a member and ends along with the Bell.
        tolling = OnToll.Subscribe([this] { ++tolls; });
    }
};

using EventTest = EngineTest;

TEST_F(EventTest, ADeliveryIsReentrantAndKeepsToItsSnapshot) {
    Trace trace;
    Event<int> event;
    Subscription second;
    auto owner = std::make_unique<Object>();
    const Subscription hearingEvent = event.Subscribe([&](int depth) {
        trace.Add(fmt::format("first{}", depth));
        // Ends the recursion: the nested Raise(1) comes back here and must not subscribe or raise
        // again.
        if (depth > 0) return;
        second.Cancel();
        owner.reset();
        const Subscription hearingEvent2 = event.Subscribe([&](int seen) { trace.Add(fmt::format("late{}", seen)); });
        event.Raise(1);
    });
    second = event.Subscribe([&](int depth) { trace.Add(fmt::format("removed{}", depth)); });
    event.Subscribe(owner.get(), [&] { trace.Add("destroyed"); });

    event.Raise(0);
    // Raise(0) works from the listeners present when it began: "removed" is still heard after its
    // Cancel, and "late" gets no 0. The nested Raise(1) takes a fresh list, with "late" in it and
    // "removed" gone. A destroyed owner is skipped even by the running delivery.
    EXPECT_EQ(trace.Take(), "first0 first1 late1 removed0");
}

TEST_F(EventTest, ListeningEndsAtDisablingAndSubscriptionsCountOneByOne) {
    Ear& ear = Spawn<Ear>();
    Ear::OnRing.Subscribe(&ear, &Ear::HandleRing);
    Ear::OnRing.Raise(1);
    EXPECT_EQ(ear.heard, 2);

    // Takes away one of the two equal subscriptions, so 10 counts once: 2 + 10 = 12. The 100 falls
    // while disabled, and enabling listens again for the 1000.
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
    // Destroys the event inside its own Raise. The next listener must still be reached, and the
    // later Cancel must cope with an event that is gone.
    Subscription closer = event->Subscribe([&] { event.reset(); });
    const Subscription reaching = event->Subscribe([&] { reached = true; });

    event->Raise();
    closer.Cancel();
    EXPECT_TRUE(reached);
    ExpectError("Ear': deaf");
}

TEST_F(EventTest, AListenerWithoutAnOwnerLastsAsLongAsItsSubscriptionIsHeld) {
    Event<> event;
    int heard = 0;
    {
        Subscription held = event.Subscribe([&] { ++heard; });
        const Subscription moved = std::move(held);
        event.Raise();
        held = event.Subscribe([&] { heard += 10; });
        // Assigning over a held subscription ends the old one, so the +10 listener never runs.
        // Moving keeps the first alive: 1, then 1 + 100, gives 102.
        held = event.Subscribe([&] { heard += 100; });
        event.Raise();
    }
    event.Raise();
    EXPECT_EQ(heard, 102);
    EXPECT_EQ(event.ListenerCount(), 0);
}

TEST_F(EventTest, AListenerHeldWhileItsOwnerLivesEndsWithWhicheverGoesFirst) {
    Event<> event;
    int heard = 0;
    Ear& dropped = Spawn<Ear>();
    Subscription held = event.SubscribeWhileHeld(&dropped, [&] { ++heard; });
    Ear& destroyed = Spawn<Ear>();
    const Subscription kept = event.SubscribeWhileHeld(&destroyed, [&] { heard += 10; });
    // Ends the first listener while its Ear lives. The second goes the other way: its Ear is
    // destroyed while the subscription is still held.
    held = {};
    Destroy(destroyed.Owner());
    Step();
    event.Raise();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(event.ListenerCount(), 0);
}

TEST_F(EventTest, AnObjectHearsWhatItOwnsAndWhatItsCallbacksSubscribedAndNothingOnceItIsGone) {
    Ear& ear = Spawn<Ear>();
    Bell& bell = Spawn<Bell>();
    const std::vector<HeardEvent> heard = EventBase::HeardBy(bell.GetHandle());
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(EventBase::HeardBy(ear.GetHandle()).size(), 1U);
    // OnToll is static, so this entry stays usable once the Bell is gone. Raising it then still
    // returns true, with no listener of that handle left.
    EXPECT_TRUE(heard[0].RaiseWithDefaults());
    EXPECT_EQ(bell.tolls, 1);

    const Handle gone = bell.GetHandle();
    Destroy(bell.Owner());
    Step();
    EXPECT_EQ(heard[0].ListenersOf(gone), 0);
    EXPECT_TRUE(heard[0].RaiseWithDefaults());
    EXPECT_TRUE(EventBase::HeardBy(gone).empty());
}

}  // namespace
