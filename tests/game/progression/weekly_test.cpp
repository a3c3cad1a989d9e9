/*
 * Plays the weekly challenges over simulated weeks by setting the clock, relaunching the game and
 * opening the menu's weekly objects anew. Progress is raised through the same static statistics
 * events that the challenges listen to, and the manager then turns it into ready and claimed
 * states and payments. The save record is what links one launch to the next, so the tests check it
 * after restarts as well as within a visit. The menu has to be open before progress is reported,
 * because its list supplies the challenges to report for.
 */
#include "engine/time/wall_clock.hpp"
#include "game/player_data_test.hpp"
#include "game/progression/dates/date_handler.hpp"
#include "game/progression/weekly/weekly_challenges_data_holder.hpp"
#include "game/progression/weekly/weekly_prize_data_holder.hpp"
#include "game/progression/weekly/weekly_reward.hpp"
#include "game/progression/weekly/weekly_reward_manager.hpp"

#include <map>

namespace {

constexpr int64_t kDay = 24 * 60 * 60;

class WeeklyTest : public PlayerDataTest {
protected:
    /// The main menu's weekly objects, as its builder makes them, up to the end of their first frame.
    WeeklyRewardManager& OpenMenu() {
        WeeklyRewardManager* manager = nullptr;
        Build([&] {
            SceneObject& logic = SceneObject::Create("WeeklyRewards");
            logic.Add<WeeklyDateHandler>();
            manager = &logic.Add<WeeklyRewardManager>();
            manager->dataHolder = assets::LoadFirst<WeeklyChallengesDataHolder>();
            manager->prizeHolder = assets::LoadFirst<WeeklyPrizeDataHolder>();
        });
        Step();
        // The reference is good while the scene object it sits on lives. After a destroy or a
        // relaunch the menu has to be opened again for a new one.
        return *manager;
    }

    void LaunchAt(int64_t unixSeconds) {
        // Set ahead of the launch, so that the game already starts at the new time.
        settings.clock = unixSeconds;
        Launch();
    }

    /// What a won encounter of the challenge's kind, or coins earned, report.
    template <class Element>
    bool Report(const WeeklyChallengesBase& challenge, int amount) {
        // The cast decides whether this element is the one the challenge counts. If it isn't,
        // nothing is raised and false lets Progress try the next kind.
        if (dynamic_cast<const WeeklyStatisticChallenge<Element>*>(&challenge) == nullptr) return false;
        Element::OnStatisticsUpdated.Raise(Spawn<Element>(), amount);
        return true;
    }
    void Progress(const WeeklyChallengesBase& challenge, int amount) {
        // The chain stops at the first kind that fits, so the amount is raised once. A challenge
        // of a kind not listed here fails the assertion below.
        const bool heard =
            Report<RaceStatisticsElement>(challenge, amount) || Report<DriftStatisticsElement>(challenge, amount) ||
            Report<ChaseStatisticsElement>(challenge, amount) ||
            Report<CheckStatisticsPointElement>(challenge, amount) ||
            Report<CameraStatisticsElement>(challenge, amount) || Report<CoinsStatisticsElements>(challenge, amount);
        ASSERT_TRUE(heard) << challenge.Path();
    }

    static WeeklySaveData& Week() { return Record().weeklySaveData; }
};

// Weeks 0 to 7 bring four challenges and a prize each, and weeks 8 and 9 bring no challenges. That
// makes 8 * 4 + 8 = 40 different guids, each claimed once.
TEST_F(WeeklyTest, TenWeeksPayEachChallengeAndPrizeOnceAndTheMenuOutlivesThePools) {
    std::map<std::string, int> claims;
    int expectedGems = 0;
    int weeksWithPrize = 0;
    int64_t now = kStartClock;
    for (int week = 0; week < 10; ++week) {
        // Monday: the week turns; the player wins everything, then the game is killed.
        LaunchAt(now);
        if (week == 0) {
            // Taken once and then carried through the ten weeks, so gems paid twice or lost in an
            // earlier week still show in the final balance.
            expectedGems = Balance("Gems");
            Week().firstTime = false;  // As the first opening of the panel leaves it.
        }
        WeeklyRewardManager& manager = OpenMenu();
        const auto thisWeek = manager.dataHolder->thisWeekList;
        EXPECT_EQ(thisWeek.Count(), week < 8 ? 4 : 0) << "week " << week;
        for (const auto& challenge : thisWeek) {
            EXPECT_EQ(challenge->GetState(), WeeklyChallengeState::inprogress);
            // The amount is the challenge's whole target, so a single report completes it.
            Progress(*challenge, challenge->challengeCompleatValue);
        }
        SaveDataManager::Save();  // As the end of a drive does.

        // Thursday, a visit of its own: the menu sees what was won and pays it.
        LaunchAt(now + 3 * kDay);
        WeeklyRewardManager& later = OpenMenu();
        later.CheckProgress();
        for (const auto& challenge : later.dataHolder->thisWeekList) {
            ASSERT_EQ(challenge->GetState(), WeeklyChallengeState::ready) << challenge->Path();
            for (const auto& reward : challenge->weeklyReward) {
                // Rewards of other kinds are passed over, since gems are the one balance summed up
                // here.
                if (const auto* gems = dynamic_cast<const WeeklyGemsRewards*>(reward.Get())) {
                    expectedGems += gems->gemsValue;
                }
            }
            ++claims[challenge->guid];
            later.ClaimWeeklyChallengeReward(*challenge);
        }
        // The prize is looked at after the challenges are claimed and progress is checked again. A
        // week with no prize, or one that isn't ready, is skipped.
        later.CheckProgress();
        const Ref<WeeklyChallengesBase> prize = later.finaldayInWeekReward;
        if (prize && prize->GetState() == WeeklyChallengeState::ready) {
            ++weeksWithPrize;
            for (const auto& reward : prize->weeklyReward) {
                if (const auto* gems = dynamic_cast<const WeeklyGemsRewards*>(reward.Get())) {
                    expectedGems += gems->gemsValue;
                }
            }
            ++claims[prize->guid];
            later.ClaimPrize(*prize);
        }
        // A clock set back a week changes nothing.
        LaunchAt(now - 5 * kDay);
        OpenMenu();
        // The clock went from day 3 of this week to five days before its start, eight days back in
        // all, yet the stored week number must not drop.
        EXPECT_EQ(Week().currentWeek, week) << "week " << week;
        // Odd weeks add an hour, so the launches drift: week 9 starts four hours later in the day
        // than week 0, after the extra hours of weeks 1, 3, 5 and 7.
        now += 7 * kDay + (week % 2) * 60 * 60;
    }
    EXPECT_EQ(claims.size(), 32u + 8u);
    for (const auto& [guid, times] : claims) EXPECT_EQ(times, 1) << guid;
    EXPECT_EQ(weeksWithPrize, 8);
    EXPECT_EQ(Balance("Gems"), expectedGems);
    EXPECT_TRUE(Car("Kittiwake").isPurchased) << "the second week's prize";
}

TEST_F(WeeklyTest, EachVisitOfTheMenuCountsAWinOnce) {
    LaunchAt(kStartClock);
    WeeklyRewardManager* manager = &OpenMenu();
    for (int visit = 0; visit < 3; ++visit) {
        // Destroying the owner closes the menu, and the pointer must be replaced before its next
        // use.
        Destroy(manager->Owner());
        Step();
        manager = &OpenMenu();
    }
    const Ref<WeeklyChallengesBase> first = manager->dataHolder->thisWeekList[0];
    Progress(*first, 1);
    // Four menus have been opened by now. A value above 1 would mean that the one win was counted
    // more than once.
    EXPECT_EQ(first->GetCurruntValue(), 1);
}

TEST_F(WeeklyTest, AClaimIsStoredWithItsPaymentAlsoWhenTheGameIsKilledStraightAfter) {
    LaunchAt(kStartClock);
    Week().firstTime = false;
    WeeklyRewardManager& manager = OpenMenu();
    const Ref<WeeklyChallengesBase> first = manager.dataHolder->thisWeekList[0];
    Progress(*first, first->challengeCompleatValue);
    manager.CheckProgress();
    const int coins = Balance("Coins");
    manager.ClaimWeeklyChallengeReward(*first);
    const int paid = Balance("Coins");
    EXPECT_GT(paid, coins);

    // A minute later is still the same week, so entry 0 is the same challenge. Nothing was saved
    // by hand after the claim, so its state and its coins must have been stored by the claim.
    LaunchAt(kStartClock + 60);
    WeeklyRewardManager& later = OpenMenu();
    EXPECT_EQ(Balance("Coins"), paid);
    EXPECT_EQ(later.dataHolder->thisWeekList[0]->GetState(), WeeklyChallengeState::claimed);
}

}  // namespace
