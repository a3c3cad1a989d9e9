/*
 * Runs an Animator with two clips that merely place the object, so its x position shows which clip
 * is playing and how far a blend has come. Cues count beats or call onWaved, which a test may
 * replace.
 */
#include "engine/animation/animator.hpp"

#include "support/engine_test.hpp"

namespace {

class AnimatorTest : public EngineTest {
protected:
    /// Idles at x = 0 until it is told to wave at x = 10, which it does once.
    Animator& animator = Spawn<Animator>([this](Animator& a) {
        // The clip's time is ignored, so any x between 0 and 10 can only come from blending.
        const auto standAt = [](float x) {
            return [x](float, const Animator& self) { self.GetTransform().SetLocalPosition({x, 0, 0}); };
        };
        a.joints = {a.GetTransform()};
        // The cues use members declared further down, which are not yet initialised here, so none
        // may fire during the spawn.
        a.clips = {{"Idle", 0.1f, true, standAt(0), {{0.05f, [this] { ++beats; }}}},
                   {"Wave", 1.0f, false, standAt(10), {{0.8f, [this] { onWaved(); }}}}};
        a.transitions = {{.to = "Wave", .trigger = "Greet", .blendTime = 0.5f},
                         {.from = "Wave", .to = "Idle", .afterEnd = true}};
    });
    int beats = 0;
    std::function<void()> onWaved = [] {};
};

TEST_F(AnimatorTest, ATriggerBlendsIntoAClipOnceAndItReturnsAtItsEnd) {
    animator.SetTrigger("Greet");
    Run(0.25f);
    // Halfway through the blend of 0.5 s, x is halfway from 0 to 10.
    EXPECT_NEAR(animator.GetTransform().Position().x, 5.0f, 0.01f);
    Run(0.5f);
    EXPECT_EQ(animator.GetTransform().Position().x, 10.0f);
    Run(1.0f);
    EXPECT_EQ(animator.CurrentClip(), "Idle");
}

TEST_F(AnimatorTest, LongFramesLoseNoCueAndADisabledAnimatorStands) {
    frameRate = 4.0f;
    // Each frame of 0.25 s spans two and a half rounds of Idle, yet all ten beats of the second
    // must be counted.
    Run(1.0f);
    EXPECT_EQ(beats, 10);
    animator.SetEnabled(false);
    Run(1.0f);
    EXPECT_EQ(beats, 10);
}

TEST_F(AnimatorTest, ACueMayDeactivateItsObjectWhichThenBeginsAnew) {
    // The object is switched off from inside the animator's own cue, 0.8 s into Wave.
    onWaved = [this] { animator.Owner().SetActive(false); };
    animator.Play("Wave");
    ASSERT_TRUE(RunUntil([this] { return !animator.Owner().IsActive(); }));
    animator.Owner().SetActive(true);
    EXPECT_EQ(animator.CurrentClip(), "Idle");
}

}  // namespace
