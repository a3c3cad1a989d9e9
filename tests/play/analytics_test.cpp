/*
 * Plays the whole game by tapping its buttons and then reads the analytics events it stored. A
 * save is written before the launch that loads it, the taps follow the screens in the order in
 * which they open, and the game is closed before the events are read. The expected texts are
 * compared whole, spelling and spacing included, so a changed event text needs the same change
 * here. The matchers allow further events and any order.
 */
#include "engine/assets/data_asset.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/encounters/definitions/encounter_kinds.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/progression/reputation/levels_reward.hpp"
#include "game/progression/tiers/tier_handler.hpp"
#include "game/progression/tiers/tier_save_data.hpp"
#include "game/progression/weekly/weekly_challenges_data_holder.hpp"
#include "game/progression/weekly/weekly_reward_manager.hpp"
#include "play_support/driving_test.hpp"
#include "play_support/stored_save.hpp"
#include "support/online_files.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using testing::IsSupersetOf;

// Seconds that the game runs on after a tap, so that a screen can open or close before the next
// one.
constexpr float kSettle = 1.5f;

class AnalyticsTest : public PlayTest {
protected:
    /// A player who has driven before, with coins to spend and the first daily reward waiting.
    void LaunchWithPurse() {
        // The save has to be in the data folder before the launch.
        StoreSave(dataFolder, ReturningPlayerSave(100000));
        Launch();
        // A failed ASSERT leaves this helper but not the test that called it, which goes on to its
        // first tap.
        ASSERT_TRUE(AwaitScene("MainMenu"));
        TapWhenReady("Start");
    }

    void Tap(std::string_view button, float settle = kSettle) {
        TapWhenReady(button);
        game->Run(settle);
    }
};

TEST_F(AnalyticsTest, TheMenusRewardsAndGarageReportWhatThePlayerDid) {
    LaunchWithPurse();
    Tap("Daily");
    // The button counts days from 1 but the event from 0, hence "Day 0" below.
    Tap("Day1", 3.0f);
    Tap("Continue");
    Tap("CloseDaily");
    Tap("Weekly");
    Tap("CloseWeekly");
    Tap("Settings");
    Tap("Home");
    Tap("Garage");
    Tap("Tune");
    // Buying acts on what was selected just before, here and for the part and the paint below, so
    // each pair of taps must stay together.
    Tap("TURBO");
    Tap("BuyUpgrade");
    Tap("BodyTab");
    Tap("Spoiler");
    Tap("Spoiler_Lip");
    Tap("BuyPart");
    Tap("PaintTab");
    Tap("Chalk");
    Tap("BuyPaint");
    game.reset();

    EXPECT_THAT(AnalyticsEvents(dataFolder, "design"),
                IsSupersetOf({
                    "Daily panel opend : Level 1",
                    "Daily panel first time opend : level 1",
                    "Daily Rewards Claimed : Day 0: Level 1",
                    "Weekly panel opend : Level 1",
                    "Weekly first time opend : Level 1",
                    "ButtonClicked:ShowSettings",
                    "Parts Selected : Level 1",
                    "BuyUpgrade:Skerry:TURBO (TurbaineUpgradeButton)",
                    "Part Selected : Car Name Skerry: part Selected Spoiler: Level 1",
                    "Specific Part : Car Name Skerry: part Catagory Spoiler: Level 1: Part Selected Spoiler_Lip",
                    "Bought Part : Car Name Skerry: Part Category Spoiler: Level 1: Part Purchased Spoiler_Lip",
                    "Paint Selected : Level 1",
                    "Paint Purchased :Skerry Garage:RGBA(0.933, 0.941, 0.949, 1.000): Level 1",
                }));
    // A source is coins gained and a sink coins spent.
    const std::vector<std::string> resources = AnalyticsEvents(dataFolder, "resource");
    EXPECT_THAT(resources, IsSupersetOf({"Coins Source:250:General:General", "Coins Sink:450:General:General"}));
    EXPECT_THAT(AnalyticsEvents(dataFolder, "dimension"), IsSupersetOf({"02 Tier-0", "01 Level-1"}));
}

/// A returning player who is one win short of the next tier, the next level and this week's prize, and wins it in the
/// city, as the drift lot's challenge.
class AnalyticsDriveTest : public DrivingTest {
protected:
    void Tap(std::string_view button, float settle = kSettle) {
        TapOnceShown(button);
        game->Run(settle);
    }

    /// What earlier drives left: every other challenge of the first tier won, this week's other challenges at their
    /// goals, and the reputation a point short of the next level.
    static void OneWinShort(std::string_view lastChallenge) {
        // Changes the running game's own data, so it must come after the launch. The name has to
        // match a challenge exactly, or that one is marked as won too and nothing is left to win.
        for (const auto& challenge : TierHandler::Instance()->CurrentSaveData()->tierChallenges) {
            if (challenge->challengeName != lastChallenge) challenge->isThisChallengeFinished = true;
        }
        for (const auto& challenge : WeeklyRewardManager::Instance()->dataHolder->thisWeekList) {
            // Left short of its goal, so that the win in the city is what completes the week.
            if (challenge->challengeName != "DRIFT CHALLENGES") {
                challenge->SetCurruntValue(challenge->challengeCompleatValue);
            }
        }
        SaveData& save = SaveDataManager::SaveData();
        const auto& levels = GameManager::Instance()->levelsRewardScriptableObject->levelsElements;
        // From level 2 this reads entry 3 and stops one point below its cap, so the win is enough
        // to reach level 3. The list needs an entry after the current level.
        save.reputationScore = static_cast<float>(levels[TruncateToInt(save.reputationLevel) + 1]->expCap - 1);
    }
};

TEST_F(AnalyticsDriveTest, AWinInTheCityReportsTheModeTheCarTheDoubledCoinsTheLevelTheTierAndTheWeek) {
    // The last argument is spliced into the save's JSON, which is why it starts with a comma.
    StoreSave(dataFolder, ReturningPlayerSave(0, 0, 5, R"(,"reputationLevel":2)"));
    Launch();
    ASSERT_TRUE(AwaitScene("MainMenu"));
    Tap("Start");
    Tap("Weekly");
    // Must come before the drive: the win is what then tips the tier, the level and the week over
    // together.
    OneWinShort("Lot Warm-up");
    Tap("CloseWeekly");
    ASSERT_TRUE(EnterTheNightCity());

    // This line also plays the drift, as the call wins it and returns the reward. The text is
    // listed twice in the last check, and each copy needs a row of its own, so coins paid out once
    // would fail.
    const std::string paid =
        "Coins Source:" + std::to_string(TruncateToInt(WinTheDriftLot().rewardCoins)) + ":General:General";
    // The tap on the ad button has to wait until the result is on screen.
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().Shows("DRIFT KING"); }, 6.0f));
    // Doubled before the tier's map comes up over the result.
    Tap("WatchAd", 0.0f);
    // The close button may take as long as the ad runs, hence the long wait.
    TapOnceShown("CloseAd", 40.0f);
    Tap("Continue", 3.0f);
    // The tier's reward, and the next tier.
    TapOnceShown("RewardContinue");
    TapOnceShown("NextTierContinue");
    TapOnceShown("CloseMap");
    game->Run(1.0f);

    // The weekly prize is collected from the main menu, so the drive has to be left first.
    Tap("Pause");
    Tap("MainMenu");
    ASSERT_TRUE(AwaitScene("MainMenu"));
    Tap("Weekly");
    Tap("Collect");
    // The prize is revealed in five parts, each with its own Continue. The pauses let one reveal
    // play out and the next begin, so that a tap does not land on the button of the one before.
    for (int reveal = 0; reveal < 5; ++reveal) {
        game->Run(3.0f);
        TapOnceShown("Continue", 6.0f);
        game->Run(0.5f);
    }
    Tap("CloseWeekly");
    Tap("Highway");
    // The pause button shows that the highway drive has begun, so its start has been reported
    // before the game is closed.
    TapOnceShown("Pause");
    game.reset();

    // The win reached level 3 before it was reported, and the tier's step comes after it.
    EXPECT_THAT(AnalyticsEvents(dataFolder, "design"), IsSupersetOf({
                                                           "ButtonClicked:StartFreeRoam",
                                                           "DriftEncounter :Lot Warm-up:Start : Level2: tier0",
                                                           "Level Up :3",
                                                           "DriftEncounter :Lot Warm-up:Win : Level3: tier0",
                                                           "Watch Rewards Ads By:Drift Ads",
                                                           "MiniMap Clicked : Level 3: Teir Level 0",
                                                           "Tiering up : Tier Level 1: Level 3: Car Used Skerry",
                                                           "Car Unlocked :Halyard",
                                                           "Weekly Challenges Completed :RACES:2: Level 3",
                                                           "Weekly Challenges Completed :COINS:5000: Level 3",
                                                           "Weekly Challenges Completed :DRIFT CHALLENGES:1: Level 3",
                                                           "Weekly Challenges Completed :CHECKPOINT RUNS:1: Level 3",
                                                           "Weekly prize collected : Prize name WEEK 1 PRIZE: Level 3",
                                                           "CarStartWith:Skerry",
                                                           "Mode Selected :HighWay",
                                                       }));
    // The ticket that the drift cost, and its coins twice: once won and once doubled.
    EXPECT_THAT(AnalyticsEvents(dataFolder, "resource"),
                IsSupersetOf(std::vector<std::string>{"Tickets Sink:1:General:General", paid, paid,
                                                      "StreetCredits Source:1:General:General"}));
}

}  // namespace
