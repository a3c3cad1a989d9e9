/*
 * Runs tweens on one box and checks its pose, the completion count and the handles after a known
 * number of frames. A frame is 1/60 s, so a tween of 1 s ends on its 60th step, and the expected
 * values follow from such counts. A tween's handle tests true while the tween lives and turns
 * false once it has finished, died or been killed.
 */
#include "kits/tween/transform_tweens.hpp"
#include "support/engine_test.hpp"

namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    // Must stay above pose, whose initialiser uses it.
    Ref<SceneObject> box = SceneObject::Create("Box");
    Ref<Transform> pose = box->GetTransform();
    int completions = 0;
    const std::function<void()> countCompletion = [this] { ++completions; };
};

TEST_F(TweenTest, ReadsItsStartAtTheFirstAdvanceEasesOutAndEndsExactly) {
    const Vec3 goal(0.3f, 0.7f, 10.1f);
    const Tween move = tween::Move(pose, goal, 1.0f).OnComplete(countCompletion);
    // Moved after the tween was made: the start must be 2.1, read at the first advance. The
    // inactive object does not hold the tween up.
    pose->SetPosition({0.3f, 0.7f, 2.1f});
    box->SetActive(false);

    Step(30);
    // Half the time gives three quarters of the way: 1 - 0.5 * 0.5 = 0.75, so z is 2.1 + 6 = 8.1.
    EXPECT_NEAR(pose->Position().z, 2.1f + 8.0f * 0.75f, 1e-3f);
    Step(29);
    EXPECT_TRUE(move.IsPlaying());
    Step();
    EXPECT_EQ(pose->Position(), goal);
    EXPECT_FALSE(move);

    // The tween is over and was not kept, so calls on its handle do nothing and the count stays at
    // 1.
    move.OnComplete(countCompletion).Restart();
    move.Complete();
    Run(2.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tween::Count(), 0);
}

TEST_F(TweenTest, EveryEaseRunsFromNothingToAll) {
    // Relies on OutBack being the last ease; one added after it would not be covered.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBack); ++ease) {
        EXPECT_NEAR(Eased(Ease(ease), 0.0f), 0.0f, 1e-6f) << ease;
        EXPECT_NEAR(Eased(Ease(ease), 1.0f), 1.0f, 1e-6f) << ease;
        // Values just either side of the middle must agree, so an ease made of two halves may not
        // jump where they meet.
        EXPECT_NEAR(Eased(Ease(ease), 0.4999f), Eased(Ease(ease), 0.5001f), 1e-3f) << ease;
    }
}

TEST_F(TweenTest, AnEmptySequenceWaitsForGameTimeAndHasOneCompletionStep) {
    // With game time stopped the empty sequence cannot finish, while the unscaled tween runs on.
    Time::SetScale(0.0f);
    const Tween empty = tween::Sequence(box).OnComplete([] { FAIL() << "replaced"; });
    const Tween real = tween::Scale(pose, 2.0f, 0.1f).Unscaled();
    Run(0.5f);
    EXPECT_TRUE(empty);
    EXPECT_FALSE(real);
    EXPECT_EQ(pose->LocalScale(), Vec3(2.0f));

    // What a completion step makes belongs to the next frame.
    empty.OnComplete([&] { tween::Sequence(box).OnComplete(countCompletion); });
    Time::SetScale(1.0f);
    Step();
    EXPECT_FALSE(empty);
    EXPECT_EQ(completions, 0);
    Step();
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetAndDropsTheStepOfADeadOwner) {
    SceneObject& listener = SceneObject::Create("Listener");
    tween::Scale(listener.GetTransform(), 1.0f, 0.5f).OnComplete(countCompletion);
    // Here the target lives on but the owner of the step dies: the scale still reaches 3, and the
    // step is dropped.
    const Tween outliving = tween::Scale(pose, 3.0f, 0.5f).OnComplete(&listener, countCompletion);
    Destroy(listener);
    Run(1.0f);
    EXPECT_FALSE(outliving);
    EXPECT_EQ(pose->LocalScale(), Vec3(3.0f));
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, PausesCompletesRestartsAndIsKilledByHand) {
    float value = 0.0f;
    // 30 frames of delay, then 1 unit a frame: 40 frames give 10. Keep leaves the tween usable
    // after its end, which the restarts below need.
    const Tween rise = tween::Field(box, value, 60.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).Keep();
    rise.OnComplete(countCompletion);
    Step(40);
    rise.Pause();
    Step(40);
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    // Reaches the end even from a pause, without the completion step.
    tween::CompleteAll(box, tween::Callbacks::Skip);
    EXPECT_EQ(value, 60.0f);
    EXPECT_TRUE(rise.IsComplete());
    EXPECT_EQ(completions, 0);

    rise.Restart();
    EXPECT_EQ(value, 0.0f);
    Step(100);
    EXPECT_EQ(completions, 1);

    rise.Restart();
    // A restart waits out the delay again, so 60 frames give 30. Killing leaves the value there.
    Step(60);
    tween::KillAll(box);
    Step(60);
    EXPECT_NEAR(value, 30.0f, 1e-3f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsBackAndForthAndAnEndlessLoopCannotBeCompleted) {
    tween::MoveY(pose, 4.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, tween::Loop::BackAndForth);
    const Tween spin = tween::Spin(pose, {0.0f, 360.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).SetLoops(tween::kForever);
    // One way takes 30 frames, so 45 is halfway back down from 4.
    Step(45);
    EXPECT_NEAR(pose->Position().y, 2.0f, 1e-3f);
    spin.Complete();
    Step(120);
    EXPECT_EQ(pose->Position().y, 0.0f);
    // The spin turns 6 degrees a frame and ignored Complete: 165 frames make 990 degrees, two
    // turns and 270.
    EXPECT_NEAR(pose->Yaw(), 270.0f, 0.01f);
}

TEST_F(TweenTest, ASequencePlaysItsMembersInTurnAndLoopsWithoutDrift) {
    std::vector<float> scales;
    const auto note = [&] { scales.push_back(pose->LocalScale().x); };
    // One round takes 60 frames. The joined move is the longer, so the callback comes at 0.4 s;
    // after the pause, the second scale runs from 0.5 s to 1 s and is halfway, at 2.5, on frame
    // 45.
    tween::Sequence(box)
        .Append(tween::Scale(pose, 3.0f, 0.2f))
        .Join(tween::MoveX(pose, 5.0f, 0.4f))
        .AppendCallback(note)
        .AppendInterval(0.1f)
        .Append(tween::Scale(pose, 2.0f, 0.5f).SetEase(Ease::Linear).OnComplete(note))
        .SetLoops(2)
        .OnComplete(countCompletion);

    Step(45);
    EXPECT_NEAR(pose->LocalScale().x, 2.5f, 1e-3f);
    EXPECT_EQ(pose->Position().x, 5.0f);
    // Frame 61 is the first of the second round, and the scale must have gone back to near its
    // original 1.
    Step(16);
    EXPECT_LT(pose->LocalScale().x, 1.5f);
    Step(59);
    EXPECT_THAT(scales, ElementsAre(3.0f, 2.0f, 3.0f, 2.0f));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CountsWholeNumbersBeyondWhatAFloatHolds) {
    std::vector<int> shown;
    // Near 100 million, neighbouring floats are 8 apart, so counting in floats would lose these
    // steps. 0.05 s is 3 frames, one for each number.
    tween::Value(box, 100'000'001, 100'000'004, 0.05f, [&](int n) { shown.push_back(n); }).SetEase(Ease::Linear);
    Run(0.2f);
    EXPECT_THAT(shown, ElementsAre(100'000'002, 100'000'003, 100'000'004));
}

TEST_F(TweenTest, APunchReachesItsStrengthAndOvershootsOnlyWhenElastic) {
    for (const float elasticity : {0.0f, 1.0f}) {
        const Tween punch = tween::PunchScale(pose, Vec3(0.2f), 0.5f, 10, elasticity);
        Bounds reached;
        while (punch) {
            Step();
            reached.Include(pose->LocalScale());
        }
        EXPECT_NEAR(reached.max.x, 1.2f, 1e-3f);
        // Without elasticity it never dips below its rest scale of 1; with full elasticity it
        // swings back to 0.85.
        EXPECT_NEAR(reached.min.x, 1.0f - 0.15f * elasticity, 1e-3f);
        EXPECT_EQ(pose->LocalScale(), Vec3(1.0f));
    }
}

TEST_F(TweenTest, OverlappingShakesLeaveTheTargetWhereItWas) {
    const Vec3 home(1.0f, 2.0f, 3.0f);
    pose->SetPosition(home);
    for (int hit = 0; hit < 20; ++hit) {
        tween::ShakePosition(pose, {.strength = Vec3(0.8f), .vibrato = 70, .randomness = 40.0f});
        // A new shake starts while the last still has the box off its place. One that took that
        // spot for home would leave the box displaced at the end.
        Step(7);
        EXPECT_GT(Distance(pose->Position(), home), 0.0f);
    }
    Run(1.0f);
    EXPECT_THAT(pose->Position(), IsNear(home));
}

TEST_F(TweenTest, AStepThatThrowsIsLoggedOnceAndTheOthersGoOn) {
    // Using an empty reference throws. The step would run some 30 times in the half second, yet
    // one error is logged and the delayed call still comes.
    tween::Value(box, 0.0f, 1.0f, 1.0f, [](float) { Ref<Transform>()->Rotate(kUp); });
    tween::DelayedCall(box.Get(), 0.1f, countCompletion);
    const int errorsBefore = Log::ErrorCount();
    Run(0.5f);
    EXPECT_EQ(Log::ErrorCount() - errorsBefore, 1);
    ExpectError("Box");
    EXPECT_EQ(completions, 1);
}

}  // namespace
