/*
 * Checks the arithmetic behind parking scores, level stars and the level clock. Each function is
 * called statically on plain values, so the tests need no engine fixture, share no state and can
 * run in any order.
 */
#include "game/modes/levels/timer.hpp"
#include "game/modes/levels/win_game_over_test.hpp"
#include "game/modes/parking/park_spot.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ParkingMeasures, PositionCountsFullWithinAMetreAndAHalfAndNothingFromTheEdge) {
    struct Case {
        float distance;
        float accuracy;
    };
    // The factors 0.6 and 0.8 spread the distance over x and z without changing it. From 1.7 on
    // the score is 100 * (2.5 - distance), so 2.3 gives 20, while 1.64 still counts in full.
    for (const auto& [distance, accuracy] : {Case{0.0f, 100.0f},
                                             {1.0f, 100.0f},
                                             {1.64f, 100.0f},
                                             {1.7f, 80.0f},
                                             {2.0f, 50.0f},
                                             {2.3f, 20.0f},
                                             {2.5f, 0.0f},
                                             {4.0f, 0.0f}}) {
        // Height is no part of it.
        EXPECT_NEAR(ParkSpot::Accuracy({0.0f, 0.0f, 0.0f}, {distance * 0.6f, 3.0f, distance * 0.8f}), accuracy, 0.01f)
            << distance;
    }
}

TEST(ParkingMeasures, DirectionIsTheDotProductOfTheTwoRotations) {
    const Quat bay = FromYaw(30.0f);
    EXPECT_NEAR(ParkSpot::DotProductAccuracy(bay, FromYaw(30.0f)), 100.0f, 0.01f);
    // Yaws that differ by d have the dot product cos(d / 2): 51.7 degrees gives cos 25.85, about
    // 0.9, and a half turn gives cos 90, which is 0.
    EXPECT_NEAR(ParkSpot::DotProductAccuracy(bay, FromYaw(30.0f + 51.7f)), 90.0f, 0.1f);
    EXPECT_NEAR(ParkSpot::DotProductAccuracy(bay, FromYaw(210.0f)), 0.0f, 0.01f) << "facing the other way";
    // The same rotation written with all four signs turned scores below zero: the spot takes its absolute value.
    const Quat same = bay;
    EXPECT_NEAR(ParkSpot::DotProductAccuracy(bay, Quat(-same.w, -same.x, -same.y, -same.z)), -100.0f, 0.01f);
}

TEST(LevelStars, AStarEachForTheScoreTheLivesAndTheTime) {
    struct Case {
        int score;
        int livesLeft;
        float timeLeft;
        float levelTime;
        int stars;
    };
    // Only the first row names Case; the list takes its element type from it. The score star
    // starts at 60, and the lives star needs all 5 lives, so 59 points with 4 lives left earn only
    // the time star.
    for (const auto& [score, livesLeft, timeLeft, levelTime, stars] : {
             Case{100, 5, 61.0f, 120.0f, 3},
             {60, 5, 60.0f, 120.0f, 2},  // exactly half the time is not more than half
             {59, 4, 61.0f, 120.0f, 1},
             {68, 5, 0.0f, 120.0f, 2},
             {0, 0, 0.0f, 120.0f, 0},
             {100, 5, 0.0f, 0.0f, 2},  // no time at all gives no third star
         }) {
        EXPECT_EQ(WinGameOverTest::StarsFor(score, livesLeft, 5, timeLeft, levelTime), stars)
            << score << " " << livesLeft << " " << timeLeft << "/" << levelTime;
    }
}

TEST(LevelClock, ReadsInWholeMinutesAndSeconds) {
    EXPECT_EQ(Timer::GetTimerInMins(125.0f), "02:05");
    // Fractions of a second are cut, not rounded, so 59.5 does not become a minute.
    EXPECT_EQ(Timer::GetTimerInMins(59.5f), "00:59");
    EXPECT_EQ(Timer::GetTimerInMins(0.0f), "00:00");
    // There is no hours field: the minutes simply grow to a third digit.
    EXPECT_EQ(Timer::GetTimerInMins(6000.0f), "100:00");
}

}  // namespace
