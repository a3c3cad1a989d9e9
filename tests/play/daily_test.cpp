/*
 * Plays the daily rewards panel from the main menu, with a stored save and a set clock deciding
 * which days are ready. The save has to be written before the game is launched, after which taps
 * on the panel claim days and reveals are closed one by one. Results are read from the screen, the
 * player's balances and the save data, and at the end from the analytics events in the data
 * folder.
 */
#include "game/core/resources/player_data_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "play_support/play_test.hpp"
#include "play_support/stored_save.hpp"
#include "support/online_files.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

constexpr int64_t kDay = 24 * 60 * 60;
constexpr float kSettle = 1.5f;      ///< Seconds for the panel to slide in.
constexpr float kRevealTime = 3.0f;  ///< Seconds for a reveal to reach its continue button.

class DailyTest : public PlayTest {
protected:
    /// A player who has driven before, whose first `days` days are reached and not yet claimed.
    void LaunchOnDay(int days) {
        // For 3 days the index is 2, the last stamp is the start clock and the first lies two days
        // before it. The leading comma joins the text to the fields of a larger JSON object, and
        // doubled braces come out as single ones.
        const std::string reached = fmt::format(
            R"(,"m_dailyRewarddata":{{"giftIndex":{},"dailyRewardTimeStamp":"{}","dailyRewardInitTimeStamp":"{}"}})",
            days - 1, kStartClock, kStartClock - (days - 1) * kDay);
        StoreSave(dataFolder, ReturningPlayerSave(1000, 0, 0, reached));
        Launch();
        OpenDaily();
    }

    void OpenDaily() {
        ASSERT_TRUE(AwaitScene("MainMenu"));
        TapWhenReady("Start");
        TapWhenReady("Daily");
        game->Run(kSettle);
    }

    void Continue() {
        TapWhenReady("Continue", kRevealTime * 2.0f);
        game->Run(0.5f);
    }

    static int Balance(const char* id) { return PlayerResourcesController::GetResourcesValueByID(id); }
    static DailyRewardState Day(int day) {
        // Days are counted from 1 and the list from 0, so day 28 is entry 27.
        return SaveDataManager::SaveData().m_dailyRewarddata.rewardsTaken[day - 1]->currentRewardState;
    }
    bool OnScreen(std::string_view text) const { return game->ReadScreen().Shows(text); }
};

TEST_F(DailyTest, CollectingClaimsEachReadyDayInTurnBehindItsRevealAndACrashKeepsThem) {
    LaunchOnDay(3);
    TapWhenReady("Collect");
    game->Run(kRevealTime);
    EXPECT_TRUE(OnScreen("250")) << "day 1's coins are revealed";
    EXPECT_EQ(Day(1), DailyRewardState::Collected);
    // One tap on the collect button claims all three days, but each later one only after the
    // reveal before it is closed.
    EXPECT_EQ(Day(2), DailyRewardState::ready) << "the next day waits for the reveal to be closed";
    Continue();
    game->Run(kRevealTime);
    EXPECT_EQ(Day(2), DailyRewardState::Collected);
    Continue();
    game->Run(kRevealTime);
    Continue();
    EXPECT_EQ(Day(3), DailyRewardState::Collected);
    // Day 1 pays 250 coins, day 2 two tickets and day 3 400 coins, on top of the 1000 in the save.
    EXPECT_EQ(Balance("Coins"), 1000 + 250 + 400);
    EXPECT_EQ(Balance("Tickets"), 2);
    EXPECT_FALSE(game->ReadScreen().HasButton("Collect")) << "nothing is left to collect";

    // Tapping a claimed day again pays nothing.
    TapWhenReady("Day1");
    // Waits as long as a reveal needs to show its button, so that a missing button means that no
    // reveal came.
    game->Run(kRevealTime);
    EXPECT_FALSE(game->ReadScreen().HasButton("Continue"));
    EXPECT_EQ(Balance("Coins"), 1650);

    KillAndLaunch();
    OpenDaily();
    EXPECT_EQ(Balance("Coins"), 1650);
    EXPECT_EQ(Day(3), DailyRewardState::Collected);
    EXPECT_EQ(Day(4), DailyRewardState::locked) << "the day has not turned yet";
}

TEST_F(DailyTest, ADayThatTurnsWhileTheMenuIsOpenIsReadyWhenThePanelIsOpenedAgain) {
    LaunchOnDay(1);
    TapWhenReady("Day1");
    game->Run(kRevealTime);
    Continue();
    TapWhenReady("CloseDaily");
    game->Run(kSettle);

    // A minute past one full day after the start clock, with the game still running.
    game->SetClock(kStartClock + kDay + 60);
    TapWhenReady("Daily");
    game->Run(kSettle);
    EXPECT_EQ(Day(2), DailyRewardState::ready);
    // Read after the refill and before the tap, so that the difference is the reward alone.
    const int tickets = Balance("Tickets");  // The new day has refilled them too.
    TapWhenReady("Day2");
    game->Run(kRevealTime);
    EXPECT_TRUE(OnScreen("TICKETS"));
    Continue();
    EXPECT_EQ(Balance("Tickets"), tickets + 2);
}

TEST_F(DailyTest, TheTwentyEighthDayGivesItsCarBehindItsRevealAndReportsIt) {
    LaunchOnDay(28);
    EXPECT_TRUE(OnScreen("STEVEDORE")) << "the day names its car before it is claimed";
    EXPECT_TRUE(OnScreen("KIT PART")) << "and a kit part's day says what it is";
    TapWhenReady("Day28");
    game->Run(kRevealTime);
    game->Shot(testing::TempDir() + "daily_car_reveal.png");
    Continue();
    EXPECT_EQ(Day(28), DailyRewardState::Collected);
    EXPECT_TRUE(SaveDataManager::SaveData().cars.FindBy(&CarData::carName, "Stevedore")->isPurchased);
    // Ends the game before its events are read from the data folder; nothing after this may use
    // it.
    game.reset();
    // The event counts days from 0, so day 28 is reported as 27. Other events may be there as
    // well.
    EXPECT_THAT(AnalyticsEvents(dataFolder, "design"),
                testing::IsSupersetOf({"Daily Rewards Claimed : Day 27: Level 1", "Car Unlocked :Stevedore"}));
}

}  // namespace
