/*
 * Follows references to destroyed components and component updates that fail. Wheel::Update fails
 * in one of two ways, chosen by its twin, and the engine must log the failure and carry on.
 */
#include "support/engine_test.hpp"

namespace {

struct IPart {
    virtual ~IPart() = default;
};

struct Wheel final : Component, IPart {
    Ref<Wheel> twin;
    List<int> bolts;
    int steps = 0;

    void Update() override {
        // Counted before the line that may throw, so steps shows that Update was entered even when
        // it fails.
        ++steps;
        bolts[twin->steps] = 0;
    }
};

using RefTest = EngineTest;

TEST_F(RefTest, ReadsEmptyFromTheEndOfTheFrameAndStaysSoWhenItsSlotIsReused) {
    // Disabled, so that its Update does not log an error for the empty twin during Step.
    const Ref<Wheel> wheel = Spawn<Wheel>([](Wheel& w) { w.SetEnabled(false); });
    const Ref<IPart> part = wheel->Get<IPart>();
    const Ref<Transform> transform = wheel->GetTransform();
    EXPECT_EQ(part.As<Wheel>(), wheel);

    Destroy(wheel->Owner());
    // Destroy waits for the end of the frame, so the reference still reads as set here. The later
    // Spawn offers the freed slot to a new Wheel, which the old references must not take for
    // theirs.
    EXPECT_TRUE(wheel);
    Step();
    Spawn<Wheel>();
    EXPECT_FALSE(wheel || part || transform);
    EXPECT_TRUE(wheel == nullptr);
}

TEST_F(RefTest, AFailingStepIsLoggedWithItsComponentAndTheFrameGoesOn) {
    const Wheel& first = Spawn<Wheel>();
    Wheel& second = Spawn<Wheel>();
    // With itself as twin the reference is fine, but bolts is empty and index 1 is out of range.
    // The first wheel fails earlier, on its empty twin.
    second.twin = second;
    second.Owner().name = "Spare";
    Step(2);

    // Two wheels over two frames make 4, so a failure stops neither the other wheel nor the next
    // frame.
    EXPECT_EQ(first.steps + second.steps, 4);
    ExpectError("went through an empty Ref<(anonymous namespace)::Wheel>");
    ExpectError("Wheel on 'Spare': index");
}

}  // namespace
