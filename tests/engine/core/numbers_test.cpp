/*
 * Pins down the exact answers of the maths, text, random, curve and pool helpers, mostly at their
 * edges. The tests share no state and need no engine. Tables pair an input with its expected
 * result, and the failing input is streamed where the message would not show it.
 */
#include "engine/core/curve.hpp"
#include "engine/core/pool.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "support/checked_test.hpp"

#include <set>

TEST(MathTest, AnglesFollowTheLeftHandedConvention) {
    EXPECT_THAT(FromYaw(90.0f) * kForward, IsNear(kRight));
    EXPECT_THAT(FromEuler(90, 0, 0) * kForward, IsNear(-kUp));
    EXPECT_NEAR(SignedAngle(kForward, kRight), 90.0f, 1e-3f);
    EXPECT_NEAR(YawOf(-kRight), 270.0f, 1e-3f);
    // Round trips hold for angles from 0 up to 360, hence 350 and not -10. Pitch 90 is the pole
    // where yaw and roll turn about one axis; the answer there puts the whole turn into yaw and
    // leaves roll 0.
    for (const Vec3 angles : {Vec3(20, 90, 0), Vec3(350, 200, 45), Vec3(90, 30, 0), Vec3(0, 359, 181)}) {
        EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles, 0.01f));
    }
    // Up and down are the hard cases: looking along the up axis leaves the roll open, and turning
    // up into down has no single axis.
    for (const Vec3 direction : {kUp, -kUp, -kForward, Normalize(Vec3(1, 2, -3))}) {
        EXPECT_THAT(LookRotation(direction) * kForward, IsNear(direction));
        EXPECT_THAT(FromToRotation(kUp, direction) * kUp, IsNear(direction));
    }
}

TEST(MathTest, DegenerateInputsHaveDefinedAnswers) {
    EXPECT_EQ(Normalize(Vec3()), Vec3());
    EXPECT_EQ(Angle(Vec3(), Vec3(-1.0f)), 0.0f);
    EXPECT_EQ(LookRotation(Vec3()), Quat());
    // Ties go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2. NaN becomes 0 and infinity is
    // clamped, as casting either to int is undefined.
    for (const auto& [value, rounded] : {std::pair{0.5f, 0}, {1.5f, 2}, {-2.5f, -2}, {NAN, 0}, {kInfinity, INT_MAX}}) {
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    }
}

TEST(TextTest, NumbersPrintShortAndParseStrictly) {
    for (const auto& [value, text] :
         {std::pair{3.0f, "3"}, {0.1f, "0.1"}, {1.0f / 3.0f, "0.3333333"}, {9999999.0f, "9999999"}, {-0.0f, "0"}}) {
        EXPECT_EQ(ToText(value), text);
    }
    EXPECT_EQ(ParseInteger(" +9223372036854775807 "), INT64_MAX);
    // The last text is INT64_MAX plus one, which must fail rather than wrap or clamp. Outer spaces
    // and a single plus sign are accepted above.
    for (const char* text : {"", "12a", "1.5", "+-1", "9223372036854775808"}) EXPECT_FALSE(ParseInteger(text)) << text;
}

TEST(TextTest, APictureOfANumberRoundsHalfToEvenAndKeepsItsLiterals) {
    // 0.125 is exact in binary, so 12.5% is a true tie and goes to 12. A value that rounds to zero
    // loses its minus sign, "#" drops a digit that is not needed, and a pattern without a digit
    // place comes back unchanged.
    const std::tuple<double, const char*, const char*> cases[] = {
        {0.25, "0%", "25%"},       {0.996, "0%", "100%"},        {0.125, "0%", "12%"},      {0.5, "0.0%", "50.0%"},
        {0.1234, "0.#%", "12.3%"}, {0.1, "0.##%", "10%"},        {7, "00", "07"},           {1234.5, "#", "1234"},
        {0.5, "#.#", ".5"},        {-0.004, "0.00", "0.00"},     {-0.006, "0.00", "-0.01"}, {3, "x 0 left", "x 3 left"},
        {42, "none", "none"},      {INFINITY, "0%", "Infinity"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
}

TEST(RandomTest, IntegerRangesExcludeTheirTop) {
    Rng rng(7);
    std::set<int> seen;
    // 200 draws over four values make a missing one very unlikely, and the fixed seed makes the
    // outcome repeatable.
    for (int i = 0; i < 200; ++i) seen.insert(rng.Range(-1, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(rng.Range(4, 4), 4);
}

TEST(CurveTest, HoldsItsEndsAndASmoothOneNeverOvershoots) {
    // The keys are out of time order on purpose; sorted they run 0, 1, 1.1, 3. The steep rise just
    // before the peak of 10.5 is where a plain cubic would swing above it.
    const std::vector<Curve::Key> keys{{1, 10}, {0, 0}, {1.1f, 10.5f}, {3, 4}};
    EXPECT_FLOAT_EQ(Curve::Linear(keys).Evaluate(0.25f), 2.5f);
    const Curve smooth = Curve::Smooth(keys);
    // Outside the keys the end values hold: 0 before the first and 4 after the last.
    EXPECT_EQ(smooth.Evaluate(-1.0f) + smooth.Evaluate(9.0f), 4.0f);
    for (int i = 0; i < 300; ++i) EXPECT_LE(smooth.Evaluate(i * 0.01f), 10.5001f);
}

TEST(PoolTest, ReusesTheLatestKeepsFewAndRefusesADoubleRelease) {
    int made = 0;
    List<int> destroyed;
    Pool<int> pool;
    pool.create = [&] { return ++made; };
    pool.onDestroy = [&](int item) { destroyed.Add(item); };
    pool.maxKept = 2;

    // The braced list is filled first, so 1, 2 and 3 are all out before any release. 1 and 2 are
    // kept, and 3 exceeds maxKept and is destroyed. The refused second release of 1 must leave the
    // counts alone, and Get then returns 2, the latest kept.
    for (const int item : {pool.Get(), pool.Get(), pool.Get()}) pool.Release(item);
    EXPECT_ANY_THROW(pool.Release(1));
    EXPECT_THAT(destroyed, testing::ElementsAre(3));
    EXPECT_EQ(pool.Get(), 2);
    EXPECT_EQ(pool.CountOut(), 1);
}
