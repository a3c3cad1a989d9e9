/*
 * Runs the tier list, its handler and the map's tier bar against a save record, and checks what
 * that record holds after wins, claims and restarts. No encounter is played: a win goes straight
 * into the handler's encounter-finished method, which counts it towards the current tier and
 * announces a finished one. The tier bar is then called to pay the rewards and move the current
 * tier on. Handler and bar are reached through Instance(), so a launch has to build them before a
 * test uses them.
 */
#include "game/encounters/definitions/encounter_data_type_base.hpp"
#include "game/player_data_test.hpp"
#include "game/progression/tiers/tier_challenge.hpp"
#include "game/progression/tiers/tier_data.hpp"
#include "game/progression/tiers/tier_handler.hpp"
#include "game/progression/tiers/tier_reward.hpp"
#include "game/ui/hud/map/mini_map_tier_bar_handler.hpp"

namespace {

/// The real tier list in a run with the save's managers, the tier handler and a tier bar.
class TiersTest : public PlayerDataTest {
protected:
    // A second call within a test plays a restart of the game. The count is zeroed after the first
    // frame, so announcements made while starting up are left out of it.
    void LaunchTiers() {
        Launch();
        Build([this] {
            auto& handler = SceneObject::Create("TierHandler").Add<TierHandler>();
            handler.tierSystemDataBase = assets::LoadFirst<TierSystemDataBase>();
            SceneObject::Create("TierBar").Add<MiniMapTierBarHandler>();
            Keep(TierHandler::OnTierFinished.Subscribe([this] { ++finishes; }));
        });
        Step();
        finishes = 0;
    }

    static TierHandler& Tiers() { return *TierHandler::Instance(); }
    static const TierDataInfo& Tier(int index) { return *assets::LoadFirst<TierSystemDataBase>()->tiersDatas[index]; }
    // Hands over the encounter asset that the challenge names by path. The current tier isn't
    // looked at here, so a win for another tier can be reported too.
    static void Win(const TierChallengeBase& challenge) {
        Tiers().EncounterGamePlayManager_OnEncounterFinished(
            assets::Load<EncounterDataTypeBase>(challenge.GetDataTypeBaseType()->Path()));
    }
    static void WinAll(int tier) {
        for (const auto& challenge : Tier(tier).GetTierChallenges()) Win(*challenge);
    }

    int finishes = 0;
};

TEST_F(TiersTest, FourTiersOfThreeToFiveChallengesEachNamingAnEncounterOfItsOwnTier) {
    LaunchTiers();
    ASSERT_EQ(assets::LoadFirst<TierSystemDataBase>()->tiersDatas.Count(), 4);
    int cars = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_THAT(Tier(i).GetTierChallenges().Count(), testing::AllOf(testing::Ge(3), testing::Le(5)));
        for (const auto& challenge : Tier(i).GetTierChallenges()) {
            const auto encounter = assets::Load<EncounterDataTypeBase>(challenge->GetDataTypeBaseType()->Path());
            // List indices start at 0 and an encounter's tier at 1: the challenges of entry 0 must
            // name encounters of tier 1.
            EXPECT_EQ(encounter->tier, i + 1) << challenge->GetName();
        }
        for (const auto& reward : Tier(i).GetTierRewardBases())
            cars += dynamic_cast<TierCarReward*>(reward.Get()) ? 1 : 0;
    }
    EXPECT_EQ(cars, 2);
    EXPECT_EQ(Record().tierDataBase.Count(), 4);
    EXPECT_EQ(Record().tierDataBase[0]->tierChallenges.Count(), Tier(0).GetTierChallenges().Count());
}

TEST_F(TiersTest, OnlyTheCurrentTiersWinsCountAndAFinishedTierIsAnnouncedAtEachCheck) {
    LaunchTiers();
    WinAll(1);  // A later tier's encounters, won first.
    EXPECT_EQ(finishes, 0);
    const auto& challenges = Tier(0).GetTierChallenges();
    // Stops one short of the end: with four challenges it wins 0, 1 and 2, so that the last win
    // alone finishes the tier.
    for (int i = 0; i + 1 < challenges.Count(); ++i) Win(*challenges[i]);
    EXPECT_EQ(finishes, 0);
    Win(*challenges.Last());
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(Record().tierDataBase[0]->isThisTierFinished);
    // Three more checks take the count from 1 to 4, because a finished tier is announced again as
    // long as it stays the current one.
    for (int i = 0; i < 3; ++i) Tiers().CheckCurrentTierChallenges();
    EXPECT_EQ(finishes, 4);

    MiniMapTierBarHandler::Instance()->TierFinished();
    MiniMapTierBarHandler::Instance()->OnPlayerClickRewardButton();
    EXPECT_EQ(Record().currentIndexPlayerTier, 1);
    // The second tier's encounters, won before it was reached, are still to win.
    for (const auto& entry : Record().tierDataBase[1]->tierChallenges) EXPECT_FALSE(entry->isThisChallengeFinished);
}

TEST_F(TiersTest, ATiersRewardsArePaidOnceAndStoredWithTheirFlagAlsoWhenKilledStraightAfter) {
    LaunchTiers();
    WinAll(0);
    // Read after the wins, so the differences below hold just what the tier's rewards pay.
    const int coins = Balance("Coins");
    const int gems = Balance("Gems");
    MiniMapTierBarHandler::Instance()->TierFinished();
    MiniMapTierBarHandler::Instance()->TierFinished();  // A second call finds it rewarded.
    EXPECT_EQ(Balance("Coins"), coins + 1500);
    EXPECT_EQ(Balance("Gems"), gems + 10);

    // No save is asked for before this relaunch, so the payment itself must have stored both the
    // coins and the flag.
    LaunchTiers();  // Killed before the reveal was closed: the bar moves on at once.
    EXPECT_TRUE(Record().tierDataBase[0]->isThisTierRewardGiven);
    EXPECT_EQ(Record().currentIndexPlayerTier, 1);
    EXPECT_EQ(Balance("Coins"), coins + 1500);
    MiniMapTierBarHandler::Instance()->TierFinished();
    EXPECT_EQ(Balance("Coins"), coins + 1500);
}

TEST_F(TiersTest, ACarAlreadyOwnedKeepsItsPlaceAndARewardUnknownToTheSaveGetsAnEntry) {
    LaunchTiers();
    const auto breakwater = assets::Load<TierCarReward>("progression/tiers/rewards/tier2_car_breakwater");
    // The car is granted before the counts are read. The claim then finds it owned and still
    // reports success, but must change neither the number of cars nor the car's index.
    SaveDataManager::GrantCar(breakwater->carToReward->carIDgUID);
    const int owned = Record().numberOfOwnedCars;
    const int index = Car("Breakwater").indexWhenCarIsOwned;
    // Claimed while tier 1 is current, whose record has no entry for it.
    int successes = 0;
    breakwater->ClaimTierReward([&](const RewardSuccess&) { ++successes; }, {});
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(breakwater->IsClaimed());
    EXPECT_EQ(Record().numberOfOwnedCars, owned);
    EXPECT_EQ(Car("Breakwater").indexWhenCarIsOwned, index);
    EXPECT_TRUE(Record().tierDataBase[0]->tierRewards.Last()->isRewardGiven);
    // The new entry goes to the end of the current tier's record, which is why it is looked up in
    // record 0 although the reward's path names tier 2.
    EXPECT_EQ(Record().tierDataBase[0]->tierRewards.Last()->guid, breakwater->GetGUID());

    // A reward that reports itself claimed is not paid again.
    const auto cash = assets::Load<TierCashReward>("progression/tiers/rewards/tier1_coins_1500");
    const int coins = Balance("Coins");
    int failures = 0;
    // The first claim pays 1500 and the second pays nothing but calls the failure handler, which
    // gives 1500 coins and one failure for two claims.
    for (int i = 0; i < 2; ++i) cash->ClaimTierReward({}, [&](const RewardFail&) { ++failures; });
    EXPECT_EQ(Balance("Coins"), coins + 1500);
    EXPECT_EQ(failures, 1);
}

// The valid indices are 0 to 3, so the saved 9 is brought down to 3. The record has to hold the 9
// before the handler is built, hence a launch of its own in place of LaunchTiers.
TEST_F(TiersTest, ASavedTierPastTheListPlaysOnAtTheLast) {
    LaunchWith(R"({"currentIndexPlayerTier": 9})");
    Build([] {
        SceneObject::Create("TierHandler").Add<TierHandler>().tierSystemDataBase =
            assets::LoadFirst<TierSystemDataBase>();
    });
    Step();
    EXPECT_EQ(Record().currentIndexPlayerTier, 3);
    EXPECT_EQ(Tiers().GetCurrentTier().Get(), &Tier(3));
    EXPECT_FALSE(Tiers().FinishedAllTiers());
    // At the last index there is nothing to step to: 3 stays 3, as 4 would lie past the list.
    Tiers().NextTier();
    EXPECT_EQ(Record().currentIndexPlayerTier, 3);
}

}  // namespace
