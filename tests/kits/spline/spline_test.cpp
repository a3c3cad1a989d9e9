/*
 * Checks that positions along a spline are measured by length, on open, closed and degenerate
 * splines. Points are set first, and then lengths, samples, projections and travel are asked for;
 * the tracked object's sample is read after a frame has run.
 */
#include "kits/spline/spline.hpp"

#include "support/engine_test.hpp"

namespace {

using SplineTest = EngineTest;

TEST_F(SplineTest, PercentsMeasureLengthHoweverThePointsAreSpaced) {
    Spline& spline = Spawn<Spline>();
    // Spaced 20, 30 and 50 m apart over 100 m, so that metres read as percents. Point 2 lies at 50
    // m and gives 0.5, where counting points would give 2/3.
    spline.SetPoints({{0, 0, 0}, {0, 0, 20}, {0, 0, 50}, {0, 0, 100}});

    EXPECT_NEAR(spline.Length(), 100.0f, 1e-3f);
    EXPECT_THAT(spline.Evaluate(0.25).position, IsNear({0, 0, 25}, 1e-3f));
    EXPECT_NEAR(spline.Project({7, 3, 60}).percent, 0.6, 1e-5);
    EXPECT_NEAR(spline.PercentAtPoint(2.0f), 0.5, 1e-5);
    EXPECT_NEAR(spline.Travel(0.5, 10.0f, SplineDirection::Backward), 0.4, 1e-5);
    // 95 m and 10 more would pass the end; an open spline stops there.
    EXPECT_EQ(spline.Travel(0.95, 10.0f), 1.0);

    // Answers follow the object: turned to face +x and moved by 5, the end at 100 m lies at x =
    // 105.
    spline.GetTransform().SetPose({5, 0, 0}, FromYaw(90.0f));
    EXPECT_THAT(spline.Evaluate(1.0).position, IsNear({105, 0, 0}, 1e-3f));
    EXPECT_THAT(spline.Evaluate(0.5).Right(), IsNear(-kForward));
}

TEST_F(SplineTest, AClosedSplineGoesRoundAndTracksItsObject) {
    Spline& spline = Spawn<Spline>();
    List<Vec3> circle;
    for (int i = 0; i < 12; ++i) circle.Add(FromYaw(30.0f * i) * Vec3(0, 0, 50));
    spline.SetPoints(circle);
    spline.SetClosed(true);
    spline.objectOnAPath = SceneObject::Create("Car").GetTransform();
    spline.objectOnAPath->SetPosition({80, 0, 0});
    Step();

    // Straight lines between the 12 points would add up to about 310.6, not 314.2, so this needs a
    // real curve as well as the closing piece.
    EXPECT_NEAR(spline.Length(), 100.0f * kPi, 0.5f);
    // 0.9 + 0.2 goes past the start and comes out as 0.1.
    EXPECT_NEAR(spline.Travel(0.9, spline.Length() * 0.2f), 0.1, 1e-5);
    // The car is outside the circle on the +x side, nearest to the fourth point, a quarter of the
    // way round.
    EXPECT_NEAR(spline.playerProjectionSample.value().percent, 0.25, 1e-3);
}

TEST_F(SplineTest, TooFewOrCoincidentPointsGiveFiniteAnswers) {
    const Vec3 here{1, 2, 3};
    Spline& spline = Spawn<Spline>();
    spline.GetTransform().SetPosition(here);
    // With a length of 0, dividing by it would give NaN. The position must still be the object's,
    // and the direction falls back to forward.
    for (const List<Vec3>& points : {List<Vec3>{}, List<Vec3>{here}, List<Vec3>{here, here, here}}) {
        spline.SetPoints(points);
        EXPECT_EQ(spline.Length(), 0.0f);
        EXPECT_EQ(spline.Project({9, 9, 9}).position, here);
        EXPECT_EQ(spline.Evaluate(spline.Travel(0.5, 3.0f)).forward, kForward);
    }
}

}  // namespace
