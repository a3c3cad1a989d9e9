/*
 * Plays the weekly challenges through the panel's buttons, in a game launched on a stored save.
 * Driving is left out: the tests write each challenge's target into the live objects, then
 * collect, and read back states, labels, balances and the save. Progress is in place before the
 * panel is opened to collect. One test ends with a kill and a relaunch on the same data; the other
 * moves the clock on a week and finally reads the recorded analytics.
 */
#include "game/core/resources/player_data_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/progression/weekly/weekly_challenges_data_holder.hpp"
#include "game/progression/weekly/weekly_prize_data_holder.hpp"
#include "game/progression/weekly/weekly_reward_manager.hpp"
#include "play_support/play_test.hpp"
#include "play_support/stored_save.hpp"
#include "support/online_files.hpp"

#include <gmock/gmock.h>

namespace {

constexpr float kSettle = 1.5f;
constexpr float kRevealTime = 3.0f;

class WeeklyPanelTest : public PlayTest {
protected:
    void LaunchToMenu() {
        StoreSave(dataFolder, ReturningPlayerSave(0));
        Launch();
        ASSERT_TRUE(AwaitScene("MainMenu"));
        TapWhenReady("Start");
    }

    // Looked up in the running game's manager at each call, so after a relaunch it gives the new
    // week's list.
    static const List<Ref<WeeklyChallengesBase>>& ThisWeek() {
        return WeeklyRewardManager::Instance()->dataHolder->thisWeekList;
    }
    static WeeklyChallengeState PrizeState() {
        return WeeklyRewardManager::Instance()->prizeHolder->ThisWeeksPrize()->GetState();
    }
};

TEST_F(WeeklyPanelTest, CollectingClaimsEachWonChallengeBehindItsRevealAndThenThePrize) {
    LaunchToMenu();
    ASSERT_EQ(ThisWeek().Count(), 4);
    // As four wins in the city would leave them.
    for (const auto& challenge : ThisWeek()) challenge->SetCurruntValue(challenge->challengeCompleatValue);

    TapWhenReady("Weekly");
    game->Run(kSettle);
    for (const auto& challenge : ThisWeek()) EXPECT_EQ(challenge->GetState(), WeeklyChallengeState::ready);
    EXPECT_NE(PrizeState(), WeeklyChallengeState::ready) << "the prize waits for the four";

    TapWhenReady("Collect");
    // Five rounds: one for each of the four challenges, then one for the prize.
    for (int reveal = 0; reveal < 5; ++reveal) {
        game->Run(kRevealTime);
        if (reveal == 0) game->Shot(testing::TempDir() + "weekly_reveal.png");
        TapWhenReady("Continue", kRevealTime * 2.0f);
        game->Run(0.5f);
    }
    for (const auto& challenge : ThisWeek()) EXPECT_EQ(challenge->GetState(), WeeklyChallengeState::claimed);
    EXPECT_EQ(PrizeState(), WeeklyChallengeState::claimed);
    const int coins = PlayerResourcesController::GetResourcesValueByID("Coins");
    const int gems = PlayerResourcesController::GetResourcesValueByID("Gems");
    // Exactly 8500, so the save has to start without coins and nothing else may pay during the
    // run. The gems, 25 from the panel, are a lower limit only.
    EXPECT_EQ(coins, 1500 + 2000 + 5000) << "two challenges' coins and the prize's";
    EXPECT_GE(gems, 5 + 20);

    KillAndLaunch();
    ASSERT_TRUE(AwaitScene("MainMenu"));
    // Compared with the balance read before the kill: payout and claim must have been stored by
    // then.
    EXPECT_EQ(PlayerResourcesController::GetResourcesValueByID("Coins"), coins);
    EXPECT_EQ(PrizeState(), WeeklyChallengeState::claimed);
}

TEST_F(WeeklyPanelTest, EachCellShowsWhatItPaysBeforeItIsClaimedAndTheSecondWeeksPrizeIsACarThatIsGiven) {
    LaunchToMenu();
    TapWhenReady("Weekly");
    game->Run(kSettle);
    // A missing button gives an empty text, so the comparison fails with a message instead of
    // reading past the list.
    const auto label = [&](std::string_view button) {
        const auto& buttons = game->ReadScreen().buttons;
        const auto found = std::ranges::find(buttons, button, &Driver::Control::name);
        return found == buttons.end() ? std::string() : found->label;
    };
    EXPECT_EQ(label("Challenge1"), "CHALLENGE 1 WIN 0/2 RACES 1500");
    EXPECT_EQ(label("Challenge2"), "CHALLENGE 2 EARN 0/5000 COINS 5");
    EXPECT_EQ(label("Prize"), "PRIZE  5000 20 Claim all four challenges of the week");
    game->Shot(testing::TempDir() + "weekly_panel.png");

    // A week later, on the next start of the menu.
    constexpr int64_t kWeek = 7 * 24 * 3600;
    // A minute into the second week, 604,860 s after the start. The clock is set before the
    // launch, so that the menu already starts in the new week.
    game->SetClock(kStartClock + kWeek + 60);
    Launch();
    ASSERT_TRUE(AwaitScene("MainMenu"));
    game->SetClock(kStartClock + kWeek + 120);
    TapWhenReady("Start");
    TapWhenReady("Weekly");
    game->Run(kSettle);
    EXPECT_EQ(label("Prize"), "PRIZE  KITTIWAKE Claim all four challenges of the week");

    // As a week of drives in the city would leave them; collected, the prize gives its car.
    for (const auto& challenge : ThisWeek()) challenge->SetCurruntValue(challenge->challengeCompleatValue);
    TapWhenReady("CloseWeekly");
    game->Run(kSettle);
    TapWhenReady("Weekly");
    game->Run(kSettle);
    TapWhenReady("Collect");
    for (int reveal = 0; reveal < 5; ++reveal) {
        game->Run(kRevealTime);
        TapWhenReady("Continue", kRevealTime * 2.0f);
        game->Run(0.5f);
    }
    EXPECT_EQ(PrizeState(), WeeklyChallengeState::claimed);
    EXPECT_TRUE(SaveDataManager::SaveData().cars.FindBy(&CarData::carName, "Kittiwake")->isPurchased);
    // Ends the game before its events are read; whatever needs the live game, such as PrizeState,
    // has to come before this.
    game.reset();
    const std::vector<std::string> events = AnalyticsEvents(dataFolder, "design");
    EXPECT_THAT(events, testing::IsSupersetOf({
                            "Weekly Challenges Completed :SPEED CAMERAS:2: Level 1",
                            "Weekly Challenges Completed :RACES:3: Level 1",
                            "Weekly Challenges Completed :CHASES:1: Level 1",
                            "Weekly Challenges Completed :COINS:8000: Level 1",
                            "Weekly prize collected : Prize name WEEK 2 PRIZE: Level 1",
                        }));
    // The check above allows other events and repeats; this one fails if the car's unlock is
    // reported twice.
    EXPECT_THAT(events, testing::Contains("Car Unlocked :Kittiwake").Times(1));
}

}  // namespace
