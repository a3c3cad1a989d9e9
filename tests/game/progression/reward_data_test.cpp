/*
 * Checks the reward tables as data, without menus: level rewards, the daily calendar, weekly
 * challenges and achievement conditions. A second Launch in a test plays the part of a restart on
 * the same save, so tables made in code are made again with the same ids to find their stored
 * state. Events and claims are driven directly, and the results are read from the balance, the car
 * records and the stored entries.
 */
#include "game/player_data_test.hpp"
#include "game/progression/achievements/achievement.hpp"
#include "game/progression/daily/daily_reward_data_holder.hpp"
#include "game/progression/reputation/level_up_reward.hpp"
#include "game/progression/reputation/levels_reward.hpp"
#include "game/progression/weekly/weekly_challenges_data_holder.hpp"

namespace {

using RewardDataTest = PlayerDataTest;

TEST_F(RewardDataTest, ALevelPaysOnceAlsoWhenTheGameIsKilledStraightAfter) {
    // The second run asks for level 3 again on the same save. A level paid twice would leave 600
    // coins instead of 300.
    for (int run = 0; run < 2; ++run) {
        Launch();
        const auto table = assets::LoadFirst<LevelsRewardScriptableObject>();
        ASSERT_EQ(table->levelsElements.Count(), 51);
        EXPECT_EQ(table->levelsElements[2]->expCap, 300);
        table->AddRewardsToPlayer(3);
        EXPECT_EQ(Balance("Coins"), 300);
        EXPECT_TRUE(Car("Halyard").isPurchased);
        EXPECT_EQ(Record().numberOfOwnedCars, 2);
    }
}

TEST_F(RewardDataTest, TheGeneratorReplacesOnlyTheCoinsALevelPaidLast) {
    Launch();
    auto& table = assets::Create<LevelsRewardScriptableObject>();
    for (int level = 0; level <= 3; ++level) table.levelsElements.AddNew();
    const auto coins = [](int amount) {
        auto& reward = assets::Create<CashLevelUpReward>();
        reward.SetCash(amount);
        return Ref<LevelUpReward>(reward);
    };
    const Ref<LevelUpReward> bonus = coins(50);
    table.levelsElements[2]->listOfRewards = {bonus, coins(70)};

    // Level 2 gets 2 x 100 = 200 coins and level 3 gets 300. In level 2 the new amount takes the
    // place of the 70, the last cash reward, and the bonus of 50 before it stays the same object.
    table.RenameElementsInList(3, 50, 1.0f, 100);
    const auto paid = [&](int level) {
        List<int> amounts;
        for (const auto& reward : table.levelsElements[level]->listOfRewards) {
            // The cast is used without a check, so the helper suits lists that hold nothing but
            // cash.
            amounts.Add(reward.As<CashLevelUpReward>()->cashToReward);
        }
        return amounts;
    };
    EXPECT_EQ(paid(2), (List<int>{50, 200}));
    EXPECT_EQ(paid(3), (List<int>{300}));
    EXPECT_EQ(table.levelsElements[2]->listOfRewards.First(), bonus);
}

/// Coins, a body part and a car.
DailyRewardDataHolder& MakeCalendar() {
    const auto car = assets::Load<CarDataScriptableObject>("cars/stevedore/car");
    auto& cash = assets::Create<CashDailyReward>("Day 1");
    auto& part = assets::Create<CarPartsDailyRewards>("Day 2");
    auto& pickup = assets::Create<CarsDailyRewards>("Day 10");
    cash.cashValue = 250;
    part.carName = pickup.giftedCar = car;
    part.partsIDName = "Spoiler_Wing";

    auto& calendar = assets::Create<DailyRewardDataHolder>();
    // Listed out of order, so that sorting has work to do. The days must be compared as numbers:
    // as text, "Day 10" would come before "Day 2", while the test below expects it last, at index
    // 2.
    calendar.rewards = {pickup, cash, part};
    // The path is the same after a new launch, so a guid made from it finds the stored state
    // again.
    for (const auto& reward : calendar.rewards) reward->guid = reward->Path();
    calendar.SortTheRewardsList();
    calendar.OnLoaded();
    calendar.InitData();
    return calendar;
}

TEST_F(RewardDataTest, DailyRewardsAreStoredWithTheirPayment) {
    Launch();
    DailyRewardDataHolder& calendar = MakeCalendar();
    // Index 3 lies one past the three rewards, which gives the error; the car at index 2 can be
    // claimed afterwards all the same.
    calendar.UnlockReward(1);
    calendar.UnlockReward(3);
    ExpectError("The DailyReward Indexs is not Found");
    int answers = 0;
    for (const char* day : {"Day 10", "Day 1"}) calendar.ClaimReward(day, [&](const auto&) { ++answers; }, {});
    // Two claims are made and both turn out stored below, but the callback is heard once.
    EXPECT_EQ(answers, 1);

    Launch();
    DailyRewardDataHolder& later = MakeCalendar();
    later.UnlockReward(0);
    EXPECT_TRUE(later.rewards[0]->IsClaimed() && later.rewards[2]->IsClaimed());
    // Unlocking index 0 does not reach Day 2. It is ready because the earlier launch had stored it
    // so.
    EXPECT_EQ(later.rewards[1]->GetState(), DailyRewardState::ready);
    EXPECT_EQ(Balance("Coins"), 250);
    EXPECT_TRUE(Car("Stevedore").isPurchased);

    later.ClaimReward("Day 2", {}, {});
    const auto& parts = Car("Stevedore").carBodyCustomizeData.allParts;
    EXPECT_TRUE(parts.FindBy(&CarPartCustomizeDataDataInfoSaveData::partName, "Spoiler_Wing")->isThisPartPurchased);
}

/// Six challenges to win three races.
WeeklyChallengesDataHolder& MakePool() {
    auto& pool = assets::Create<WeeklyChallengesDataHolder>();
    for (int i = 0; i < 6; ++i) {
        auto& challenge = assets::Create<WeeklyRaceChallenge>();
        // Fixed ids from "0" to "5" let a pool made after a restart match the challenges in the
        // save.
        challenge.guid = std::to_string(i);
        challenge.challengeCompleatValue = 3;
        pool.challngesList.Add(challenge);
    }
    return pool;
}

// Follows the menu's order: the week's list is chosen first, locked challenges are started, and
// after that they listen for wins and are checked.
void VisitMenu(WeeklyChallengesDataHolder& pool) {
    pool.InitData();
    for (const auto& challenge : pool.thisWeekList) {
        if (challenge->GetState() == WeeklyChallengeState::locked) pool.InProgress(challenge->guid);
        challenge->Initiation();
        challenge->CheckChallenge();
    }
}

void WinRaces(int count) {
    // The element is there as the sender the event needs; the challenges go by the delta of 1.
    auto& element = SceneObject::Create("Statistics").Add<RaceStatisticsElement>();
    for (int i = 0; i < count; ++i) RaceStatisticsElement::OnStatisticsUpdated.Raise(element, 1);
}

TEST_F(RewardDataTest, WeeklyChallengesCountEachWinOnceAndOnlyInTheirWeek) {
    Launch();
    VisitMenu(MakePool());
    WinRaces(1);
    SaveDataManager::Save();

    Launch();
    WeeklyChallengesDataHolder& pool = MakePool();
    VisitMenu(pool);
    // A second visit must not make the challenges listen twice. One win from each launch gives 1 +
    // 1 = 2; counted double, the value would already be 3.
    VisitMenu(pool);
    WinRaces(1);
    ASSERT_EQ(pool.thisWeekList.Count(), 4);
    EXPECT_EQ(pool.thisWeekList[3]->GetCurruntValue(), 2);

    // A new week takes four challenges off the pool of six, which leaves two. The five wins fill
    // these up to their goal of 3 and no further, while last week's entry keeps its 2.
    Record().weeklySaveData.ReadyToRefreshChallenges = true;
    VisitMenu(pool);
    WinRaces(5);
    VisitMenu(pool);
    EXPECT_EQ(Record().weeklySaveData.challangeWeeklyRewards[0]->currnetValue, 2);
    ASSERT_EQ(pool.thisWeekList.Count(), 2);

    auto& prize = assets::Create<WeeklyPrizeChallnge>();
    for (const auto& challenge : pool.thisWeekList) {
        EXPECT_EQ(challenge->GetCurruntValue(), 3);
        EXPECT_EQ(challenge->GetState(), WeeklyChallengeState::ready);
        // The prize is still locked before each claim and becomes ready once the last challenge of
        // the week has been claimed.
        EXPECT_EQ(prize.GetState(), WeeklyChallengeState::locked);
        pool.ClaimReward(challenge->guid, {}, {});
        prize.CheckChallenge();
    }
    EXPECT_EQ(prize.GetState(), WeeklyChallengeState::ready);
}

// Stands in for both the save and the social side, keeping the progress reported to it. The
// overrides are private, so they are reached through the two interfaces. It hands out one shared
// entry whatever achievement asks, which suits a single achievement, and the report's callback is
// left uncalled.
class FakeAchievementStore final : public Object, public IAchievementsDataHandler, public ISocialHandler {
public:
    std::vector<float> reports;

private:
    void SaveAchievement(AchievementSO&) override {}
    void SaveAllAchievements() override {}
    Shared<AchievementEntry> LoadAchievementData(const AchievementSO&) override { return entry; }
    void ReportProgress(const std::string&, float progress, std::function<void(bool)>) override {
        reports.push_back(progress);
    }

    Shared<AchievementEntry> entry = Shared<AchievementEntry>::Make();
};

TEST_F(RewardDataTest, AnAchievementJumpsToFullWhenItsConditionHolds) {
    FakeAchievementStore store;
    auto& achievement = assets::Create<AchievementSO>();
    achievement.Setup(store, store);
    achievement.social = true;
    achievement.Type = AchievementSO::AchievementType::Progress;
    achievement.MaxValue = 5.0f;
    achievement.conditionValue = 3;
    // The 2 does nothing, the 3 meets the condition and is reported as the full 5, and the 4
    // brings no second report.
    for (const float value : {2.0f, 3.0f, 4.0f}) {
        achievement.HandleAchievementCondition(value, {});
        EXPECT_EQ(achievement.IsComplete(), value >= 3.0f);
    }
    EXPECT_THAT(store.reports, testing::ElementsAre(5.0f));
}

}  // namespace
