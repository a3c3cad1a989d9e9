/*
 * Moves the wall clock and checks how the daily and weekly rules turn stored time stamps into a
 * gift index, a week number and refresh flags. The daily rule steps the index, the manager makes
 * the rewards up to it ready, and a claim pays and marks the day. Every launch within one test
 * goes on from the same save, so a new launch right after a claim shows whether that claim was
 * stored. The clock has to be set before the launch or the check that reads it.
 */
#include "engine/time/wall_clock.hpp"
#include "game/player_data_test.hpp"
#include "game/progression/daily/daily_reward_data_holder.hpp"
#include "game/progression/daily/daily_reward_manager.hpp"
#include "game/progression/dates/date_handler.hpp"

#include <map>

namespace {

constexpr int64_t kHour = 60 * 60;
constexpr int64_t kDay = 24 * kHour;

class CalendarTest : public PlayerDataTest {
protected:
    /// The main menu's daily objects, as its builder makes them, up to the end of their first frame.
    DailyRewardManager& OpenMenu() {
        DailyRewardManager* manager = nullptr;
        // The data holder is set inside the builder, so that the manager has its rewards when the
        // Step below runs its first frame.
        Build([&] {
            SceneObject& logic = SceneObject::Create("DailyRewards");
            logic.Add<MonthlyDateHandler>();
            manager = &logic.Add<DailyRewardManager>();
            manager->dataHolder = assets::LoadFirst<DailyRewardDataHolder>();
        });
        Step();
        return *manager;
    }

    /// A run that begins at that moment.
    void LaunchAt(int64_t unixSeconds) {
        // Launch takes its start time from the settings, so the clock is written first.
        settings.clock = unixSeconds;
        Launch();
    }

    static DailyRewardSaveData& Daily() { return Record().m_dailyRewarddata; }
};

// However long the absence, one check gives at most one step: 24 hours, 47 hours and ten days all
// move the index from 4 to 5. A stamp that lies in the future gives no step, and one that cannot
// be read as a number counts as due.
TEST_F(CalendarTest, TheDailyRuleStepsOnceAWholeDayHasPassedSinceItsLastStep) {
    struct Case {
        const char* story;
        int64_t sinceLastStep;  ///< Seconds; negative when the clock was set back.
        std::string stamp;      ///< Instead of the moment, when given.
        int steps;
    };
    const Case cases[] = {
        {"a minute short of a day", kDay - 60, {}, 0},
        {"a whole day", kDay, {}, 1},
        {"47 hours", 2 * kDay - kHour, {}, 1},
        {"ten days away", 10 * kDay, {}, 1},
        {"a clock set back by an hour", -kHour, {}, 0},
        {"a clock set back by three days", -3 * kDay, {}, 0},
        {"a stamp that is no number", 0, "yesterday", 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.story);
        LaunchAt(kStartClock);
        // The stamps go in after the launch has loaded the save and before the rule is spawned,
        // whose first frame may already read them.
        Daily().dailyRewardInitTimeStamp = std::to_string(kStartClock - 30 * kDay);
        Daily().dailyRewardTimeStamp =
            each.stamp.empty() ? std::to_string(kStartClock - each.sinceLastStep) : each.stamp;
        Daily().giftIndex = 4;
        auto& rule = Spawn<MonthlyDateHandler>();
        Step();
        rule.CheckCurruntDate();
        EXPECT_EQ(Daily().giftIndex, 4 + each.steps);
        // The next step is due a day after this check, not a day after the old stamp.
        if (each.steps == 1) {
            EXPECT_EQ(Daily().dailyRewardTimeStamp, std::to_string(WallClock::UnixSeconds()));
        }
        // A second check at the same moment finds the fresh stamp and adds nothing.
        rule.CheckCurruntDate();
        EXPECT_EQ(Daily().giftIndex, 4 + each.steps);
    }
}

TEST_F(CalendarTest, TheWeekTurnsEverySevenDaysFromItsFirstStartOnceThePanelHasBeenSeen) {
    LaunchAt(kStartClock);
    // DaysToAdd moves the turn forward: the week is (days since the start + 3) / 7, rounded down.
    // Day 3 gives 6 / 7 = 0, day 4 gives 7 / 7 = 1, day 11 gives 14 / 7 = 2 and day 25 gives 28 /
    // 7 = 4.
    auto& week = Spawn<WeeklyDateHandler>([](WeeklyDateHandler& rule) { rule.DaysToAdd = 3; });
    Step();
    WeeklySaveData& saved = Record().weeklySaveData;
    EXPECT_EQ(saved.weeklyRewardInitTimeStamp, std::to_string(kStartClock));
    EXPECT_EQ(Daily().dailyRewardInitTimeStamp, std::to_string(kStartClock));
    // Cleared by hand, so that a flag found set later must come from a later check.
    saved.ReadyToRefreshPrize = saved.ReadyToRefreshChallenges = false;

    // Unseen, the weeks do not count however old the stamp is.
    WallClock::Set(kStartClock + 40 * kDay);
    week.CheckForThisWeek();
    EXPECT_EQ(saved.currentWeek, 0);
    EXPECT_FALSE(saved.ReadyToRefreshChallenges);

    // This flag stands for the panel not having been seen; from here on the weeks count.
    saved.firstTime = false;
    // The visit on day 2 comes after the one on day 11: with the clock set back, the week stays at
    // 2. From there day 25 goes up by two weeks in a single check.
    const std::pair<int64_t, int> visits[] = {{3 * kDay, 0},  {4 * kDay, 1}, {10 * kDay, 1},
                                              {11 * kDay, 2}, {2 * kDay, 2}, {25 * kDay, 4}};
    for (const auto& [elapsed, weekNumber] : visits) {
        saved.ReadyToRefreshPrize = saved.ReadyToRefreshChallenges = false;
        const int before = saved.currentWeek;
        WallClock::Set(kStartClock + elapsed);
        week.CheckForThisWeek();
        EXPECT_EQ(saved.currentWeek, weekNumber) << elapsed / kDay << " days";
        // The flags rise when the week number grows, and stay down on a visit within the same
        // week.
        EXPECT_EQ(saved.ReadyToRefreshPrize, weekNumber > before);
        EXPECT_EQ(saved.ReadyToRefreshChallenges, weekNumber > before);
    }
}

TEST_F(CalendarTest, TenWeeksOfVisitsPayEveryDayOnceAndThenRunOut) {
    // Daily visits, some twice a day, a week away, a clock set back, and kills straight after claiming.
    std::vector<int64_t> visits;
    int64_t now = kStartClock;
    for (int day = 0; day < 70; ++day) {
        // The gap between days is 24, 25 or 26 hours, so the first visit of each day is due for a
        // step, while the extra visit two hours later is not. The week away on day 20 still gives
        // one step.
        now += kDay + (day % 3) * kHour;
        if (day == 20) now += 7 * kDay;
        visits.push_back(now);
        if (day % 5 == 0) visits.push_back(now + 2 * kHour);
        if (day == 40) visits.push_back(now - 2 * kDay);
    }

    std::map<std::string, int> paid;
    int expectedCoins = 0;
    int expectedGems = 0;
    for (const int64_t visit : visits) {
        LaunchAt(visit);
        // The opening balances can be read once a launch has loaded them, and must be read before
        // the first claim; 0 marks them as not read yet.
        if (expectedCoins == 0) {
            expectedCoins = Balance("Coins");
            expectedGems = Balance("Gems");
        }
        DailyRewardManager& manager = OpenMenu();
        for (const auto& reward : manager.dataHolder->rewards) {
            if (reward->GetState() != DailyRewardState::ready) continue;
            ++paid[reward->guid];
            // Coins and gems are added up from the rewards' own figures. A car or a part matches
            // neither cast and leaves both sums alone.
            if (const auto* cash = dynamic_cast<const CashDailyReward*>(reward.Get())) expectedCoins += cash->cashValue;
            if (const auto* gems = dynamic_cast<const GemsDailyRewards*>(reward.Get())) expectedGems += gems->gemsValue;
            manager.ClaimDailyReward(*reward);
            EXPECT_TRUE(reward->IsClaimed()) << reward->Path();
        }
    }
    ExpectError("The DailyReward Indexs is not Found");

    LaunchAt(now + kDay);
    const DailyRewardManager& manager = OpenMenu();
    ExpectError("The DailyReward Indexs is not Found");
    // Seventy days of visits are far more than the 28 rewards, so the index has run past the end,
    // and still no reward was paid twice.
    EXPECT_EQ(paid.size(), 28u);
    for (const auto& [guid, times] : paid) EXPECT_EQ(times, 1) << guid;
    for (const auto& reward : manager.dataHolder->rewards) EXPECT_TRUE(reward->IsClaimed()) << reward->Path();
    EXPECT_EQ(Balance("Coins"), expectedCoins);
    EXPECT_EQ(Balance("Gems"), expectedGems);
    EXPECT_TRUE(Car("Stevedore").isPurchased);
}

TEST_F(CalendarTest, ADayPastTheLastRewardIsReportedOnceWithTheFieldThatHeldIt) {
    LaunchAt(kStartClock);
    Daily().giftIndex = DailyRewardSaveData::kMaxGiftIndex;
    // Counted after the launch, so that the difference holds just the errors of opening the menu.
    const int errorsBefore = Log::ErrorCount();
    const DailyRewardManager& manager = OpenMenu();
    EXPECT_EQ(Log::ErrorCount() - errorsBefore, 1);
    ExpectError("The DailyReward Indexs is not Found");
    EXPECT_TRUE(Logged("giftIndex") && Logged(std::to_string(DailyRewardSaveData::kMaxGiftIndex)));
    // An index beyond the list is reported, yet it still makes the whole calendar ready.
    for (const auto& reward : manager.dataHolder->rewards)
        EXPECT_EQ(reward->GetState(), DailyRewardState::ready) << reward->Path();
}

TEST_F(CalendarTest, AClaimedCarOrPartIsStoredWithItsDayAlsoWhenTheGameIsKilledStraightAfter) {
    LaunchAt(kStartClock);
    DailyRewardManager& manager = OpenMenu();
    // Makes all 28 days ready at once, so that positions 27 and 4, counted from 0, can be claimed
    // without waiting.
    manager.CheckForRewardXDays(28);
    const int ownedBefore = Record().numberOfOwnedCars;
    manager.ClaimDailyReward(27);
    manager.ClaimDailyReward(4);

    LaunchAt(kStartClock + kHour);
    const DailyRewardManager& later = OpenMenu();
    ExpectError("The DailyReward Indexs is not Found");  // Day 29, which the calendar lacks.
    EXPECT_TRUE(later.dataHolder->rewards[27]->IsClaimed());
    EXPECT_TRUE(later.dataHolder->rewards[4]->IsClaimed());
    EXPECT_TRUE(Car("Stevedore").isPurchased);
    EXPECT_EQ(Record().numberOfOwnedCars, ownedBefore + 1);
    const auto& parts = Car("Skerry").carBodyCustomizeData.allParts;
    EXPECT_TRUE(parts.FindBy(&CarPartCustomizeDataDataInfoSaveData::partName, "SideSkirt_Street")->isThisPartPurchased);
}

TEST_F(CalendarTest, AFirstStartMakesDayOneReadyAndReportsItOnce) {
    LaunchAt(kStartClock);
    int reports = 0;
    bool lastReport = false;
    // Subscribed before the menu opens, so that a report from its first frame is counted too.
    const Subscription watching = DailyRewardManager::OnDailyRewardReady.Subscribe([&](bool ready) {
        ++reports;
        lastReport = ready;
    });
    DailyRewardManager& manager = OpenMenu();
    EXPECT_EQ(Daily().giftIndex, 0);
    EXPECT_EQ(manager.dataHolder->rewards[0]->GetState(), DailyRewardState::ready);
    EXPECT_EQ(manager.dataHolder->rewards[1]->GetState(), DailyRewardState::locked);
    EXPECT_EQ(Daily().rewardsTaken.Count(), 28);

    manager.CheckRewardsStateFirstTime();
    EXPECT_EQ(reports, 1);
    manager.ClaimDailyReward(*manager.dataHolder->rewards[0]);
    manager.CheckRewardsStateFirstTime();
    EXPECT_EQ(reports, 1);
    // Unlike the first-time check, this one reports on each call; with day one claimed and day two
    // locked, it reports false.
    manager.CheckRewardsState();
    EXPECT_EQ(reports, 2);
    EXPECT_FALSE(lastReport);
}

}  // namespace
